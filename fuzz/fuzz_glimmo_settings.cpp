// Settings file reader: profile-file parsing, the lists, every key, the
// effect lists, and a save that must read back as what was saved.

#include <cstddef>
#include <cstdint>
#include <string>

#include "screensaver/host/effect_list.h"
#include "screensaver/host/saver_setting.h"
#include "screensaver/host/settings_file.h"
#include "screensaver/platform/profile_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace glimmo;
  std::string bytes(reinterpret_cast<const char*>(data), size);
  TSaverPaths paths;
  paths.ProgramDir = "/nonexistent-glimmo-fuzz/prog/";
  paths.InstallDir = "/nonexistent-glimmo-fuzz/install/";
  paths.TempImageFile = paths.ProgramDir + "tempimagefile";

  ProfileFile ini;
  ini.LoadFromBytes(bytes);
  if (ini.Bytes() != bytes) __builtin_trap();  // reading alone changes nothing

  TSaverSetting read;
  LoadSettingsFrom(ini, paths, read);
  for (const char* section : {"captions", "effects"})
    for (const std::string& key : ini.ReadSection(section)) ParseEffectList(ini.ReadString(section, key, ""));
  ParseEffectList(bytes);

  // No file behind it: the save fails to write, but the content is updated.
  SaveSettings(read, ini);
  ProfileFile saved;
  saved.LoadFromBytes(ini.Bytes());
  TSaverSetting reread;
  LoadSettingsFrom(saved, paths, reread);
  if (!(reread == read)) __builtin_trap();
  return 0;
}
