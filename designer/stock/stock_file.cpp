#include "designer/stock/stock_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "common/whole_file.h"
#include "designer/ui/texts.h"

namespace corvane {

namespace {

constexpr size_t kMaxStockBytes = 1 << 20;

bool Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// Lines end in CR LF; a lone CR or LF is taken as a line end too, since a
// line only ever holds a number.
class TStockLines {
 public:
  explicit TStockLines(std::string_view bytes) : text_(bytes) {}
  std::optional<std::string_view> Next() {
    if (pos_ >= text_.size()) return std::nullopt;
    const size_t end = text_.find_first_of("\r\n", pos_);
    const size_t stop = end == std::string_view::npos ? text_.size() : end;
    std::string_view line = text_.substr(pos_, stop - pos_);
    pos_ = stop;
    if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    return line;
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

// The count stored on line 2..55.
template <typename List>
auto& CountOfLine(List& s, int line) {
  if (line <= 16) return s.Counts[tsSCX][line - 2];
  if (line <= 31) return s.Counts[tsNINCO][line - 17];
  if (line <= 43) return s.BorderCounts[tsSCX][line - 32];
  return s.BorderCounts[tsNINCO][line - 44];
}

}  // namespace

TStockLoad ParseStock(std::string_view bytes) {
  TStockLoad load;
  load.FileFound = true;
  TStockLines lines(bytes);
  for (int n = 1; n <= kStockFileLines; ++n) {
    const auto line = lines.Next();
    auto fail = [&](const std::string& what) {
      load.Problem = {n, "line " + std::to_string(n) + ": " + what};
    };
    if (!line) {
      fail("missing (the file ends before it)");
      break;
    }
    const auto value = ParseInt(*line);
    if (!value) {
      fail("not a whole number");
      break;
    }
    if (n == 1) {
      if (!IsLanguage(*value)) {
        fail("language " + std::to_string(*value) + " is neither 1 nor 2");
        break;
      }
      load.Language = *value;
    } else {
      CountOfLine(load.Stock, n) = *value;
    }
  }
  return load;
}

std::string StockFileBytes(const TTrackList& stock, int language) {
  std::string out = std::to_string(language) + "\r\n";
  for (int n = 2; n <= kStockFileLines; ++n) out += std::to_string(CountOfLine(stock, n)) + "\r\n";
  return out;
}

std::string ResolveStockPath(const char* envStock, const std::string& programFolder,
                             const char* xdgConfigHome, const char* home) {
  if (envStock && *envStock) return envStock;
  const std::string beside = programFolder + (programFolder.empty() ? "" : "/") + kStockFileName;
  if (!programFolder.empty() && Exists(beside)) return beside;
  std::string config;
  if (xdgConfigHome && *xdgConfigHome) {
    config = xdgConfigHome;
  } else {
    config = std::string(home && *home ? home : ".") + "/.config";
  }
  return config + "/slotcorvane/" + kStockFileName;
}

TStockLoad TStockFile::Load() {
  keepOriginal_ = false;
  if (!Exists(path_)) return {};
  std::string bytes;
  const std::string reason = common::ReadWholeFile(path_, bytes, kMaxStockBytes);
  if (!reason.empty()) {
    keepOriginal_ = true;
    TStockLoad load;
    load.FileFound = true;
    load.Problem = {0, path_ + ": " + reason};
    return load;
  }
  TStockLoad load = ParseStock(bytes);
  keepOriginal_ = static_cast<bool>(load.Problem);
  return load;
}

TStockSave TStockFile::Save(const TTrackList& stock, int language) {
  TStockSave result;
  // The per-user folder is only made on the first save.
  const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
  if (!folder.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
  }
  if (keepOriginal_ && Exists(path_)) {
    std::string backup = path_ + ".bak";
    for (int k = 2; Exists(backup) && k < 1000; ++k) backup = path_ + ".bak" + std::to_string(k);
    if (std::rename(path_.c_str(), backup.c_str()) != 0) {
      // Rather no save than the only copy of the user's file lost.
      result.Error = std::string("cannot keep a backup of the damaged file: ") + std::strerror(errno);
      return result;
    }
    result.BackupPath = backup;
  }
  keepOriginal_ = false;
  result.Error = common::WriteFileAtomically(path_, StockFileBytes(stock, language));
  result.Saved = result.Error.empty();
  return result;
}

}  // namespace corvane
