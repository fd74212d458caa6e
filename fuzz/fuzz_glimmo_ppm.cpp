// The PPM reader of glimmo-frame on arbitrary bytes: it must answer with a
// picture or a message, never crash or read outside its input.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "screensaver/tools/ppm_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  glimmo::PpmResult r = glimmo::ReadPpm(std::string_view(reinterpret_cast<const char*>(data), size));
  if (r.bitmap) {
    // A picture that was read must encode back to a header and the raster.
    const std::string bytes = glimmo::EncodePpm(*r.bitmap);
    if (bytes.size() < static_cast<size_t>(r.bitmap->Width()) * r.bitmap->Height() * 3) __builtin_trap();
  } else if (r.error.empty()) {
    __builtin_trap();
  }
  return 0;
}
