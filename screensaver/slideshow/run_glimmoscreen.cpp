/*
 * Drives the slideshow. A timer tick picks and loads the next picture into the TGlimmoscreen
 * control and starts its transition; the timer stays stopped until the control reports through
 * OnComplete, so pictures never overlap. The first tick comes after 100 ms, and each tick sets the
 * interval to ImageInterval seconds for later ones. ApplySettings copies the settings onto the
 * control at construction, including a decoded background picture. FirstRun lets a splash stand in
 * for the first picture, and CurrentIndex and CurrentFile keep the place in the list between
 * ticks.
 */
#include "screensaver/slideshow/run_glimmoscreen.h"

#include <QFile>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/file_names.h"
#include "screensaver/host/saver_random.h"
#include "screensaver/host/settings_lists.h"
#include "screensaver/music/music_set.h"
#include "screensaver/slideshow/picture_decoder.h"
#include "screensaver/slideshow/picture_layout.h"
#include "screensaver/slideshow/show_choices.h"

namespace glimmo {

namespace {

bool FileExists(const std::string& path) {
  std::error_code ec;
  // The error_code overload makes a missing or unreadable path give false instead of throwing.
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// The speed table: EffectSpeed2 1..5 as Step and Delay.
struct Speed {
  int step;
  int delay;
};
// Example: EffectSpeed2 3 gives step 4 and delay 30. A value outside 1..5 leaves the control's own
// step and delay.
constexpr Speed kSpeeds[] = {{10, 1}, {6, 20}, {4, 30}, {2, 30}, {1, 30}};

}  // namespace

TRunGlimmoscreen::TRunGlimmoscreen(QWidget* window, bool preview, TSaverSetting& setting, const ProfileFile& ini,
                                   const TSaverPaths& paths, TMyMusicSet* music)
    : QObject(window), setting_(setting), ini_(ini), paths_(paths), music_(music) {
  try {
    Screen = new TGlimmoscreen(window);
    Screen->setObjectName("Glimmoscreen");
    Screen->SetColor(0);
    Screen->SetAutoSize(false);
    Screen->SetAlign(alClient);
    Screen->SetBgMode(bmNone);
    Screen->SetCenter(true);
    Screen->SetStretch(false);
    Screen->SetStretchFine(false);
    Preview = preview;
    if (Preview) Screen->FPreviewLayout = true;
    ApplySettings();
    // The completion callback is set before the timer starts, so the first transition can already
    // restart it.
    Screen->OnComplete = [this] { TransitionComplete(); };
    Timer = new QTimer(this);
    Timer->setInterval(100);
    connect(Timer, &QTimer::timeout, this, [this] { TimerTick(); });
    Timer->start();
  } catch (...) {
    // The window stays, empty.
  }
}

TRunGlimmoscreen::~TRunGlimmoscreen() {
  if (Timer) Timer->stop();
  // Cleared so that a transition ending after destruction does not call back into this object.
  if (Screen) Screen->OnComplete = nullptr;
}

void TRunGlimmoscreen::ApplySettings() {
  const TSaverSetting& s = setting_;
  if (music_) music_->SetMediaPlayerMp3(s.MediaPlayerMp3);
  Screen->FImageSize = s.ImageSize;
  Screen->SetColor(static_cast<uint32_t>(s.BackgroundColor));
  if (s.EffectSpeed2 >= 1 && s.EffectSpeed2 <= 5) {
    Screen->SetStep(kSpeeds[s.EffectSpeed2 - 1].step);
    Screen->SetDelay(kSpeeds[s.EffectSpeed2 - 1].delay);
  }

  Screen->FCaptionPosition = s.Position;
  Screen->FCaptionX = s.X;
  Screen->FCaptionY = s.Y;
  QFont font(QString::fromStdString(s.FontName));
  // Point sizes at the 96 dots per inch the sizes were chosen for.
  font.setPixelSize(std::max(1, (s.FontSize * 96 + 36) / 72));
  font.setBold(s.FontBold);
  font.setItalic(s.FontItalic);
  font.setUnderline(s.FontUnderline);
  font.setStrikeOut(s.FontStrikeout);
  Screen->FCaptionFont = font;
  Screen->FCaptionColor = static_cast<uint32_t>(s.FontColor);

  Screen->FBackgroundKind = bkColour;
  // A background picture is used only outside the preview; a missing file or a failed decode keeps
  // the plain colour.
  if (!Preview && !s.Back_Mode_UseColor && FileExists(s.Back_Image_Filename)) {
    PictureDecoder decoder;
    decoder.colour = static_cast<uint32_t>(s.BackgroundColor);
    if (auto bg = decoder.DecodeFile(QString::fromStdString(s.Back_Image_Filename))) {
      Screen->FBackgroundPicture = std::move(*bg);
      Screen->FBackgroundKind = s.Back_Image_UseTiled ? bkTiledPicture : bkStretchedPicture;
    }
  }
  Screen->FTransparentMode = s.TransparentMode;
  Screen->FTransparentColor = static_cast<uint32_t>(s.TransparentModeColor);
}

void TRunGlimmoscreen::TimerTick() {
  // Stopped until the transition completes; TransitionComplete or the checks in StartTransition
  // start it again.
  Timer->stop();
  // Widened before multiplying and clamped, so a very long interval cannot overflow int and a
  // negative one becomes 0.
  const long long ms = std::clamp<long long>(static_cast<long long>(setting_.ImageInterval) * 1000, 0, INT_MAX);
  Timer->setInterval(static_cast<int>(ms));
  NextPicture();
  StartTransition();
}

void TRunGlimmoscreen::TransitionComplete() { Timer->start(); }

bool TRunGlimmoscreen::SplashDue() {
  return FirstRun && setting_.ShowSplash && ResolveListEntry(setting_.SplashImage, paths_);
}

void TRunGlimmoscreen::NextPicture() {
  try {
    if (SplashDue()) {
      Screen->FCaption.clear();
      std::string splash = setting_.SplashImage;
      // A "(Resource) " entry was found usable by the file after its prefix;
      // loading the prefixed name itself would leave the splash blank.
      if (splash.starts_with(kResourcePrefix)) splash.erase(0, kResourcePrefix.size());
      Screen->LoadPicture(splash);
    } else if (!setting_.Pictures.empty()) {
      const int count = static_cast<int>(setting_.Pictures.size());
      // The generator is reseeded before each random pick.
      if (setting_.RandomImage) RandomizeSaverRandom();
      CurrentIndex = NextPictureIndex(CurrentIndex, count, setting_.RandomImage, SaverRandom());
      // The splash branch leaves CurrentIndex and CurrentFile alone, so showing the splash does
      // not move through the list.
      CurrentFile = setting_.Pictures[CurrentIndex];
    }
    if (FileExists(CurrentFile)) {
      UpdateCaption();
      if (setting_.ImageEncrypt) {
        LoadScrambledPicture(CurrentFile);
      } else {
        Screen->LoadPicture(CurrentFile);
      }
    }
  } catch (...) {
    // The previous picture stays; its transition runs again.
  }
}

void TRunGlimmoscreen::StartTransition() {
  // With an empty list nothing is animated and the timer is not restarted, so no further ticks
  // arrive.
  if (setting_.Pictures.empty()) return;
  try {
    // A transition still running is stopped before the new style is set.
    if (Screen->Busy()) Screen->StopAnimation();
    if (SplashDue()) {
      // The splash is shown on a cleared control with style 0, not reversed.
      Screen->ClearImage();
      Screen->RepaintNow();
      Screen->SetStyle(0);
      Screen->SetReverse(false);
    } else {
      const TEffectSet set = EffectsFor(CurrentFile, ini_, setting_.UseEffects);
      const int style = ChooseEffect(set, SaverRandom());
      Screen->FRandomPosition = setting_.RandomPosition;
      Screen->SetStyle(style);
      if (setting_.ClearOldImage) {
        Screen->ClearImage();
        Screen->RepaintNow();
      }
    }
    Screen->Animate();
    // No picture to show yet (the first ones were unreadable): no transition
    // will complete, so the timer is restarted here or the show would stall.
    if (!Screen->Busy()) Timer->start();
  } catch (...) {
    Timer->start();
  }
  // Cleared after the first attempt even when it failed, so the splash is tried only once.
  FirstRun = false;
}

void TRunGlimmoscreen::UpdateCaption() {
  // Cleared first so that a hidden, empty or failed caption never keeps the previous picture's
  // text.
  Screen->FCaption.clear();
  try {
    if (setting_.ForceHide || setting_.Position == 0 || Preview) return;
    Screen->FCaption = CaptionFor(CurrentFile, ini_);
    if (!Screen->FCaption.empty()) Screen->update();
  } catch (...) {
    Screen->FCaption.clear();
  }
}

void TRunGlimmoscreen::LoadScrambledPicture(const std::string& file) {
  // Unscrambled in memory: no clear copy of the picture ever reaches a file.
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A read error other than reaching the end of the file drops the picture; the control keeps what
  // it shows.
  if (!in.good() && !in.eof()) return;
  ScramblePictureBytes(bytes);
  Screen->LoadPictureData(bytes, file);
}

}  // namespace glimmo
