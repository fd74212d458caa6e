#pragma once
// Where the screensaver finds its settings file and its install folder.

#include <string>

#include "screensaver/platform/system_services.h"

namespace glimmo {

struct TSaverPaths {
  std::string ProgramDir;     // folder of the running program, with its trailing "/"
  std::string BaseName;       // program name without its extension
  std::string SettingsFile;   // the settings file read
  std::string SettingsSaveFile;  // where a save goes; differs from SettingsFile
                                 // only when that is the read-only installed default
  std::string InstallDir;     // with its trailing separator
  std::string TempImageFile;  // ProgramDir + "tempimagefile"
};

// The program's name without its folder and extension. A short (8.3) name
// (one with "~") is first replaced by the file's display name.
std::string SaverBaseName(const std::string& programPath, SystemServices& services);

// The recorded install folder for the base name, else the one recorded for
// "GlimmoPro", else the first fallback folder that exists (the last one when
// none does). Always ends with a separator.
std::string FindInstallDir(const std::string& baseName, SystemServices& services);

// All paths, resolved once at start. The settings file is the first of:
// $GLIMMOSAVER_SETTINGS; ProgramDir + BaseName + ".002" when it exists;
// $XDG_CONFIG_HOME/glimmosaver/BaseName.002 when it exists (XDG_CONFIG_HOME
// defaults to $HOME/.config); the installed default InstallDir + BaseName +
// ".002", which is only read: saves then go to the per-user file.
TSaverPaths LoadPaths(SystemServices& services);

}  // namespace glimmo
