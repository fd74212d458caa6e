// corvane render: a circuit file drawn as the designer shows its work area
// (PNG, SVG: markers included) or as it prints it (PDF: white background,
// the title line below, fitted to the page).
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "designer/circuit/circuit_drawing.h"
#include "designer/cli/cli_args.h"
#include "designer/cli/save_output.h"
#include "designer/ui/qt_canvas.h"

namespace corvane::cli {
namespace {

// Printed after argument problems; option value problems found later are printed without it.
constexpr const char* kUsage =
    "usage: corvane render FILE.CVC -o|--output OUT.(png|pdf|svg) [--detail 1..5] [--scale S]\n"
    "       [--color-code] [--grid on|off] [--background white|grey|green|brown]\n";
// Checked only for PNG and SVG in RunRender: width times height above 64 million pixels is
// refused.
constexpr double kMaxPixels = 64e6;  // a bigger picture is surely a mistaken --scale

// Chosen from the output file's suffix.
enum class Format { kPng, kPdf, kSvg };

struct TRenderJob {
  std::string Input;
  std::string Output;
  Format Kind = Format::kPng;
};

// Only the text after the last dot counts, compared in lower case, so "OUT.PNG" gives kPng; a name
// without a dot or with any other suffix gives nothing.
std::optional<Format> FormatOf(const std::string& path) {
  const auto dot = path.rfind('.');
  if (dot == std::string::npos) return std::nullopt;
  std::string ext = path.substr(dot + 1);
  for (char& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  if (ext == "png") return Format::kPng;
  if (ext == "pdf") return Format::kPdf;
  if (ext == "svg") return Format::kSvg;
  return std::nullopt;
}

// Either decimal separator, whatever the locale says.
std::optional<double> ParseNumber(std::string text) {
  // Commas become dots, so "2,5" reads as 2.5; from_chars ignores the locale, and the whole text
  // must be used, so "2.5mm" is refused.
  std::replace(text.begin(), text.end(), ',', '.');
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Applies the display options to the loaded circuit; an error text when
// one of them is not understood.
std::string ApplyOptions(const TParsedArgs& parsed, TCircuit& circuit) {
  // The four names accepted by --background and the colour each one sets.
  static const std::map<std::string, TColor> kBackgrounds = {
      {"white", 0xFFFFFF}, {"grey", 0xA0A0A0}, {"green", 0x60A060}, {"brown", 0x7090A0}};
  // Options are checked in this order and written straight into the circuit; the first bad one
  // returns its message, with the earlier ones already applied.
  if (parsed.Values.count("--detail")) {
    const auto d = ParseWhole(parsed.Values.at("--detail"), 1, 5);
    if (!d) return "--detail takes 1 to 5";
    circuit.DetailLevel = *d;
  }
  if (parsed.Values.count("--scale")) {
    const auto s = ParseNumber(parsed.Values.at("--scale"));
    // Written as a negated range test so that a parsed NaN fails it as well.
    if (!s || !(*s >= 0.5 && *s <= 1000)) return "--scale takes millimetres per pixel, 0.5 to 1000";
    circuit.Scale = *s;
  }
  if (parsed.Values.count("--grid")) {
    const std::string& g = parsed.Values.at("--grid");
    if (g != "on" && g != "off") return "--grid takes on or off";
    circuit.GridVisible = g == "on";
  }
  if (parsed.Values.count("--background")) {
    const auto it = kBackgrounds.find(parsed.Values.at("--background"));
    if (it == kBackgrounds.end()) return "--background takes white, grey, green or brown";
    circuit.BackgroundColor = it->second;
  }
  // This flag can only turn the colour code on; without it the circuit's own setting stays.
  if (parsed.Flags.count("--color-code")) circuit.ShowColorCode = true;
  // An empty text means every given option was accepted.
  return {};
}

// Text and fonts need a GUI application; none needs a display.
std::unique_ptr<QGuiApplication> EnsureApplication() {
  // If an application already exists, nothing is created and the caller gets a null pointer.
  if (QCoreApplication::instance() != nullptr) return nullptr;
  // An offscreen platform is set only when the user has not chosen one.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Static, because QGuiApplication keeps references to argc and argv for as long as it lives.
  static int argc = 1;
  static char name[] = "corvane";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

std::optional<RgbImage> LoadTemplate(const TCircuit& circuit, const TLoadReport& report,
                                     std::ostream& err) {
  // The template is drawn only when the circuit shows it and the load found it; an unreadable
  // picture gives a warning, and the drawing goes on without it.
  if (!circuit.ShowTemplate || report.Template.State != TemplateState::Found) return std::nullopt;
  QImage picture(QString::fromStdString(report.Template.PicturePath));
  if (picture.isNull()) {
    err << "corvane render: template " << report.Template.PicturePath
        << " is not a readable picture; drawn without it\n";
    return std::nullopt;
  }
  return FromQImage(picture);
}

// The screen picture: the circuit's drawing with the refresh's markers.
void PaintScreen(const TCircuit& c, QPainter& painter, const TCircuitFileContext& area,
                 const TCircuitPictures& pictures) {
  // Draws with the print flag false, then draws the markers on top.
  QtCanvas canvas(painter);
  c.Draw(canvas, false, area.WorkAreaWidth, area.WorkAreaLength, pictures);
  DrawCircuitMarkers(c, canvas);
}

bool WritePng(const TCircuit& c, const TCircuitFileContext& area, const TCircuitPictures& pictures,
              QSaveFile& file) {
  // The pixel size comes from the work area at the circuit's scale; the image is filled white
  // first, before painting.
  const TRect size = WorkAreaPixels(c, area.WorkAreaWidth, area.WorkAreaLength);
  QImage image(size.Width(), size.Height(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintScreen(c, painter, area, pictures);
  painter.end();
  return image.save(&file, "PNG");
}

bool WriteSvg(const TCircuit& c, const TCircuitFileContext& area, const TCircuitPictures& pictures,
              QSaveFile& file) {
  const TRect size = WorkAreaPixels(c, area.WorkAreaWidth, area.WorkAreaLength);
  // Size and view box match, so one SVG unit is one pixel of the screen picture.
  QSvgGenerator svg;
  svg.setOutputDevice(&file);
  svg.setSize(QSize(size.Width(), size.Height()));
  svg.setViewBox(QRect(0, 0, size.Width(), size.Height()));
  svg.setTitle(QString::fromStdString(c.Title));
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  PaintScreen(c, painter, area, pictures);
  return painter.end();
}

// As the print command does: the scale that fits the work area on the page.
// Room is kept below it for the title line, which a page filled to the
// bottom edge would cut off.
bool WritePdf(TCircuit& c, const TCircuitFileContext& area, const TCircuitPictures& pictures,
              QSaveFile& file) {
  QPdfWriter pdf(&file);
  // 300 dots per inch; the page is landscape when the work area's length is at least its width.
  pdf.setResolution(300);
  pdf.setTitle(QString::fromStdString(c.Title));
  pdf.setCreator("corvane");
  pdf.setPageSize(QPageSize(QPageSize::A4));
  pdf.setPageOrientation(area.WorkAreaLength >= area.WorkAreaWidth ? QPageLayout::Landscape
                                                                 : QPageLayout::Portrait);
  QPainter painter;
  if (!painter.begin(&pdf)) return false;
  // At 300 dpi a 14-point line is 14 * 300 / 72 = 58.33 device pixels, so the room kept is 10 + 3
  // * 58.33 = 185 pixels.
  const double titleRoom = 10 + 3.0 * 14 * pdf.resolution() / 72;  // 14-point line and a margin
  // The work area's width runs down the page and its length across it; the larger
  // millimetres-per-pixel of the two is taken so that both fit.
  c.Scale = std::max(area.WorkAreaWidth / (pdf.height() - titleRoom),
                     static_cast<double>(area.WorkAreaLength) / pdf.width());
  // Run again because the scale has just changed.
  c.Relink(false);
  QtCanvas canvas(painter);
  // Drawn with the print flag true, which is what gives the white background and the title line.
  c.Draw(canvas, true, area.WorkAreaWidth, area.WorkAreaLength, pictures);
  return painter.end();
}

}  // namespace

int RunRender(const TArgs& args, std::ostream& /*out*/, std::ostream& err) {
  const TParsedArgs parsed = ParseArgs(WithLongOutput(args), {{"--output", true},
                                              {"--detail", true},
                                              {"--scale", true},
                                              {"--color-code", false},
                                              {"--grid", true},
                                              {"--background", true}});
  // Only the first problem is kept; each later check runs only while none has been found.
  std::string problem = parsed.Error;
  if (problem.empty() && parsed.Positional.size() != 1) problem = "one circuit file expected";
  if (problem.empty() && !parsed.Values.count("--output")) problem = "-o OUT.(png|pdf|svg) expected";
  std::optional<Format> format;
  if (problem.empty()) {
    format = FormatOf(parsed.Values.at("--output"));
    if (!format) problem = "the output must end in .png, .pdf or .svg";
  }
  if (!problem.empty()) {
    err << "corvane render: " << problem << "\n" << kUsage;
    return kExitUsage;
  }
  auto loaded = LoadCircuitOrReport(parsed.Positional[0], err);
  if (!loaded) return kExitBadFile;
  TCircuit& circuit = loaded->Circuit;
  const TCircuitFileContext& area = loaded->Report.Context;
  problem = ApplyOptions(parsed, circuit);
  // PDF is skipped because WritePdf sets its own scale; for example 8000 x 8000 is exactly 64
  // million pixels and is accepted, while 8001 x 8000 is refused.
  if (problem.empty() && *format != Format::kPdf) {
    const TRect size = WorkAreaPixels(circuit, area.WorkAreaWidth, area.WorkAreaLength);
    if (size.Width() < 1 || size.Height() < 1 ||
        static_cast<double>(size.Width()) * size.Height() > kMaxPixels) {
      problem = "a picture of " + std::to_string(size.Width()) + " x " +
                std::to_string(size.Height()) + " pixels cannot be made; choose another --scale";
    }
  }
  if (!problem.empty()) {
    err << "corvane render: " << problem << "\n";
    return kExitUsage;
  }
  // Outlines follow the scale that the options may have changed.
  circuit.Relink(false);

  // Kept alive until the function returns, so text and fonts work while the output is drawn.
  const auto app = EnsureApplication();
  const std::optional<RgbImage> picture = LoadTemplate(circuit, loaded->Report, err);
  // The template, when there is one, goes in the first slot; the second slot is left null.
  const TCircuitPictures pictures{picture ? &*picture : nullptr, nullptr};
  const std::string& output = parsed.Values.at("--output");
  // QSaveFile writes to a temporary file and replaces the output only on commit, so a failed
  // render leaves any existing file as it was.
  QSaveFile file(QString::fromStdString(output));
  bool written = file.open(QIODevice::WriteOnly);
  if (written) {
    switch (*format) {
      case Format::kPng: written = WritePng(circuit, area, pictures, file); break;
      case Format::kSvg: written = WriteSvg(circuit, area, pictures, file); break;
      case Format::kPdf: written = WritePdf(circuit, area, pictures, file); break;
    }
  }
  // A failure to open, to draw or to commit is reported with Qt's error text and exits with
  // kExitBadFile.
  if (!written || !file.commit()) {
    err << "corvane render: cannot write " << output << ": "
        << file.errorString().toStdString() << "\n";
    return kExitBadFile;
  }
  return kExitOk;
}

}  // namespace corvane::cli
