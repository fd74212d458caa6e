// Picture decoding on arbitrary bytes: the first byte picks the file type
// by extension, the rest is the file. A picture either decodes within the
// pixel limit or is refused; never a crash, a hang or a huge allocation.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

#include "screensaver/slideshow/picture_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const char* const kNames[] = {"f.jpg", "f.gif", "f.bmp", "f.png", "f.ico", "f.jpeg"};
  if (size == 0) return 0;
  const QString name = kNames[data[0] % (sizeof kNames / sizeof kNames[0])];
  const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  glimmo::PictureDecoder decoder;
  decoder.colour = 0x00402010;
  const auto bitmap = decoder.DecodeData(bytes, name);
  if (bitmap && (bitmap->Width() <= 0 || bitmap->Height() <= 0 ||
                 int64_t{bitmap->Width()} * bitmap->Height() > glimmo::PictureDecoder::kMaxPixels))
    __builtin_trap();
  return 0;
}
