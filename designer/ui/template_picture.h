#pragma once
// Reading a template picture, for Open Template and for a circuit file
// that names one.

#include <string>

#include "designer/platform/rgb_image.h"

namespace corvane {

struct TTemplateRead {
  RgbImage Picture;     // empty when the file could not be read
  std::string Problem;  // what the user is told then, else empty
};

// Reads the picture at `path`; a file that is no readable picture gives
// the path and the reason, in the user's language.
TTemplateRead ReadTemplatePicture(const std::string& path, int language);

}  // namespace corvane
