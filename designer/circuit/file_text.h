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

// The values of the designer's files that a problem can concern.
enum class TFileField : uint8_t {
  None,
  Version,
  PieceCount,
  StartX,
  StartY,
  LanePairs,
  GridSize,
  BoxMaxX,
  BoxMinX,
  BoxMinY,
  BoxMaxY,
  DetailLevel,
  Scale,
  WorkAreaLength,
  WorkAreaWidth,
  BackgroundCode,
  IconKind,
  IconX,
  IconY,
  PieceKind,
  PieceAngle,
  Surface,
  Language,    // stock file, line 1
  StockCount,  // stock file, lines 2..55
};

enum class TFileFault : uint8_t {
  None,
  Unreadable,      // Value: the system's reason; Line 0
  Missing,         // the file ends before the field
  NotWhole,        // Value: the text read
  NotNumber,       // Value: the text read
  OutOfRange,      // Value: the text read
  Outside,         // Value: the number read; Low..High the range
  NotAVersion,     // Value: the version read
  PieceNotPlaced,  // Low: the piece's number
  NotALanguage,    // Value: the number read
};

// A file that could not be read or understood, kept as data so that the
// message can be written in the user's language. Line 0 means the file as
// a whole (it could not be opened or read).
struct TFileError {
  int Line = 0;
  TFileFault Fault = TFileFault::None;
  TFileField Field = TFileField::None;
  std::string Value;
  int Low = 0;
  int High = 0;
  explicit operator bool() const { return Fault != TFileFault::None; }
};

// A refused value's bytes as a message shows them: Windows-1252 turned
// into UTF-8, cut after 40 characters.
std::string ShownFileText(std::string_view bytes);

// A value the reader brought into range.
struct TFileAdjustment {
  int Line = 0;
  TFileField Field = TFileField::None;
  int From = 0;
  int To = 0;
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
