#pragma once
// Helpers of the settings tests: a private temporary folder, small files.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace glimmo::testing {

namespace fs = std::filesystem;

// A fresh folder below the system's temporary folder, removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "glimmo-settings-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? pattern + "/" : "";
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  // Folder path with its trailing "/".
  const std::string& Path() const { return path_; }
  // Creates the file (and its folders) with the given bytes; returns its path.
  std::string Put(const std::string& relative, const std::string& bytes = "") const {
    fs::path p = fs::path(path_) / relative;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
  }

 private:
  std::string path_;
};

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string FixtureBytes(const std::string& name) {
  return ReadBytes(std::string(TEST_DATA_DIR) + "/settings/" + name);
}

}  // namespace glimmo::testing
