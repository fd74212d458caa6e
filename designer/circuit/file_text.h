#pragma once
// Plain-text values of the designer's files: reals in the original
// program's general format, strict integers, and the line reader of the
// circuit file (a line ends at CR, an LF right after it is skipped,
// Ctrl-Z ends the text).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// At most 15 significant digits, no trailing zeros; fixed notation from
// 0.00001 up to 15 digits before the point, otherwise scientific
// ("7.5791225147744E-15", "1E20"). `separator` is '.' or ','.
std::string FormatReal(double value, char separator);

// The decimal separator of the process's numeric locale ('.' or ',').
char LocaleDecimalSeparator();

// A real written with "." or "," as separator, with an optional sign and
// exponent; blanks around it are allowed. Nothing for any other text and
// for values that are not finite.
std::optional<double> ParseReal(std::string_view text);

// A decimal 32-bit integer with an optional sign; blanks around it are
// allowed.
std::optional<int32_t> ParseInt(std::string_view text);

// A file that could not be read or understood. Line 0 means the file as a
// whole (it could not be opened or read).
struct TFileError {
  int Line = 0;
  std::string Message;
  explicit operator bool() const { return !Message.empty(); }
};

// Reads the circuit file's lines one by one.
class TLineReader {
 public:
  explicit TLineReader(std::string_view bytes);

  // The next line without its end, in the file's bytes; nothing once the
  // text has ended.
  std::optional<std::string_view> Next();
  // Number of the line Next returned last (1-based).
  int LineNumber() const { return line_; }

 private:
  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 0;
};

}  // namespace corvane
