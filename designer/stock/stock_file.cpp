#include "designer/stock/stock_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "common/whole_file.h"
#include "designer/circuit/circuit_file_messages.h"
#include "designer/ui/texts.h"

namespace corvane {

namespace {

// Size cap handed to ReadWholeFile when loading.
constexpr size_t kMaxStockBytes = 1 << 20;

// lstat does not follow a final symbolic link, so a dangling link still counts as existing.
bool Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// Lines end in CR LF; a lone CR or LF is taken as a line end too, since a
// line only ever holds a number.
class TStockLines {
 public:
  explicit TStockLines(std::string_view bytes) : text_(bytes) {}
  // Returns the next line without its end, or nullopt once past the last byte. A last line with no
  // end is still returned, and a trailing CR LF yields no extra empty line. For "5\r\n\n7" the
  // calls give "5", "", "7", then nullopt.
  std::optional<std::string_view> Next() {
    if (pos_ >= text_.size()) return std::nullopt;
    const size_t end = text_.find_first_of("\r\n", pos_);
    const size_t stop = end == std::string_view::npos ? text_.size() : end;
    std::string_view line = text_.substr(pos_, stop - pos_);
    pos_ = stop;
    // CR is consumed before LF, so CR LF is one line end while LF CR counts as two.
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
    const TFileField field = n == 1 ? TFileField::Language : TFileField::StockCount;
    if (!line) {
      load.Problem = {n, TFileFault::Missing, field, {}};
      break;
    }
    const auto value = ParseInt(*line);
    if (!value) {
      load.Problem = {n, TFileFault::NotWhole, field, ShownFileText(*line)};
      break;
    }
    if (n == 1) {
      if (!IsLanguage(*value)) {
        load.Problem = {n, TFileFault::NotALanguage, field, std::to_string(*value)};
        break;
      }
      load.Language = *value;
    } else {
      // CountOfLine returns a reference into load.Stock, so the value is stored in place.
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

// Order: a non-empty environment value, as given; else the program folder's file if it already
// exists; else $XDG_CONFIG_HOME, or $HOME/.config, or ./.config when HOME is unset or empty,
// followed by slotcorvane and the file name.
std::string ResolveStockPath(const char* envStock, const std::string& programFolder,
                             const char* xdgConfigHome, const char* home) {
  if (envStock && *envStock) return envStock;
  // With an empty programFolder this is the bare file name, but the check below skips it.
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
  // With no file, the result is a default load: FileFound false, Language 1, all counts 0, and
  // nothing to move aside on save.
  if (!Exists(path_)) return {};
  std::string bytes;
  const std::string reason = common::ReadWholeFile(path_, bytes, kMaxStockBytes);
  if (!reason.empty()) {
    // An unreadable file is moved aside on the next save, the same as a damaged one.
    keepOriginal_ = true;
    TStockLoad load;
    load.FileFound = true;
    load.Problem = {0, TFileFault::Unreadable, TFileField::None, reason};
    return load;
  }
  TStockLoad load = ParseStock(bytes);
  // A problem on any line, even the last, marks the file to be moved aside before the next save.
  keepOriginal_ = static_cast<bool>(load.Problem);
  return load;
}

TStockSave TStockFile::Save(const TTrackList& stock, int language) {
  TStockSave result;
  // The per-user folder is only made on the first save.
  const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
  // The error code is not checked; only the write's result below decides Saved.
  if (!folder.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
  }
  // Acts only after a damaged or unreadable load, and only while the file is still there.
  if (keepOriginal_ && Exists(path_)) {
    std::string backup = path_ + ".bak";
    // Tries .bak, then .bak2, .bak3 and so on, stopping at .bak999.
    for (int k = 2; Exists(backup) && k < 1000; ++k) backup = path_ + ".bak" + std::to_string(k);
    if (std::rename(path_.c_str(), backup.c_str()) != 0) {
      // Rather no save than the only copy of the user's file lost.
      result.Fault = TStockSaveFault::Backup;
      result.Reason = std::strerror(errno);
      return result;
    }
    result.BackupPath = backup;
  }
  // Cleared once the damaged file is out of the way, so a later save replaces the file directly.
  keepOriginal_ = false;
  result.Reason = common::WriteFileAtomically(path_, StockFileBytes(stock, language));
  result.Saved = result.Reason.empty();
  if (!result.Saved) result.Fault = TStockSaveFault::Write;
  return result;
}

std::string StockSaveText(const TStockSave& save, const std::string& path, int language) {
  const bool en = language == kEnglish;
  // Note about the backup. It is appended to a write failure, or returned alone after a successful
  // save.
  const std::string kept =
      save.BackupPath.empty()
          ? std::string()
          : (en ? "The damaged stock file was kept as " : "El fichero de stock dañado se ha conservado como ") +
                save.BackupPath;
  switch (save.Fault) {
    case TStockSaveFault::Backup:
      return path + ":\n" +
             (en ? "The stock was not saved: no backup of the damaged stock file could be kept: "
                 : "No se ha guardado el stock: no se ha podido conservar una copia del fichero "
                   "de stock dañado: ") +
             save.Reason;
    case TStockSaveFault::Write:
      return path + ":\n" +
             (en ? "The stock could not be saved: " : "No se ha podido guardar el stock: ") +
             save.Reason + (kept.empty() ? "" : "\n" + kept);
    case TStockSaveFault::None:
      break;
  }
  // With no fault, this is the backup note, or empty when nothing was moved aside.
  return kept;
}

std::string StockProblemText(const TFileError& problem, const std::string& path, int language) {
  return path + ":\n" + FileProblemText(problem, language);
}

}  // namespace corvane
