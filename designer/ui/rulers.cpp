// Rulers along the top and left of the drawing, in metres, with markers
// that follow a drag.

#include <QAction>
#include <QPainter>
#include <QScrollArea>
#include <cmath>

#include "common/rounding.h"
#include "designer/ui/main_window.h"
#include "designer/ui/qt_canvas.h"

namespace corvane {
namespace {

// Thickness of each ruler band in pixels. It is also the amount the drawing is pushed in when
// rulers show, and the shift of the top ticks so that 0 mm lines up with the drawing's left edge.
constexpr int kRuler = 16;  // pixels
constexpr TColor kNavy = 0x800000;
constexpr TColor kRed = 0x0000FF;

// Turns a length in mm into pixels at scale mm per pixel, with halves rounded to even: at scale
// 10, 105 mm gives 10.5, which rounds to 10.
int Px(double mm, double scale) { return common::RoundHalfEvenInt(mm / scale); }

TFont LabelFont() { return {"MS Sans Serif", 8, 8, kNavy, false}; }

// Calls tick(p) for p = 0, step, 2 step, ... up to limit mm.
template <typename Tick>
void EveryStep(int step, double limit, Tick tick) {
  // The limit itself is included, so with step 100 and a limit of 2000 the ticks fall at 0, 100,
  // ..., 2000.
  for (int p = 0; p <= limit; p += step) tick(p);
}

QImage NewRuler(int width, int height) {
  // A QImage with a zero side is null, and clamping to 1 keeps painting on it legal when the
  // scroll box has collapsed.
  QImage ruler(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
  ruler.fill(Qt::white);
  return ruler;
}

}  // namespace

void TSDIAppForm::reDrawRuler() {
  const double s = Circuit->Scale;
  const double r = Image1->Ratio();
  const int drawingW = Image1->Picture().width(), drawingH = Image1->Picture().height();
  const int boxW = static_cast<int>(ScrollBox1->width() * r);
  const int boxH = static_cast<int>(ScrollBox1->height() * r);

  // The top ruler spans the whole drawing when the drawing is wider than the box plus 4; otherwise
  // it is the box width less 4. With a box of 800, a drawing of 1000 gives 1000 and a drawing of
  // 700 gives 796.
  const int width = boxW + 4 < drawingW ? drawingW : boxW - 4;
  QImage top = NewRuler(width, kRuler);
  {
    QPainter painter(&top);
    QtCanvas cv(painter);
    cv.SetPen({kClBlack, 1, psSolid, pmCopy});
    cv.Line({0, 15}, {width - 1, 15});
    // The ruler length in mm (pixels times mm per pixel), so ticks stop at the ruler's end.
    const double limit = common::RoundHalfEven(width * s);
    // The 100 mm ticks run from y 11 to 14 and the 500 mm ticks from y 6 to 14; both stand on the
    // baseline at y 15.
    EveryStep(100, limit, [&](int p) { cv.Line({Px(p, s) + kRuler, 11}, {Px(p, s) + kRuler, 14}); });
    EveryStep(500, limit, [&](int p) { cv.Line({Px(p, s) + kRuler, 6}, {Px(p, s) + kRuler, 14}); });
    cv.SetFont(LabelFont());
    cv.SetFillNone();
    // Each label marks a whole metre and is centred on its tick by subtracting half its text
    // width.
    EveryStep(1000, limit, [&](int p) {
      const std::string label = std::to_string(p / 1000);
      cv.TextOut({common::RoundHalfEvenInt(p / s - cv.TextWidth(label) / 2.0) + kRuler, 1}, label);
    });
  }
  Image2->SetPicture(top);

  // Same choice as for the top ruler, except that the fallback takes 20 off the box height.
  const int height = boxH + 4 < drawingH ? drawingH : boxH - 20;
  QImage left = NewRuler(kRuler, height);
  {
    QPainter painter(&left);
    QtCanvas cv(painter);
    cv.SetPen({kClBlack, 1, psSolid, pmCopy});
    cv.Line({15, 0}, {15, height - 1});
    const double limit = common::RoundHalfEven(height * s);
    EveryStep(100, limit, [&](int p) { cv.Line({11, Px(p, s)}, {14, Px(p, s)}); });
    EveryStep(500, limit, [&](int p) { cv.Line({6, Px(p, s)}, {14, Px(p, s)}); });
    cv.SetFont(LabelFont());
    cv.SetFillNone();
    EveryStep(1000, limit, [&](int p) {
      const std::string label = std::to_string(p / 1000);
      // Left labels are centred about x 8 in the 16-pixel band and raised 6 pixels from their
      // tick.
      cv.TextOut({static_cast<int>(std::floor(8 - cv.TextWidth(label) / 2.0)),
                  common::RoundHalfEvenInt(p / s - 6)},
                 label);
    });
  }
  Image3->SetPicture(left);
  // At -17 both markers lie outside the pictures (the top one at -17 + 16 = -1), so the first
  // erase stroke in DrawRulerMarkers leaves no stray line.
  RulerMarkX = RulerMarkY = -17;
  PlaceHandleAndBand();
}

void TSDIAppForm::PlaceDrawing() {
  const double r = Image1->Ratio();
  // The ruler band is converted through Image1's ratio into the drawing's own pixels; with rulers
  // hidden the drawing sits at the origin.
  const int offset = Circuit->ShowRulers ? static_cast<int>(std::lround(kRuler / r)) : 0;
  Image1->move(offset, offset);
  Image2->move(0, 0);
  // The left ruler always starts below the top band, whether or not the rulers are shown.
  Image3->move(0, static_cast<int>(std::lround(kRuler / r)));
  PlaceHandleAndBand();
}

void TSDIAppForm::ShowRuler() {
  Image2->show();
  Image3->show();
  reDrawRuler();
  SetChecked("Reglas1", true);
  PlaceDrawing();
}

void TSDIAppForm::HideRuler() {
  Image2->hide();
  Image3->hide();
  SetChecked("Reglas1", false);
  PlaceDrawing();
}

// The flag is flipped before ShowRuler or HideRuler because PlaceDrawing reads it to work out the
// offset.
void TSDIAppForm::ToggleRulers() {
  const bool shown = Circuit->ShowRulers;
  Circuit->ShowRulers = !shown;
  if (shown)
    HideRuler();
  else
    ShowRuler();
}

void TSDIAppForm::DrawRulerMarkers(int x, int y) {
  auto mark = [](TImage* ruler, TPoint a, TPoint b, TPoint c, TPoint d) {
    QImage& picture = ruler->Picture();
    const double ratio = picture.devicePixelRatio();
    // The pixel ratio is set to 1 while painting so that marker coordinates land one to one on
    // picture pixels; it is then restored, and PictureChanged tells the label to repaint.
    picture.setDevicePixelRatio(1);
    {
      QPainter painter(&picture);
      QtCanvas cv(painter);
      // Drawing a pmNotXor line twice restores the original pixels, which is how the old marker is
      // erased without redrawing the ruler.
      cv.SetPen({kRed, 1, psSolid, pmNotXor});
      cv.Line(a, b);  // the old marker, drawn again, goes away
      cv.Line(c, d);
    }
    picture.setDevicePixelRatio(ratio);
    ruler->PictureChanged();
  };
  mark(Image2, {RulerMarkX + kRuler, 1}, {RulerMarkX + kRuler, 14}, {x + kRuler, 1},
       {x + kRuler, 14});
  mark(Image3, {1, RulerMarkY}, {15, RulerMarkY}, {1, y}, {15, y});
  // Kept so that the next call can erase these markers.
  RulerMarkX = x;
  RulerMarkY = y;
}

}  // namespace corvane
