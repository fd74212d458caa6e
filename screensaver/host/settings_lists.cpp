/*
 * Turns the entries of a list section into usable paths or URLs. Each key is unescaped and
 * resolved against the file system, its value decides whether it is enabled, and picture or web
 * folders are expanded into their files. File system checks use error codes, so an unreadable path
 * only makes an entry unusable.
 */
#include "screensaver/host/settings_lists.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>

#include "common/file_names.h"
#include "screensaver/host/name_order.h"

namespace glimmo {

namespace fs = std::filesystem;

namespace {

bool IsFile(const std::string& path) {
  std::error_code ec;
  // The error_code overload does not throw; on any error it returns false, so an unreadable path
  // counts as absent.
  return !path.empty() && fs::is_regular_file(path, ec);
}

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

// The path as written, or with "\" read as "/" when only that form exists.
std::string ExistingForm(const std::string& path, bool (*exists)(const std::string&)) {
  if (exists(path)) return path;
  // Only tried when there is a backslash to convert: "pics\a.jpg" missing but "pics/a.jpg" present
  // returns "pics/a.jpg". An empty result means neither form exists, which callers test for.
  if (path.find('\\') != std::string::npos) {
    std::string local = common::ToLocalSeparators(path);
    if (exists(local)) return local;
  }
  return {};
}

// Every "**" becomes "=", left to right.
std::string UnescapeEquals(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    // Pairs are taken greedily from the left: "***" gives "=*" and "****" gives "==".
    if (s[i] == '*' && i + 1 < s.size() && s[i + 1] == '*') {
      out += '=';
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool EndsWithNoCase(std::string_view name, std::string_view suffix) {
  if (name.size() < suffix.size()) return false;
  name.remove_prefix(name.size() - suffix.size());
  for (size_t i = 0; i < suffix.size(); ++i)
    if (Lower(name[i]) != Lower(suffix[i])) return false;
  return true;
}

// Names of the folder's files ending in `extension`, sorted without regard
// to letter case.
std::vector<std::string> MatchingFiles(const std::string& folder, std::string_view extension) {
  std::vector<std::string> names;
  std::error_code ec;
  // Iteration stops at the first error instead of throwing, so a missing folder yields no names;
  // entries whose type cannot be read are skipped.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    std::string name = it->path().filename().string();
    if (EndsWithNoCase(name, extension)) names.push_back(std::move(name));
  }
  SortNamesNoCase(names);
  return names;
}

bool IsFolderEntry(const std::string& entry) {
  return !entry.empty() && (entry.back() == '\\' || entry.back() == '/');
}

// An entry's value as ReadBool reads it with "enabled" as default: a whole
// number in int range, non-zero for true.
bool EnabledFlag(const std::string& value) {
  const std::optional<int64_t> n = ParseDecimal(value);
  // Values that do not parse or fall outside int range count as enabled, like the default: "0"
  // disables, "-3" enables.
  if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) return true;
  return *n != 0;
}

}  // namespace

bool ResolveListEntry(std::string& entry, const TSaverPaths& paths) {
  entry = UnescapeEquals(entry);
  if (entry.empty()) return false;
  if (entry.find("://") != std::string::npos) return true;
  if (IsFolderEntry(entry)) {
    std::string found = ExistingForm(entry, IsFolder);
    if (found.empty()) return false;
    entry = found;
    return true;
  }
  // The prefix is kept on the result so ReadListSection can still tell resource entries apart;
  // only the part after it is checked.
  if (entry.starts_with(kResourcePrefix)) {
    std::string found = ExistingForm(entry.substr(kResourcePrefix.size()), IsFile);
    if (found.empty()) return false;
    entry = std::string(kResourcePrefix) + found;
    return true;
  }
  if (std::string found = ExistingForm(entry, IsFile); !found.empty()) {
    entry = found;
    return true;
  }
  // Fallback on the bare file name: "C:\old\x.jpg" is tried as ProgramDir + "x.jpg", then
  // InstallDir + "sample/x.jpg".
  std::string name = common::ExtractFileName(entry);
  // An empty InstallDir gives an empty folder, which the test below skips instead of trying the
  // bare name on its own.
  for (const std::string& folder : {paths.ProgramDir, paths.InstallDir.empty() ? "" : paths.InstallDir + "sample/"}) {
    std::string candidate = folder + name;
    if (!folder.empty() && IsFile(candidate)) {
      entry = candidate;
      return true;
    }
  }
  return false;
}

void AddFolderPictures(const std::string& folder, std::vector<std::string>& list) {
  // One extension at a time, so every JPEG file comes before the GIF and BMP ones, whatever their
  // names.
  for (std::string_view extension : {".jpg", ".gif", ".bmp"}) {
    for (const std::string& name : MatchingFiles(folder, extension)) {
      std::string path = folder + name;
      if (std::find(list.begin(), list.end(), path) == list.end()) list.push_back(std::move(path));
    }
  }
}

void AddFolderShortcuts(const std::string& folder, std::vector<std::string>& list) {
  for (const std::string& name : MatchingFiles(folder, ".url")) {
    ProfileFile shortcut;
    shortcut.Open(folder + name);
    // The shortcut is read as a profile file; one without a URL key adds nothing.
    std::string url = shortcut.ReadString("InternetShortcut", "URL", "");
    if (!url.empty()) list.push_back(std::move(url));
  }
}

void ReadListSection(const ProfileFile& ini, std::string_view section, std::vector<std::string>& list,
                     const TSaverPaths& paths) {
  // Section names are compared ignoring ASCII case, so "pictures" also gets folder expansion.
  auto same = [&](std::string_view name) {
    return section.size() == name.size() &&
           std::equal(section.begin(), section.end(), name.begin(), [](char a, char b) { return Lower(a) == Lower(b); });
  };
  const bool pictures = same("Pictures");
  const bool web = same("Web");
  for (const auto& [key, value] : ini.ReadSectionValues(section)) {
    std::string entry = key;
    if (!ResolveListEntry(entry, paths)) continue;
    if (!EnabledFlag(value)) continue;
    if (pictures && IsFolderEntry(entry)) {
      AddFolderPictures(entry, list);
    } else if (web && IsFolderEntry(entry)) {
      AddFolderShortcuts(entry, list);
    } else if (web && entry.starts_with(kResourcePrefix)) {
      continue;
    } else {
      list.push_back(std::move(entry));
    }
  }
}

}  // namespace glimmo
