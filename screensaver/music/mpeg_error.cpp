/*
 * Turns a decoder library error code into the message a TMPEGError carries: known codes get fixed
 * text, and any other code gets a generic message ending in its number.
 */
#include "screensaver/music/mpeg_error.h"

namespace glimmo {

std::string TMPEGError::MessageFor(int code) {
  switch (code) {
    case kMpegNotLoaded: return "MPEG library not loaded";
    case kMpegDecoderError: return "Internal decoder error";
    case kMpegIncorrectMode: return "Incorrect mode";
    case kMpegInputError: return "Input stream error";
    case kMpegNotSeekable: return "Input stream is non-seekable";
    case kMpegOutputError: return "Output device failure";
    case kMpegNoStream: return "Can't play non-specified stream";
    default: break;
  }
  // For example, code 7 yields "MPEG library error 7".
  std::string message = "MPEG library error ";
  message += std::to_string(code);
  return message;
}

}  // namespace glimmo
