#pragma once
// TMPEGError: what every failed call of the decoder library raises.

#include <stdexcept>
#include <string>

namespace glimmo {

class TMPEGError : public std::runtime_error {
 public:
  explicit TMPEGError(int code) : TMPEGError(MessageFor(code), code) {}
  TMPEGError(const std::string& message, int code) : std::runtime_error(message), code_(code) {}

  int Code() const { return code_; }

  // The message of a library error code.
  static std::string MessageFor(int code);

 private:
  int code_;
};

inline constexpr int kMpegNotLoaded = 0;
inline constexpr int kMpegDecoderError = 1;
inline constexpr int kMpegIncorrectMode = 2;
inline constexpr int kMpegInputError = 3;
inline constexpr int kMpegNotSeekable = 4;
inline constexpr int kMpegOutputError = 5;
inline constexpr int kMpegNoStream = 254;

inline constexpr const char* kCantLoadMpegLibrary = "Can't load MPEG library";

}  // namespace glimmo
