/*
 * Converts between text and numbers for the designer's files and splits a file into lines.
 * FormatReal rebuilds a locale-independent decimal from the scientific form that to_chars writes.
 * ParseReal rewrites each accepted form into a plain string that from_chars reads, and ParseInt
 * wraps from_chars with an extra rule for '+'. TLineReader keeps a view into the caller's bytes,
 * so those bytes must outlive it.
 */
#include "designer/circuit/file_text.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>

#include "common/cp1252.h"

namespace corvane {

namespace {

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string FormatReal(double value, char separator) {
  // Zero, infinities and NaN all print as a single 0.
  if (!std::isfinite(value) || value == 0) return "0";
  // 15 significant digits, correctly rounded and independent of the locale.
  char buf[64];
  // Precision 14 after the point plus the leading digit gives 15 significant digits.
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
  const std::string_view sci(buf, res.ptr - buf);  // [-]d.ddddddddddddddde[+-]xx
  const bool negative = sci.front() == '-';
  const size_t ePos = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, ePos))
    if (IsDigit(c)) digits += c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int exponent = std::atoi(std::string(sci.substr(ePos + 1)).c_str());

  std::string out = negative ? "-" : "";
  if (exponent >= -5 && exponent <= 14) {
    if (exponent >= 0) {
      // 123.45 gives digits 12345 and exponent 2, so whole is 3 and the result is 123.45; 1500
      // gives digits 15, padded with zeros to 1500.
      const size_t whole = static_cast<size_t>(exponent) + 1;
      if (digits.size() <= whole) {
        out += digits + std::string(whole - digits.size(), '0');
      } else {
        out += digits.substr(0, whole) + separator + digits.substr(whole);
      }
    } else {
      // 0.00125 has exponent -3: a 0, the separator, two zeros, then 125.
      out += std::string("0") + separator + std::string(-exponent - 1, '0') + digits;
    }
  } else {
    // 1E20 keeps the digit 1 with no separator, since only one digit remains.
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += separator + digits.substr(1);
    out += 'E' + std::to_string(exponent);
  }
  return out;
}

char LocaleDecimalSeparator() {
  const std::lconv* conv = std::localeconv();
  // Any separator other than a comma reads as a point.
  return conv && conv->decimal_point && conv->decimal_point[0] == ',' ? ',' : '.';
}

std::optional<double> ParseReal(std::string_view text) {
  text = TrimBlanks(text);
  std::string plain;  // the same number with "." as separator, no "+"
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') plain += '-';
    ++i;
  }
  size_t mantissaDigits = 0;
  while (i < text.size() && IsDigit(text[i])) plain += text[i++], ++mantissaDigits;
  // Either separator is accepted whatever the locale, and digits may stand on only one side of it,
  // so ".5" and "5." both parse.
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
    plain += '.';
    ++i;
    while (i < text.size() && IsDigit(text[i])) plain += text[i++], ++mantissaDigits;
  }
  // A lone sign or separator is not a number.
  if (mantissaDigits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    plain += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    size_t expDigits = 0;
    while (i < text.size() && IsDigit(text[i])) plain += text[i++], ++expDigits;
    if (expDigits == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  double value = 0;
  const auto res = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (res.ec == std::errc::result_out_of_range) {
    // Underflow is a harmless zero; overflow is not a usable number.
    const size_t e = plain.find('e');
    if (e != std::string::npos && plain[e + 1] == '-') return 0.0;
    return std::nullopt;
  }
  // A partial read by from_chars means the rewritten text was not a number after all.
  if (res.ec != std::errc() || res.ptr != plain.data() + plain.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<int32_t> ParseInt(std::string_view text) {
  text = TrimBlanks(text);
  // from_chars takes a '-' but not a '+', so a leading '+' is stripped here; "+-5" is refused
  // because the stripped text would parse as negative.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  int32_t value = 0;
  const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string ShownFileText(std::string_view bytes) {
  constexpr size_t kShown = 40;
  // The cut counts bytes before the conversion; "..." marks that more bytes followed.
  return common::Cp1252ToUtf8(bytes.substr(0, kShown)) + (bytes.size() > kShown ? "..." : "");
}

TLineReader::TLineReader(std::string_view bytes) {
  // Everything from the first Ctrl-Z byte on is ignored.
  const size_t end = bytes.find('\x1A');
  text_ = end == std::string_view::npos ? bytes : bytes.substr(0, end);
}

std::optional<std::string_view> TLineReader::Next() {
  // The count advances even when no line is left, so after the end LineNumber is one past the last
  // line.
  ++line_;
  if (pos_ >= text_.size()) return std::nullopt;
  const size_t cr = text_.find('\r', pos_);
  std::string_view line;
  if (cr == std::string_view::npos) {
    line = text_.substr(pos_);
    pos_ = text_.size();
  } else {
    line = text_.substr(pos_, cr - pos_);
    pos_ = cr + 1;
    // CR followed by LF counts as one line end; a bare LF stays inside the line.
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  }
  return line;
}

}  // namespace corvane
