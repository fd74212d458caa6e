#pragma once
// The list sections of the settings file (Pictures, Music, Flash, Video,
// Web): each key is one entry (a file, a folder ending in "\" or "/", a URL,
// or "(Resource) " and a path), its value an "enabled" flag.

#include <string>
#include <string_view>
#include <vector>

#include "screensaver/host/saver_paths.h"
#include "screensaver/platform/profile_file.h"

namespace glimmo {

inline constexpr std::string_view kResourcePrefix = "(Resource) ";

// Makes a list entry usable where possible and says whether it is.
// Every "**" becomes "=" (the file cannot hold "=" in a key). Then: an empty
// entry is unusable; a URL (holding "://") is usable as it is; a folder
// (ending in "\" or "/") is usable when it exists; "(Resource) " + path is
// usable when that file exists and keeps its prefix; an existing file is
// usable. Otherwise the entry's file name (split at "\" or "/") is looked for
// in ProgramDir, then in InstallDir + "sample/", and the first found
// replaces the entry. Names written on Windows with "\" are also tried with
// "/" (the entry then takes that form).
bool ResolveListEntry(std::string& entry, const TSaverPaths& paths);

// Appends the folder's "*.jpg", then "*.gif", then "*.bmp" files (any letter
// case; no sub-folders), each group sorted without regard to letter case,
// skipping paths the list already holds. `folder` ends with a separator.
void AddFolderPictures(const std::string& folder, std::vector<std::string>& list);

// Appends, for every "*.url" file of the folder (sorted like pictures), the
// URL of its [InternetShortcut] section when it has one.
void AddFolderShortcuts(const std::string& folder, std::vector<std::string>& list);

// Reads one list section in file order: resolved, enabled entries; folders
// expand to their pictures in section "Pictures" and to their shortcuts in
// section "Web" ("(Resource) " entries are left out of that one); every other
// usable entry is appended as it is.
void ReadListSection(const ProfileFile& ini, std::string_view section, std::vector<std::string>& list,
                     const TSaverPaths& paths);

}  // namespace glimmo
