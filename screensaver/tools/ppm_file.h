#pragma once
// Binary PPM (P6) pictures, the exchange format of glimmo-frame. The reader
// takes outside input: it checks everything and reports a message instead
// of crashing or allocating without limit.

#include <optional>
#include <string>
#include <string_view>

#include "screensaver/platform/bitmap24.h"

namespace glimmo {

struct PpmResult {
  std::optional<Bitmap24> bitmap;  // set on success
  std::string error;               // why not, otherwise
};

// One P6 picture from the start of bytes; maxval up to 65535 (two bytes per
// sample above 255), scaled to 0..255. Bytes after the raster are ignored.
PpmResult ReadPpm(std::string_view bytes);
PpmResult ReadPpmFile(const std::string& path);

std::string EncodePpm(const Bitmap24& bitmap);
// Written to a temporary name beside path, then renamed into place.
bool WritePpmFile(const std::string& path, const Bitmap24& bitmap, std::string& error);

}  // namespace glimmo
