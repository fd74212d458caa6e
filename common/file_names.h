#pragma once
// File names written on Windows use "\": both "\" and "/" separate folders
// when a name is split from its folder, so such names work here too.

#include <string>
#include <string_view>

namespace common {

inline size_t LastSeparator(std::string_view path) { return path.find_last_of("\\/"); }

// The name without its folder.
inline std::string ExtractFileName(std::string_view path) {
  size_t p = LastSeparator(path);
  return std::string(p == std::string_view::npos ? path : path.substr(p + 1));
}

// The folder with its trailing separator, or "" when there is none.
inline std::string ExtractFilePath(std::string_view path) {
  size_t p = LastSeparator(path);
  return p == std::string_view::npos ? std::string() : std::string(path.substr(0, p + 1));
}

// Turns "\" into "/" so a Windows-written path can be opened here.
inline std::string ToLocalSeparators(std::string_view path) {
  std::string s(path);
  for (char& c : s)
    if (c == '\\') c = '/';
  return s;
}

}  // namespace common
