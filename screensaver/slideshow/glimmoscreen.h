#pragma once
// TGlimmoscreen: the picture control of the slide show. It holds one
// picture and moves from what is on screen to it in frames drawn by one of
// the transition effects, paced by TAnimateThread or by a loop on the main
// thread. It composes itself in a back buffer and repaints only the part of
// each frame that changed.

#include <QFont>
#include <QRegion>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "screensaver/platform/bitmap24.h"
#include "screensaver/slideshow/animate_thread.h"
#include "screensaver/slideshow/frame.h"

namespace glimmo {

enum TBackgroundMode : uint8_t { bmNone = 0, bmTiled = 1, bmStretched = 2, bmCentered = 3 };
enum TAlign : uint8_t { alNone = 0, alClient = 1 };

// Sender-less events; Picture is the new image, Screen the frame bitmap.
using TCustomDrawEvent = std::function<void(const Bitmap24& picture, Bitmap24& screen)>;
using TNotifyEvent = std::function<void()>;

class TCustomGlimmoscreen : public QWidget {
  Q_OBJECT

 public:
  explicit TCustomGlimmoscreen(QWidget* parent = nullptr);
  ~TCustomGlimmoscreen() override;

  // The picture to animate to; an empty bitmap means none.
  const Bitmap24& Picture() const { return picture_; }
  void SetPicture(const Bitmap24& picture);
  const Bitmap24& BgPicture() const { return bgPicture_; }
  void SetBgPicture(const Bitmap24& picture);
  TBackgroundMode BgMode() const { return bgMode_; }
  void SetBgMode(TBackgroundMode mode);
  bool Center() const { return center_; }
  void SetCenter(bool v);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool v);
  bool StretchFine() const { return stretchFine_; }
  void SetStretchFine(bool v);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v) { autoSize_ = v; }
  TAlign Align() const { return align_; }
  // alClient keeps the control covering its parent's client area.
  void SetAlign(TAlign align);
  int Style() const { return style_; }
  void SetStyle(int style) { style_ = std::clamp(style, 0, 150); }
  int Step() const { return step_; }
  // 0 stores 1, more than 100 stores 100.
  void SetStep(int step) { step_ = std::clamp(step, 1, 100); }
  int Delay() const { return delay_; }
  void SetDelay(int ms) { delay_ = std::clamp(ms, 0, 65535); }
  bool Reverse() const { return reverse_; }
  void SetReverse(bool v) { reverse_ = v; }
  bool Manual() const { return manual_; }
  void SetManual(bool v);
  bool Threaded() const { return threaded_; }
  void SetThreaded(bool v) { threaded_ = v; }
  QThread::Priority ThreadPriority() const { return threadPriority_; }
  void SetThreadPriority(QThread::Priority p) { threadPriority_ = p; }
  // Windows colour 0x00BBGGRR.
  uint32_t Color() const { return color_; }
  void SetColor(uint32_t c);

  int Progress() const { return progress_; }
  bool Busy() const { return busy_; }
  const Bitmap24& FrameBitmap() const { return frame_.frame; }
  // The last composed screen.
  const Bitmap24& BackBuffer() const { return backBuffer_; }
  QRect PictureRect() const;

  void Animate();
  void StopAnimation();
  void ClearImage();
  void SetProgress(int value);
  // Loads and prepares a picture file; errors leave the control as it was.
  void LoadPicture(const std::string& file);
  // The same from a file's bytes; `fileName` gives the type by its extension.
  void LoadPictureData(const std::string& bytes, const std::string& fileName);
  void InvalidatePictureRect(const Rect& r);
  // Composes the back buffer now and repaints.
  void RepaintNow();

  // Fields of the picture preparation, set by the slide-show driver.
  int FImageSize = 0;
  std::string FCaption;
  QFont FCaptionFont;
  uint32_t FCaptionColor = 0xFFFFFF;
  int FCaptionPosition = 0;
  int FCaptionX = 10;
  int FCaptionY = 10;
  bool FRandomPosition = false;
  int FBackgroundKind = 0;
  Bitmap24 FBackgroundPicture;
  Bitmap24 FPreviousPicture;
  Rect FPictureArea;
  bool FPreviewLayout = false;
  bool FTransparentMode = false;
  uint32_t FTransparentColor = 0;

  TNotifyEvent OnChange;
  TNotifyEvent OnProgress;
  TNotifyEvent OnComplete;
  TCustomDrawEvent OnCustomDraw;
  TCustomDrawEvent OnBeforeNewFrame;
  TCustomDrawEvent OnAfterNewFrame;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;
  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  // Position in the control; the event still goes on to the parent.
  std::function<void(int x, int y)> OnMouseDown;
  std::function<void(int x, int y)> OnMouseMove;
  std::function<void(int x, int y)> OnMouseUp;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Prepare();
  void RunPacing();
  void RunLoop();
  void AnimationDone();
  // One paced frame on the main thread.
  TFrameAnswer NextFrame();
  bool AtEnd() const { return reverse_ ? progress_ == 0 : progress_ >= 100; }
  int NextProgress() const;
  // Posted by the worker by name, so that Qt makes the event itself.
  Q_INVOKABLE void ServeFrameRequest();
  void RetireThread();
  void ThreadEnded(quint64 generation);
  void DrawFrame();
  // Paints what the frame invalidated, at once.
  void RepaintFrame();
  void Compose();
  void UpdatePictureRect();
  Rect TargetRect() const;
  void Changed();
  bool ShouldRepaint() const { return !painting_ && !destroying_; }

  Bitmap24 picture_;
  Bitmap24 bgPicture_;
  TBackgroundMode bgMode_ = bmTiled;
  bool center_ = false;
  bool stretch_ = false;
  bool stretchFine_ = false;
  bool autoSize_ = true;
  TAlign align_ = alNone;
  int style_ = 101;
  int step_ = 4;
  int delay_ = 30;
  bool reverse_ = false;
  bool manual_ = false;
  bool threaded_ = true;
  QThread::Priority threadPriority_ = QThread::NormalPriority;
  uint32_t color_ = 0xF0F0F0;

  int progress_ = 0;
  bool busy_ = false;
  bool stopping_ = false;
  bool painting_ = false;
  bool destroying_ = false;
  bool looping_ = false;
  Bitmap24 backBuffer_;
  QRegion frameDirty_;  // invalidated by the frame being drawn
  // The frame bitmap, and the old and new images during a transition.
  FrameState frame_;
  Rect pictureRect_;
  std::unique_ptr<TAnimateThread> thread_;
  quint64 threadGeneration_ = 0;
  quint64 transition_ = 0;  // counts Animate calls; a main-thread loop serves one
};

// The published form of the control.
class TGlimmoscreen : public TCustomGlimmoscreen {
 public:
  using TCustomGlimmoscreen::TCustomGlimmoscreen;
};

}  // namespace glimmo
