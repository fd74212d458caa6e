#pragma once
// PictureDecoder: reads a picture file into a Bitmap24. The type comes from
// the extension: JPEG and GIF by their decoders, anything else by content
// (BMP, PNG, WebP, TIFF... as the system's image plugins allow). EXIF
// orientation is applied; an animated GIF gives its first frame.
// Pictures other than JPEG and BMP are flattened onto
// the background colour, so transparent parts show it. The header's size is
// checked before anything is decoded.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

#include "screensaver/platform/bitmap24.h"
#include "screensaver/platform/rect.h"

class QIODevice;

namespace glimmo {

class PictureDecoder {
 public:
  // Larger pictures are skipped as unreadable.
  static constexpr int64_t kMaxPixels = 100'000'000;

  // Background colour (0x00BBGGRR) for flattening.
  uint32_t colour = 0;
  // When set, a JPEG is decoded straight to the size the sizing step would
  // give it on this screen (ImageSize `imageSize`), where that is smaller.
  std::optional<Size> screen;
  int imageSize = 0;

  std::optional<Bitmap24> DecodeFile(const QString& path) const;
  // `fileName` gives the type by its extension.
  std::optional<Bitmap24> DecodeData(const QByteArray& bytes, const QString& fileName) const;

 private:
  std::optional<Bitmap24> Decode(QIODevice& device, const QString& fileName) const;
};

}  // namespace glimmo
