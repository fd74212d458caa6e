#pragma once
// The stock file: the UI language and the user's stock, 55 lines of one
// integer each, CR LF.
//
// A missing file is an empty stock in Spanish. A file that cannot be read,
// or a line that is not a whole number (or a language other than 1 or 2),
// gives a message naming the line; the stock keeps the lines read before
// it and the rest stays 0. Such a file is not overwritten silently: the
// next save first moves it aside as a backup and says where.

#include <cstdint>
#include <string>

#include "designer/circuit/file_text.h"
#include "designer/stock/track_list.h"

namespace corvane {

inline constexpr int kStockFileLines = 55;
inline constexpr const char* kStockFileName = "Corvane Stock.CVs";

struct TStockLoad {
  TTrackList Stock;
  int Language = 1;  // Spanish
  bool FileFound = false;
  TFileError Problem;  // empty when the whole file was read
};

// Reads the stock from the file's bytes.
TStockLoad ParseStock(std::string_view bytes);

// The 55 lines.
std::string StockFileBytes(const TTrackList& stock, int language);

enum class TStockSaveFault : uint8_t {
  None,
  Backup,  // the damaged file could not be moved aside: nothing written
  Write,
};

struct TStockSave {
  bool Saved = false;
  TStockSaveFault Fault = TStockSaveFault::None;
  std::string Reason;      // the system's, when not saved
  std::string BackupPath;  // where a damaged file was kept, when it was
};

// What the user is told after a save, in `language`: why it failed, or
// where the damaged file was kept; empty when there is nothing to say.
// `path` is the stock file's.
std::string StockSaveText(const TStockSave& save, const std::string& path, int language);

// A stock file that could not be read whole, for the user.
std::string StockProblemText(const TFileError& problem, const std::string& path, int language);

// Where the stock file lives: $SLOTCORVANE_STOCK when set; else beside the
// program when a stock file is there (portable use); else in the user's
// configuration folder.
std::string ResolveStockPath(const char* envStock, const std::string& programFolder,
                             const char* xdgConfigHome, const char* home);

// One stock file, remembering whether it was damaged when it was loaded.
class TStockFile {
 public:
  explicit TStockFile(std::string path) : path_(std::move(path)) {}

  // LoadStock: reads the file.
  TStockLoad Load();

  // SaveStock: replaces the file whole (creating its folder when needed).
  // After a damaged load the damaged file is first moved to a free
  // "<name>.bak", "<name>.bak2", ... beside it.
  TStockSave Save(const TTrackList& stock, int language);

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  bool keepOriginal_ = false;
};

}  // namespace corvane
