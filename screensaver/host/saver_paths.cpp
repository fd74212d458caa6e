#include "screensaver/host/saver_paths.h"

#include <filesystem>

#include "common/file_names.h"

namespace glimmo {

namespace {

bool IsFile(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_directory(path, ec);
}

std::string WithSeparator(std::string folder) {
  if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
  return folder;
}

std::string NonEmpty(const std::optional<std::string>& v) { return v ? *v : std::string(); }

}  // namespace

std::string SaverBaseName(const std::string& programPath, SystemServices& services) {
  std::string name = common::ExtractFileName(programPath);
  if (name.find('~') != std::string::npos) {
    std::string display = common::ExtractFileName(services.DisplayName(programPath));
    if (!display.empty()) name = display;
  }
  // Only the last extension goes: "my.screen.scr" keeps "my.screen". A name
  // without one ("glimmosaver") stays whole.
  size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

std::string FindInstallDir(const std::string& baseName, SystemServices& services) {
  for (const std::string& key : {baseName, std::string("GlimmoPro")}) {
    std::string value = NonEmpty(services.InstallFolderValue(key));
    if (value.empty()) continue;
    // Shorter than three characters with its separator: nothing usable.
    value = WithSeparator(value);
    if (value.size() >= 3) return value;
    break;
  }
  std::vector<std::string> fixed = services.FallbackInstallFolders();
  for (const std::string& folder : fixed)
    if (IsFolder(folder)) return WithSeparator(folder);
  return fixed.empty() ? std::string() : WithSeparator(fixed.back());
}

TSaverPaths LoadPaths(SystemServices& services) {
  TSaverPaths p;
  std::string program = services.ProgramPath();
  p.ProgramDir = common::ExtractFilePath(program);
  p.BaseName = SaverBaseName(program, services);
  if (p.BaseName.empty()) p.BaseName = "glimmosaver";  // the program's path could not be read
  p.InstallDir = FindInstallDir(p.BaseName, services);
  p.TempImageFile = p.ProgramDir + "tempimagefile";

  const std::string fileName = p.BaseName + ".002";
  std::string overridePath = NonEmpty(services.EnvironmentValue("GLIMMOSAVER_SETTINGS"));
  std::string configHome = NonEmpty(services.EnvironmentValue("XDG_CONFIG_HOME"));
  if (configHome.empty()) {
    std::string home = NonEmpty(services.EnvironmentValue("HOME"));
    if (!home.empty()) configHome = WithSeparator(home) + ".config";
  }
  std::string perUser = configHome.empty() ? std::string() : WithSeparator(configHome) + "glimmosaver/" + fileName;
  // Without a program folder, never a name relative to whatever the current folder is.
  std::string besideProgram = p.ProgramDir.empty() ? std::string() : p.ProgramDir + fileName;

  p.SettingsFile = p.SettingsSaveFile = overridePath;
  if (overridePath.empty()) {
    if (IsFile(besideProgram)) {
      p.SettingsFile = p.SettingsSaveFile = besideProgram;
    } else if (IsFile(perUser)) {
      p.SettingsFile = p.SettingsSaveFile = perUser;
    } else {
      // The installed default is read only: a save starts the per-user file
      // from its whole content.
      p.SettingsFile = p.InstallDir + fileName;
      p.SettingsSaveFile = perUser.empty() ? besideProgram : perUser;
    }
  }
  return p;
}

}  // namespace glimmo
