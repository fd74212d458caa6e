/*
 * Keeps the paths, the open settings file and the record in globals for the whole run.
 * LoadSettings resolves the paths, opens the file and fills the record, lists before plain keys.
 * SaveSettings writes that same record back through the same open file.
 */
#include "screensaver/host/settings_file.h"

#include "screensaver/host/saver_random.h"
#include "screensaver/host/settings_lists.h"

namespace glimmo {

TSaverPaths SaverPaths;
TSaverSetting SaverSetting;
ProfileFile SettingsIni;

void LoadSettingsFrom(const ProfileFile& ini, const TSaverPaths& paths, TSaverSetting& setting) {
  struct List {
    std::string_view section;
    std::vector<std::string> TSaverSetting::*list;
  };
  static constexpr List kLists[] = {{"Pictures", &TSaverSetting::Pictures}, {"Music", &TSaverSetting::Music},
                                    {"Flash", &TSaverSetting::Flash},       {"Video", &TSaverSetting::Video},
                                    {"Web", &TSaverSetting::Web}};
  for (const List& l : kLists) {
    (setting.*l.list).clear();
    ReadListSection(ini, l.section, setting.*l.list, paths);
  }
  ReadSettingKeys(ini, setting, paths);
}

void LoadSettings(SystemServices& services) {
  RandomizeSaverRandom();
  SaverPaths = LoadPaths(services);
  SettingsIni.Open(SaverPaths.SettingsFile, SaverPaths.SettingsSaveFile);
  LoadSettingsFrom(SettingsIni, SaverPaths, SaverSetting);
}

bool SaveSettings() { return SaveSettings(SaverSetting, SettingsIni); }

}  // namespace glimmo
