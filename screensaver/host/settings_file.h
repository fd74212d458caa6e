#pragma once
// The screensaver's settings as the program holds them for its whole run:
// the paths, the open settings file and the one settings record.

#include "screensaver/host/saver_paths.h"
#include "screensaver/host/saver_setting.h"
#include "screensaver/platform/profile_file.h"
#include "screensaver/platform/system_services.h"

namespace glimmo {

extern TSaverPaths SaverPaths;
extern TSaverSetting SaverSetting;
// Stays open for the run: the slide show reads the sections "captions" and
// "effects" through it; SaveSettings writes through it.
extern ProfileFile SettingsIni;

// Fills a record from an open settings file: the five lists (Pictures,
// Music, Flash, Video, Web, through ReadListSection), then every key.
void LoadSettingsFrom(const ProfileFile& ini, const TSaverPaths& paths, TSaverSetting& setting);

// Start-up: seeds the random generator, resolves the paths, opens the
// settings file and fills SaverSetting.
void LoadSettings(SystemServices& services);

// Writes SaverSetting's editable keys back through SettingsIni. Failures are
// swallowed by the caller; the result says whether the file was written.
bool SaveSettings();

}  // namespace glimmo
