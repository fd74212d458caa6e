/*
 * Maps every stored setting to its section, key and record field in one table, so reading and
 * saving use the same names and the same order. Each field is a pointer to a member held in a
 * variant, and std::visit picks the matching ProfileFile read or write call from the member's type
 * at compile time. Reading takes defaults from a freshly built record, then fixes up the caption
 * position, the temporary image file and a relative background image name. Saving writes only the
 * keys marked as written, then asks the profile to update its file.
 */
#include "screensaver/host/saver_setting.h"

#include <type_traits>
#include <variant>

#include "common/file_names.h"

namespace glimmo {

namespace {

using S = TSaverSetting;
using Field = std::variant<bool S::*, int S::*, uint8_t S::*, std::string S::*>;

// One stored key: where it lives in the profile and which record field it fills. A field can only
// have one of the four types in Field, and both visitors handle each of them.
struct KeySpec {
  std::string_view section;
  std::string_view key;
  Field field;
  bool written = true;  // false: read for the dialog, never saved
};

constexpr std::string_view kSet = kSetSection;
constexpr std::string_view kCap = kCaptionSection;

// Every key of the record in record order (the order keys are saved in).
// Keys that are not written: useeffects and the lists, handled apart, and
// the three below marked false.
const KeySpec kKeys[] = {
    {kSet, "ImageSize", &S::ImageSize},
    {kSet, "RandomImage", &S::RandomImage},
    {kSet, "AllowReverseTransition", &S::AllowReverseTransition},
    {kSet, "ClearOldImage", &S::ClearOldImage},
    {kSet, "ImageInterval", &S::ImageInterval},
    {kSet, "BackgroundColor", &S::BackgroundColor},
    {kSet, "PicturePath", &S::PicturePath},
    {kSet, "PlayMusic", &S::PlayMusic},
    {kSet, "RandomMusic", &S::RandomMusic},
    {kSet, "LoopMusic", &S::LoopMusic},
    {kSet, "MusicPath", &S::MusicPath},
    {kSet, "EffectSpeed2", &S::EffectSpeed2},
    {kCap, "ForceHide", &S::ForceHide},
    {kCap, "Position", &S::Position},
    {kCap, "X", &S::X},
    {kCap, "Y", &S::Y},
    {kCap, "FontName", &S::FontName},
    {kCap, "FontSize", &S::FontSize},
    {kCap, "FontColor", &S::FontColor},
    {kCap, "FontBold", &S::FontBold},
    {kCap, "FontItalic", &S::FontItalic},
    {kCap, "FontUnderline", &S::FontUnderline},
    {kCap, "FontStrikeout", &S::FontStrikeout},
    {kSet, "MouseMove", &S::MouseMove},
    {kSet, "MousePress", &S::MousePress},
    {kSet, "KeyboardPress", &S::KeyboardPress},
    {kSet, "ShowCursor", &S::ShowCursor},
    {kSet, "OnlyEscKeyExit", &S::OnlyEscKeyExit},
    {kSet, "FlashRandom", &S::FlashRandom},
    {kSet, "FlashSize", &S::FlashSize},
    {kSet, "FlashQuality", &S::FlashQuality},
    {kSet, "FlashColor", &S::FlashColor},
    {kSet, "FlashMute", &S::FlashMute},
    {kSet, "FlashStopTime", &S::FlashStopTime},
    {kSet, "FlashDownloadTime", &S::FlashDownloadTime},
    {kSet, "FlashPreview", &S::FlashPreview},
    {kSet, "VideoRandom", &S::VideoRandom},
    {kSet, "VideoSize", &S::VideoSize},
    {kSet, "VideoMute", &S::VideoMute},
    {kSet, "VideoDownloadTime", &S::VideoDownloadTime},
    {kSet, "VideoShowStatus", &S::VideoShowStatus},
    {kSet, "VideoPreview", &S::VideoPreview},
    {kSet, "WebRandom", &S::WebRandom},
    {kSet, "WebImage", &S::WebImage},
    {kSet, "WebSound", &S::WebSound},
    {kSet, "WebVideo", &S::WebVideo},
    {kSet, "WebScript", &S::WebScript},
    {kSet, "WebActiveX", &S::WebActiveX},
    {kSet, "WebOffline", &S::WebOffline},
    {kSet, "WebHideScrollBar", &S::WebHideScrollBar},
    {kSet, "WebFlatBorder", &S::WebFlatBorder},
    {kSet, "WebStopPopup", &S::WebStopPopup},
    {kSet, "WebInterval", &S::WebInterval},
    {kSet, "WebMaxInterval", &S::WebMaxInterval},
    {kSet, "WebShowStatus", &S::WebShowStatus},
    {kSet, "ScrName", &S::ScrName},
    {kSet, "RandomPosition", &S::RandomPosition},
    {kSet, "BuildName", &S::BuildName},
    {kSet, "BuildAuthor", &S::BuildAuthor},
    {kSet, "BuildWebsite", &S::BuildWebsite},
    {kSet, "BuildEmail", &S::BuildEmail},
    {kSet, "IconFile", &S::IconFile},
    {kSet, "ImageEncrypt", &S::ImageEncrypt},
    {kSet, "Hide2GlimmoText", &S::Hide2GlimmoText},
    {kSet, "Build_NotCreateIcons", &S::Build_NotCreateIcons},
    {kSet, "Build_DisableSetupPrompt", &S::Build_DisableSetupPrompt},
    {kSet, "Build_AddPassword", &S::Build_AddPassword},
    {kSet, "NoUserSetting", &S::NoUserSetting},
    {kSet, "Back_Mode_UseColor", &S::Back_Mode_UseColor},
    {kSet, "Back_Image_UseTiled", &S::Back_Image_UseTiled},
    {kSet, "Back_Image_Filename", &S::Back_Image_Filename},
    {kSet, "Back_Image_Path", &S::Back_Image_Path},
    {kSet, "Author", &S::Author, false},
    {kSet, "Website", &S::Website, false},
    {kSet, "ScrEmail", &S::ScrEmail, false},
    {kSet, "MediaPlayerMp3", &S::MediaPlayerMp3},
    {kSet, "TransparentMode", &S::TransparentMode},
    {kSet, "TransparentModeColor", &S::TransparentModeColor},
    {kSet, "ShowSplash", &S::ShowSplash},
    {kSet, "SplashImage", &S::SplashImage},
};

// Relative means non-empty, with no ':' anywhere and no leading '/'. So "bg/sky.jpg" is relative,
// while "/usr/x.jpg" and "C:\x.jpg" are not.
bool IsRelative(const std::string& path) {
  return !path.empty() && path.find(':') == std::string::npos && path[0] != '/';
}

}  // namespace

void ReadSettingKeys(const ProfileFile& ini, TSaverSetting& setting, const TSaverPaths& paths) {
  // The effect list has no row in the table; it is parsed from its own key and falls back to
  // kDefaultUseEffects.
  setting.UseEffects = ParseEffectList(ini.ReadString("set", "useeffects", kDefaultUseEffects));
  // A fresh record supplies every default, so a missing key gets the record's initial value, not
  // whatever the setting held before this call.
  TSaverSetting defaults;
  // This is the only default that depends on the paths; for example, InstallDir "/opt/g/" gives
  // "/opt/g/background/".
  defaults.Back_Image_Path = paths.InstallDir + "background/";
  for (const KeySpec& k : kKeys) {
    std::visit(
        [&](auto member) {
          using T = std::remove_cvref_t<decltype(setting.*member)>;
          // if constexpr keeps only the branch that fits, so each instantiation of the lambda
          // compiles just the call for its own member type, and any other type is std::string. A
          // byte field is read as an int and cut to its low 8 bits, so 300 becomes 44.
          if constexpr (std::is_same_v<T, bool>)
            setting.*member = ini.ReadBool(k.section, k.key, defaults.*member);
          else if constexpr (std::is_same_v<T, int>)
            setting.*member = ini.ReadInteger(k.section, k.key, defaults.*member);
          else if constexpr (std::is_same_v<T, uint8_t>)
            setting.*member = static_cast<uint8_t>(ini.ReadInteger(k.section, k.key, defaults.*member));
          else
            setting.*member = ini.ReadString(k.section, k.key, defaults.*member);
        },
        k.field);
  }
  // Judged on the integer: 261 would pass as 5 once kept in a byte.
  int position = ini.ReadInteger(kCaptionSection, "Position", cpNone);
  // This overwrites what the table loop stored for Position: values outside cpNone to cpAtXY
  // become cpNone.
  setting.Position = position >= cpNone && position <= cpAtXY ? static_cast<uint8_t>(position) : cpNone;
  // Not in the table: this value always comes from the paths, never from the file.
  setting.TempImageFile = paths.TempImageFile;
  // A relative background image name is placed under the install folder with its separators made
  // local, so "sky.jpg" becomes InstallDir + "sky.jpg".
  if (IsRelative(setting.Back_Image_Filename))
    setting.Back_Image_Filename = paths.InstallDir + common::ToLocalSeparators(setting.Back_Image_Filename);
}

// The loop below only sets values in the profile; nothing reaches the disk until UpdateFile.
bool SaveSettings(const TSaverSetting& setting, ProfileFile& ini) {
  for (const KeySpec& k : kKeys) {
    if (!k.written) continue;
    std::visit(
        [&](auto member) {
          using T = std::remove_cvref_t<decltype(setting.*member)>;
          // Byte fields share the integer writer, widened to int on the way.
          if constexpr (std::is_same_v<T, bool>)
            ini.WriteBool(k.section, k.key, setting.*member);
          else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, uint8_t>)
            ini.WriteInteger(k.section, k.key, setting.*member);
          else
            ini.WriteString(k.section, k.key, setting.*member);
        },
        k.field);
  }
  // Returns whatever UpdateFile reports, so the caller sees whether the file was written.
  return ini.UpdateFile();
}

}  // namespace glimmo
