#pragma once
// Windows-1252 <-> UTF-8. Files of both programs are Windows-1252 on disk and
// UTF-8 in memory. The five bytes that Windows-1252 leaves undefined
// (0x81 0x8D 0x8F 0x90 0x9D) map to the C1 control of the same value, so
// every byte string survives the round trip.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace common {

namespace cp1252_detail {
// Code points of bytes 0x80..0x9F.
inline constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

inline void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 sequence at s[i]; advances i. Invalid bytes decode as
// U+FFFD one byte at a time.
inline char32_t NextCodePoint(std::string_view s, size_t& i) {
  auto b = static_cast<unsigned char>(s[i]);
  int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
  if (len == 0 || i + len > s.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
  for (int k = 1; k < len; ++k) {
    auto c = static_cast<unsigned char>(s[i + k]);
    if ((c >> 6) != 2) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  i += len;
  return cp;
}

inline std::optional<unsigned char> EncodeOne(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
  for (int k = 0; k < 32; ++k)
    if (kHigh[k] == cp) return static_cast<unsigned char>(0x80 + k);
  return std::nullopt;
}
}  // namespace cp1252_detail

inline std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char ch : bytes) {
    auto b = static_cast<unsigned char>(ch);
    if (b < 0x80)
      out += ch;
    else if (b < 0xA0)
      cp1252_detail::AppendUtf8(out, cp1252_detail::kHigh[b - 0x80]);
    else
      cp1252_detail::AppendUtf8(out, b);
  }
  return out;
}

// True when every character of the UTF-8 text has a Windows-1252 byte.
inline bool FitsCp1252(std::string_view utf8) {
  for (size_t i = 0; i < utf8.size();)
    if (!cp1252_detail::EncodeOne(cp1252_detail::NextCodePoint(utf8, i))) return false;
  return true;
}

// Characters without a Windows-1252 byte become '?'; callers that must not
// lose text check FitsCp1252 first and tell the user.
inline std::string Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    auto byte = cp1252_detail::EncodeOne(cp1252_detail::NextCodePoint(utf8, i));
    out += static_cast<char>(byte ? *byte : '?');
  }
  return out;
}

// Number of characters (code points) of UTF-8 text: column widths count
// characters, not bytes.
inline size_t Utf8Length(std::string_view utf8) {
  size_t n = 0;
  for (size_t i = 0; i < utf8.size(); ++n) cp1252_detail::NextCodePoint(utf8, i);
  return n;
}

}  // namespace common
