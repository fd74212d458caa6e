#pragma once
// The screensaver's settings record: one field per key of the settings file,
// named after its key, filled once at start-up and shared by the windows,
// the slide show and the music (main thread only).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screensaver/host/effect_list.h"
#include "screensaver/host/saver_paths.h"
#include "screensaver/platform/profile_file.h"

namespace glimmo {

enum TImageSizeMode : uint8_t { isOptimization = 0, isOriginalSize = 1, isStretchToScreen = 2 };

enum TCaptionPosition : uint8_t {
  cpNone = 0,
  cpBelowPicture = 1,
  cpAbovePicture = 2,
  cpScreenBottom = 3,
  cpScreenTop = 4,
  cpAtXY = 5,
};

// Defaults are those used when a key is missing or does not parse. Fields
// marked "kept" do nothing in this program; they are read and written back
// for the authoring tool. Colours are Windows values 0x00BBGGRR. Numbers are
// not clamped here: whoever uses one as an index clamps it.
struct TSaverSetting {
  std::vector<std::string> Pictures;  // files of the show (folders expanded), file order
  uint8_t ImageSize = isOptimization;  // TImageSizeMode; any stored integer, kept in a byte
  bool RandomImage = true;
  bool AllowReverseTransition = false;  // kept
  bool ClearOldImage = false;
  int ImageInterval = 3;  // seconds a picture stays after its transition
  int BackgroundColor = 0;
  std::string PicturePath;  // kept
  std::vector<std::string> Music;
  bool PlayMusic = true;
  bool RandomMusic = false;
  bool LoopMusic = true;
  std::string MusicPath;  // kept
  int EffectSpeed2 = 3;  // 1 (fastest) .. 5
  TEffectSet UseEffects = ParseEffectList(kDefaultUseEffects);  // key "useeffects"; never written
  bool ForceHide = false;  // hide captions
  uint8_t Position = cpNone;  // TCaptionPosition; other stored values read as cpNone
  int X = 10, Y = 10;  // caption place for cpAtXY
  std::string FontName = "MS Sans Serif";
  int FontSize = 9;
  int FontColor = 16777215;
  bool FontBold = false, FontItalic = false, FontUnderline = false, FontStrikeout = false;
  bool MouseMove = false;
  bool MousePress = true;
  bool KeyboardPress = true;
  bool ShowCursor = false;
  bool OnlyEscKeyExit = false;
  std::vector<std::string> Flash;  // kept
  bool FlashRandom = false;
  int FlashSize = 0, FlashQuality = 1, FlashColor = 0;
  bool FlashMute = false;
  int FlashStopTime = 10, FlashDownloadTime = 20;
  bool FlashPreview = true;
  std::vector<std::string> Video;  // kept
  bool VideoRandom = false;
  int VideoSize = 0;
  bool VideoMute = false;
  int VideoDownloadTime = 20;
  bool VideoShowStatus = true, VideoPreview = false;
  std::vector<std::string> Web;  // kept
  bool WebRandom = true, WebImage = true, WebSound = true, WebVideo = true, WebScript = true,
       WebActiveX = true, WebOffline = false, WebHideScrollBar = true, WebFlatBorder = true,
       WebStopPopup = true;
  int WebInterval = 10, WebMaxInterval = 15;
  bool WebShowStatus = true;
  std::string ScrName = "Screensaver Setting";  // title of the settings dialog
  bool RandomPosition = false;
  std::string BuildName, BuildAuthor, BuildWebsite, BuildEmail, IconFile;  // kept
  bool ImageEncrypt = false;
  bool Hide2GlimmoText = false;
  bool Build_NotCreateIcons = false, Build_DisableSetupPrompt = false, Build_AddPassword = false;  // kept
  bool NoUserSetting = false;
  std::string TempImageFile;  // no key: ProgramDir + "tempimagefile"
  bool Back_Mode_UseColor = true;
  bool Back_Image_UseTiled = true;
  std::string Back_Image_Filename;  // completed with InstallDir at load when relative
  std::string Back_Image_Path;      // kept; default InstallDir + "background/"
  std::string Author, Website, ScrEmail;  // shown in the dialog; never written
  bool MediaPlayerMp3 = false;
  bool TransparentMode = false;
  int TransparentModeColor = 0;
  bool ShowSplash = false;
  std::string SplashImage;  // a list entry; resolve with ResolveListEntry before use

  bool operator==(const TSaverSetting&) const = default;
};

// Section names of the settings file.
inline constexpr std::string_view kSetSection = "Set";
inline constexpr std::string_view kCaptionSection = "Caption";
inline constexpr std::string_view kCaptionsSection = "captions";  // picture name -> caption
inline constexpr std::string_view kEffectsSection = "effects";    // picture name -> effect list

// Reads every key of the record, with its default when missing or not
// parsing (lists excepted). A relative Back_Image_Filename (no ":" and not
// starting with "/") gets InstallDir in front; an empty one stays empty.
void ReadSettingKeys(const ProfileFile& ini, TSaverSetting& setting, const TSaverPaths& paths);

// Writes the editable keys back into `ini` (every key of the record except
// useeffects, Author, Website, ScrEmail and the lists), in record order,
// sections Set and Caption, then writes the file. Keys whose value did not
// change keep their line byte for byte. False when the file could not be
// written (callers ignore it, as the program swallows saving errors).
bool SaveSettings(const TSaverSetting& setting, ProfileFile& ini);

}  // namespace glimmo
