#pragma once
// Temporary folders, whole-file reads and writes, fixtures and small
// circuits for the file tests.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

#include "designer/circuit/circuit.h"

namespace corvane::testing {

// A fresh folder below the system's temporary folder, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "corvane-files-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? pattern : "";
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

inline std::string DataPath(const std::string& name) { return std::string(TEST_DATA_DIR) + "/" + name; }

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The first `lines` lines of a circuit file (a line ends at CR, an LF
// right after it belongs to it).
inline std::string FirstLines(const std::string& bytes, int lines) {
  size_t end = 0;
  for (int n = 0; n < lines && end < bytes.size(); ++n) {
    end = bytes.find('\r', end) + 1;
    if (end < bytes.size() && bytes[end] == '\n') ++end;
  }
  return bytes.substr(0, end);
}

// The bytes with line `line` (1-based) replaced.
inline std::string ReplaceLine(const std::string& bytes, int line, const std::string& text) {
  const size_t start = FirstLines(bytes, line - 1).size();
  return bytes.substr(0, start) + text + bytes.substr(bytes.find('\r', start));
}

// Pieces of one system appended in order, orientation 0, then chained.
inline TCircuit MakeCircuit(int lanePairs, bool ninco, std::initializer_list<TTrackKind> kinds) {
  TCircuit c(1000, 1000);
  c.LanePairs = lanePairs;
  c.StartWithNinco = ninco;
  for (TTrackKind k : kinds) c.AppendPiece(k, 0, ninco ? tsNINCO : tsSCX);
  c.Relink(false);
  return c;
}

}  // namespace corvane::testing
