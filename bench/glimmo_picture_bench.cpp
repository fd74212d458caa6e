// Preparing a 6000 x 4000 JPEG for a 1920 x 1080 screen (decode, size,
// place) beside a plain full-size decode of the same file, in one run. The
// preparation should take no longer than the plain decode: it decodes the
// JPEG straight to its shown size.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/fastest_times.h"
#include "common/program_random.h"
#include "screensaver/slideshow/picture_decoder.h"
#include "screensaver/slideshow/picture_layout.h"

namespace {

QString& JpegPath() {
  static QString path;
  return path;
}

// Photo-like content, so the JPEG has the weight of a real photo.
void WriteJpeg(const QString& path) {
  QImage photo(6000, 4000, QImage::Format_RGB32);
  common::ProgramRandom random(1);
  for (int y = 0; y < photo.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
    for (int x = 0; x < photo.width(); ++x) {
      line[x] = qRgb(x * 255 / 6000, y * 255 / 4000, static_cast<int>(random.Random(64)) + 96);
    }
  }
  photo.save(path, "JPEG", 90);
}

double Fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

void BM_DecodeJpeg(benchmark::State& state) {
  for (auto _ : state) {
    QImageReader reader(JpegPath());
    reader.setAllocationLimit(1024);
    QImage image = reader.read();
    if (image.isNull()) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_DecodeJpeg)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

void BM_PrepareJpeg(benchmark::State& state) {
  const glimmo::Size screen{1920, 1080};
  common::ProgramRandom random(1);
  for (auto _ : state) {
    glimmo::PictureDecoder decoder;
    decoder.screen = screen;
    auto decoded = decoder.DecodeFile(JpegPath());
    if (!decoded) {
      state.SkipWithError("decode failed");
      break;
    }
    glimmo::PrepareOptions o;
    o.screen = screen;
    glimmo::Bitmap24 previous;
    glimmo::Bitmap24 prepared = glimmo::PreparePicture(std::move(*decoded), o, previous, random);
    benchmark::DoNotOptimize(prepared.Scanline(0));
  }
}
BENCHMARK(BM_PrepareJpeg)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

// Console output, then the preparation as a ratio to the plain decode
// (the fastest repetition when run with repetitions).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    times_.Add(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const double decode = times_.Time("BM_DecodeJpeg");
    const double prepare = times_.Time("BM_PrepareJpeg");
    if (decode <= 0 || prepare <= 0) return;
    std::printf("\nBM_PrepareJpeg / BM_DecodeJpeg = %.3f (goal: at most 1)\n", prepare / decode);
  }

 private:
  FastestTimes times_{FastestTimes::kReal};
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  JpegPath() = dir.filePath("photo.jpg");
  WriteJpeg(JpegPath());
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
