/*
 * Reads and writes binary PPM (P6) pictures as Bitmap24. ReadPpm checks the magic, walks the
 * header with HeaderReader and checks each field and the data length before allocating. It then
 * scales every sample to 0..255. ReadPpmFile loads a whole file and puts the path in front of any
 * error. EncodePpm always writes one byte per sample, and WritePpmFile writes to a temporary file
 * that is then renamed into place.
 */
#include "screensaver/tools/ppm_file.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace glimmo {

namespace {

class HeaderReader {
 public:
  explicit HeaderReader(std::string_view b) : b_(b) {}

  // Skips whitespace and comments, then reads a decimal number of at most 5 digits.
  bool Number(int& value) {
    SkipSpace();
    size_t digits = 0;
    value = 0;
    while (pos_ < b_.size() && b_[pos_] >= '0' && b_[pos_] <= '9') {
      // At most five digits keeps the value at or below 99999, so value * 10 cannot overflow int;
      // ReadPpm checks the real ranges afterwards.
      if (++digits > 5) return false;
      value = value * 10 + (b_[pos_++] - '0');
    }
    // A field that starts with no digit, such as a sign or a letter, fails here.
    return digits > 0;
  }
  // Exactly one whitespace byte ends the header.
  bool EndOfHeader() {
    // Only this one byte is consumed, because the raster may begin with bytes that look like
    // whitespace or '#'.
    if (pos_ >= b_.size() || !IsSpace(b_[pos_])) return false;
    ++pos_;
    return true;
  }
  size_t Position() const { return pos_; }

 private:
  static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
  // A '#' runs to the end of its line, and the line break is then skipped as whitespace on the
  // next pass.
  void SkipSpace() {
    while (pos_ < b_.size()) {
      if (IsSpace(b_[pos_])) {
        ++pos_;
      } else if (b_[pos_] == '#') {
        while (pos_ < b_.size() && b_[pos_] != '\n' && b_[pos_] != '\r') ++pos_;
      } else {
        break;
      }
    }
  }

  std::string_view b_;
  // ReadPpm checks the "P6" magic before it builds the reader.
  size_t pos_ = 2;  // after the magic
};

PpmResult Fail(std::string message) { return {std::nullopt, std::move(message)}; }

}  // namespace

PpmResult ReadPpm(std::string_view bytes) {
  if (bytes.size() < 2 || bytes[0] != 'P' || bytes[1] != '6') return Fail("not a binary PPM (P6) picture");
  HeaderReader header(bytes);
  int width = 0, height = 0, maxval = 0;
  if (!header.Number(width) || !header.Number(height) || !header.Number(maxval) || !header.EndOfHeader()) {
    return Fail("malformed PPM header");
  }
  if (width < 1 || height < 1) return Fail("PPM picture without pixels");
  if (maxval < 1 || maxval > 65535) return Fail("PPM maximum value outside 1..65535");
  if (!Bitmap24::SizeAllowed(width, height)) return Fail("PPM picture too large");

  // Above 255 every sample takes two bytes; 255 and below take one.
  const size_t sampleBytes = maxval > 255 ? 2 : 1;
  const size_t rowBytes = static_cast<size_t>(width) * 3 * sampleBytes;
  const size_t start = header.Position();
  // Position never passes the end of bytes, so the subtraction cannot wrap. For example, 4x2 at
  // maxval 255 gives rowBytes 12 and needs 24 bytes after the header.
  if (bytes.size() - start < rowBytes * height) return Fail("PPM picture data cut short");

  Bitmap24 bitmap = Bitmap24::Create(width, height);
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data() + start);
  for (int y = 0; y < height; ++y) {
    uint8_t* out = bitmap.Scanline(y);
    const unsigned char* row = in + rowBytes * y;
    for (int i = 0; i < width * 3; ++i) {
      // Two-byte samples are read big-endian, high byte first.
      unsigned v = sampleBytes == 2 ? (row[2 * i] << 8) | row[2 * i + 1] : row[i];
      // Samples above maxval are clamped to maxval instead of being rejected.
      if (v > static_cast<unsigned>(maxval)) v = maxval;
      // Scaling rounds to the nearest value. For maxval 1000 and v 500, (127500 + 500) / 1000
      // gives 128. With maxval 255 the sample is copied unchanged.
      out[i] = static_cast<uint8_t>(maxval == 255 ? v : (v * 255 + maxval / 2) / maxval);
    }
  }
  return {std::move(bitmap), {}};
}

PpmResult ReadPpmFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail("cannot open " + path);
  // Header and size are checked by ReadPpm; a huge file is still read whole,
  // which is acceptable for a development tool.
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  PpmResult r = ReadPpm(bytes);
  // Only failures get the path prefix; a success keeps its empty error.
  if (!r.bitmap) r.error = path + ": " + r.error;
  return r;
}

std::string EncodePpm(const Bitmap24& bitmap) {
  // The output always uses maxval 255 and writes exactly width * 3 bytes from each scanline.
  std::string out = "P6\n" + std::to_string(bitmap.Width()) + " " + std::to_string(bitmap.Height()) + "\n255\n";
  for (int y = 0; y < bitmap.Height(); ++y) {
    out.append(reinterpret_cast<const char*>(bitmap.Scanline(y)), static_cast<size_t>(bitmap.Width()) * 3);
  }
  return out;
}

bool WritePpmFile(const std::string& path, const Bitmap24& bitmap, std::string& error) {
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    const std::string bytes = EncodePpm(bitmap);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // If the stream failed to open, the write has already failed, so flush reports it here too.
    if (!out.flush()) {
      error = "cannot write " + temp;
      std::remove(temp.c_str());
      return false;
    }
  }
  // Only a fully flushed file is renamed to path, so a failed write leaves any existing file at
  // path as it was.
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    error = "cannot rename " + temp + " to " + path;
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace glimmo
