// The mouse on the drawing and on the piece buttons: selecting, reversing,
// inserting, fixing, flipping, accessory icons, measuring and resizing the
// work area.

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <map>

#include "common/rounding.h"
#include "designer/circuit/circuit_drawing.h"
#include "designer/ui/circuit_reversal.h"
#include "designer/ui/main_window.h"
#include "designer/ui/qt_canvas.h"
#include "designer/ui/texts.h"
#include "designer/ui/toolbar_icons.h"
#include "designer/ui/user_prompts.h"

namespace corvane {
namespace {

constexpr int kIcon = kAccessoryIconSize;

QString Cm(double mm) { return QString::number(common::RoundHalfEven(mm / 10)); }

int World(int pixel, double scale) { return common::RoundHalfEvenInt(pixel * scale); }

int Pixel(double mm, double scale) { return common::RoundHalfEvenInt(mm / scale); }

// Draws on a picture in its own (device) pixels whatever its pixel ratio.
template <typename Paint>
void EditPicture(QImage& picture, Paint paint) {
  const double ratio = picture.devicePixelRatio();
  picture.setDevicePixelRatio(1);
  {
    QPainter painter(&picture);
    paint(painter);
  }
  picture.setDevicePixelRatio(ratio);
}

const std::map<std::string, TTrackKind>& CurveKinds() {
  static const std::map<std::string, TTrackKind> kinds = {
      {"ToolButton29", tkInnerCurve},      {"ToolButton30", tkStandardCurve},
      {"ToolButton31", tkOuterCurve},      {"ToolButton32", tkSuperOuterCurve},
      {"ToolButton46", tkCurvedChicane}};
  return kinds;
}

bool IsChicaneOrAdaptation(TTrackKind k) {
  return k == tkAdaptationChicane || k == tkStartingChicane || k == tkStraightChicane ||
         k == tkCurvedChicane;
}

}  // namespace

int TSDIAppForm::SelectedIcon() const {
  for (int i = 1; i <= kIconCount; ++i)
    if (Circuit->Icons[i].Kind != 0 && Circuit->Icons[i].Selected) return i;
  return 0;
}

void TSDIAppForm::Image1MouseDown(const TMouseInfo& m) {
  TCircuit& c = *Circuit;
  if (m.Button == Qt::RightButton) {
    MeasureMode = true;
    DragStartX = MeasureEndX = m.X;
    DragStartY = MeasureEndY = m.Y;
    Image1->setCursor(Qt::CrossCursor);
    Image1->BeginDrag(m);
    return;
  }
  if (m.Button != Qt::LeftButton) return;
  buttons_["ToolButton23"]->setDown(false);

  IconDragBitmap = QImage();
  bool picked = false;
  const bool placing = InsertIconMode;
  if (placing) {
    c.Modified = true;
    KeepCircuit(c, UndoCircuit);
    int slot = 0;
    for (int i = 1; i <= kIconCount && slot == 0; ++i)
      if (c.Icons[i].Kind == 0) slot = i;
    if (slot > 0) {
      for (TCircuitIcon& icon : c.Icons) icon.Selected = false;
      c.Icons[slot].Kind = AccessoryKindOfImage(toolButton23Image_);
      c.Icons[slot].X = (m.X - kIcon / 2) * c.Scale;
      c.Icons[slot].Y = (m.Y - kIcon / 2) * c.Scale;
    }
  } else {
    for (TCircuitIcon& icon : c.Icons)
      if (icon.Kind != 0) icon.Selected = false;
    picked = PickIcon(m);
    if (!picked) {
      if (!m.Shift || c.Count() == 0)
        PlainClick(m);
      else
        RangeClick(m);
    }
  }
  if (!placing && !picked && c.SelFirst == 0)
    SetPanelText(0, "x = " + Cm(m.X * c.Scale) + " cm; y = " + Cm(m.Y * c.Scale) + " cm");
  FormActualize();
  if (picked) {
    SaveIconBackground(SelectedIcon());
    Image1->setCursor(Qt::DragMoveCursor);
    Image1->BeginDrag(m);
  }
}

bool TSDIAppForm::PickIcon(const TMouseInfo& m) {
  TCircuit& c = *Circuit;
  for (int i = kIconCount; i >= 1; --i) {
    TCircuitIcon& icon = c.Icons[i];
    if (icon.Kind == 0) continue;
    const double left = icon.X / c.Scale, top = icon.Y / c.Scale;
    if (m.X >= left && m.X <= left + kIcon && m.Y >= top && m.Y <= top + kIcon) {
      icon.Selected = true;
      for (TTrack& t : c.Pieces) t.Selected = t.Replacing = false;
      DragStartX = m.X;
      DragStartY = m.Y;
      return true;
    }
  }
  return false;
}

void TSDIAppForm::ShowBorderButtons(int k) {
  const TCircuit& c = *Circuit;
  buttons_["ToolButton39"]->setChecked(k > 0 ? c.Pieces[k].OuterBorder : c.DefaultOuterBorder);
  buttons_["ToolButton38"]->setChecked(k > 0 ? c.Pieces[k].InnerBorder : c.DefaultInnerBorder);
}

void TSDIAppForm::PlainClick(const TMouseInfo& m) {
  TCircuit& c = *Circuit;
  int i = 0;
  for (int j = 1; j <= c.Count() && i == 0; ++j)
    if (c.Pieces[j].Selected) i = j;
  const int k = c.PieceAt(World(m.X, c.Scale), World(m.Y, c.Scale));
  c.SelFirst = c.SelLast = k;
  if (i > 0 && k != i) c.Pieces[i].Replacing = false;
  if (i == 0 || k != i) ShowBorderButtons(k);
  if (i > 0 && k == i) {
    TTrack& piece = c.Pieces[k];
    if (!piece.Replacing && !IsChicaneOrAdaptation(piece.Kind)) {
      piece.Replacing = true;
    } else {
      piece.Replacing = false;
      corvane::ReverseCircuit(c, true);
    }
  }
}

void TSDIAppForm::WidenForChicanes(TTrackKind kind) {
  TCircuit& c = *Circuit;
  int count = 0;
  for (int i = c.SelFirst; i <= c.SelLast && i <= c.Count(); ++i)
    if (c.Pieces[i].Kind == kind) ++count;
  if (count % 2 == 0) return;
  for (int j = c.SelFirst - 1; j >= 1; --j)
    if (c.Pieces[j].Kind == kind) {
      c.SelFirst = j;
      return;
    }
  for (int j = c.SelLast + 1; j <= c.Count(); ++j)
    if (c.Pieces[j].Kind == kind) {
      c.SelLast = j;
      return;
    }
}

void TSDIAppForm::RangeClick(const TMouseInfo& m) {
  TCircuit& c = *Circuit;
  for (TTrack& t : c.Pieces) t.Selected = t.Replacing = false;
  const int k = c.PieceAt(World(m.X, c.Scale), World(m.Y, c.Scale));
  if (k == 0) {
    c.SelFirst = c.SelLast = 0;
  } else if (k == c.SelLast) {
    c.SelLast = k - 1;
    c.Pieces[k].Selected = false;
  } else if (k == c.SelFirst) {
    c.SelFirst = k + 1;
    c.Pieces[k].Selected = false;
  } else if (k > c.SelLast) {
    c.SelLast = k;
    // Nothing was selected: the range starts here, never at piece 0.
    if (c.SelFirst == 0) c.SelFirst = k;
  } else if (k < c.SelFirst) {
    c.SelFirst = k;
  }
  // A range shrunk to nothing selects nothing, rather than indexes past it.
  if (c.SelFirst > c.SelLast) c.SelFirst = c.SelLast = 0;
  if (c.SelFirst > 0) {
    WidenForChicanes(tkStartingChicane);
    WidenForChicanes(tkAdaptationChicane);
    for (int i = c.SelFirst; i <= c.SelLast && i <= c.Count(); ++i) {
      c.Pieces[i].Selected = true;
      c.Pieces[i].Replacing = false;
    }
  }
}

void TSDIAppForm::Image1MouseMove(const TMouseInfo& m) {
  const double s = Circuit->Scale;
  SetPanelText(0, "x = " + Cm(m.X * s) + " cm; y = " + Cm(m.Y * s) + " cm");
}

void TSDIAppForm::InvertMeasureLine() {
  // A line from the start to itself was never drawn, so it is not erased.
  if (MeasureEndX == DragStartX && MeasureEndY == DragStartY) return;
  EditPicture(Image1->Picture(), [this](QPainter& painter) {
    QtCanvas canvas(painter);
    canvas.SetPen({kClBlack, 1, psSolid, pmNot});
    canvas.Line({DragStartX, DragStartY}, {MeasureEndX, MeasureEndY});
  });
  Image1->PictureChanged();
}

void TSDIAppForm::SaveIconBackground(int index) {
  if (index == 0) return;
  TCircuit& c = *Circuit;
  const TCircuitIcon& icon = c.Icons[index];
  const QRect area(Pixel(icon.X, c.Scale), Pixel(icon.Y, c.Scale), kIcon, kIcon);
  if (IconDragBitmap.isNull()) {
    // First save: the drawing as it would be without this icon.
    const int kind = c.Icons[index].Kind;
    c.Icons[index].Kind = 0;
    const QImage before = Image1->Picture();
    PaintDrawing(true);
    IconDragBitmap = Image1->Picture().copy(area);
    IconDragBitmap.setDevicePixelRatio(1);
    c.Icons[index].Kind = kind;
    Image1->SetPicture(before);
    PlaceHandleAndBand();
    return;
  }
  QImage& picture = Image1->Picture();
  const double ratio = picture.devicePixelRatio();
  picture.setDevicePixelRatio(1);
  IconDragBitmap = picture.copy(area);
  picture.setDevicePixelRatio(ratio);
  const QImage highlighted = ToQImage(AccessoryIcons[icon.Kind + kAccessoryKindCount]);
  EditPicture(picture, [&](QPainter& p) { p.drawImage(area.topLeft(), highlighted); });
  Image1->PictureChanged();
}

void TSDIAppForm::RestoreIconBackground(int index) {
  const TCircuitIcon& icon = Circuit->Icons[index];
  const QPoint at(Pixel(icon.X, Circuit->Scale), Pixel(icon.Y, Circuit->Scale));
  EditPicture(Image1->Picture(), [&](QPainter& p) { p.drawImage(at, IconDragBitmap); });
}

void TSDIAppForm::MoveIconTo(int index, const TMouseInfo& m) {
  TCircuit& c = *Circuit;
  TCircuitIcon& icon = c.Icons[index];
  icon.X = std::clamp(icon.X + (m.X - DragStartX) * c.Scale, 0.0,
                      std::max(0.0, WorkAreaLength - kIcon * c.Scale));
  icon.Y = std::clamp(icon.Y + (m.Y - DragStartY) * c.Scale, 0.0,
                      std::max(0.0, WorkAreaWidth - kIcon * c.Scale));
}

void TSDIAppForm::Image1DragOver(const TMouseInfo& m) {
  // Icons follow the pointer even off the drawing, held at the work area's
  // edges; the measure and the ruler markers only go where the drawing is.
  if (MeasureMode) {
    if (m.Over && (std::abs(m.X - MeasureEndX) >= 2 || std::abs(m.Y - MeasureEndY) >= 2)) {
      InvertMeasureLine();
      MeasureEndX = m.X;
      MeasureEndY = m.Y;
      InvertMeasureLine();
      const double dx = m.X - DragStartX, dy = m.Y - DragStartY;
      SetPanelText(0, QString::fromStdString(Text(Language, 7)) + " " +
                          Cm(std::sqrt(dx * dx + dy * dy) * Circuit->Scale) + " cm");
    }
  } else if (const int index = SelectedIcon(); index > 0 && !IconDragBitmap.isNull()) {
    if (m.X != DragStartX || m.Y != DragStartY) {
      RestoreIconBackground(index);
      MoveIconTo(index, m);
      DragStartX = m.X;
      DragStartY = m.Y;
      SaveIconBackground(index);
    }
  }
  if (Circuit->ShowRulers && m.Over) DrawRulerMarkers(m.X, m.Y);
}

void TSDIAppForm::Image1EndDrag(const TMouseInfo&) {
  if (MeasureMode) {
    InvertMeasureLine();
    MeasureEndX = DragStartX;
    MeasureEndY = DragStartY;
    Image1->unsetCursor();
  } else if (!IconDragBitmap.isNull()) {
    IconDragBitmap = QImage();
    FormActualize();
  }
}

void TSDIAppForm::Image1MouseUp(const TMouseInfo& m) {
  const int index = SelectedIcon();
  if (index == 0 || IconDragBitmap.isNull()) return;
  if (std::abs(m.X - DragStartX) > 4 || std::abs(m.Y - DragStartY) > 4) {
    MoveIconTo(index, m);
    Circuit->Icons[index].Selected = false;
    IconDragBitmap = QImage();
    FormActualize();
  }
}

void TSDIAppForm::Image4MouseDown(const TMouseInfo& m) {
  if (m.Button != Qt::LeftButton) return;
  ResizingWorkArea = true;
  resizePress_ = {m.X, m.Y};
  Shape1->SetPenVisible(true);
}

void TSDIAppForm::Image4MouseMove(const TMouseInfo& m) {
  if (!ResizingWorkArea) return;
  const double s = Circuit->Scale;
  auto limited = [s](int pixels) {
    if (pixels * s < 1000) return Pixel(1000, s);
    if (pixels * s > 12000) return Pixel(12000, s);
    return pixels;
  };
  const int w = limited(Image1->Picture().width() + m.X - resizePress_.x());
  const int h = limited(Image1->Picture().height() + m.Y - resizePress_.y());
  const double r = Image1->Ratio();
  Shape1->resize(static_cast<int>(std::ceil(w / r)), static_cast<int>(std::ceil(h / r)));
  area_->resize(std::max(area_->width(), Shape1->geometry().right() + 1),
                std::max(area_->height(), Shape1->geometry().bottom() + 1));
  SetPanelText(0, Cm(w * s) + " cm x " + Cm(h * s) + " cm");
}

void TSDIAppForm::Image4MouseUp(const TMouseInfo& m) {
  if (!ResizingWorkArea) return;
  SetPanelText(0, {});
  ResizingWorkArea = false;
  Shape1->SetPenVisible(false);
  KeepCircuit(*Circuit, UndoCircuit);
  const double s = Circuit->Scale;
  WorkAreaLength = std::clamp(WorkAreaLength + World(m.X - resizePress_.x(), s), 1000, 12000);
  WorkAreaWidth = std::clamp(WorkAreaWidth + World(m.Y - resizePress_.y(), s), 1000, 12000);
  FormActualize();
}

void TSDIAppForm::InsertKinds(std::initializer_list<std::pair<TTrackKind, uint8_t>> pieces) {
  TCircuit& c = *Circuit;
  if (!c.CanInsert(WorkAreaLength, WorkAreaWidth)) return;
  // A pair of chicane pieces goes in whole or not at all.
  if (pieces.size() > 1 && !c.HasRoomFor(static_cast<int>(pieces.size()))) return;
  KeepCircuit(c, UndoCircuit);
  for (const auto& [kind, orientation] : pieces) {
    const TEditResult r = c.InsertPiece(kind, orientation);
    if (!r) {
      if (r.MessageText >= 0)
        prompts_.Message(Text(Language, r.MessageCaption >= 0 ? r.MessageCaption : 105),
                         Text(Language, r.MessageText));
      break;  // the second piece of a pair would only repeat the refusal
    }
  }
  c.Modified = true;
  FormActualize();
}

void TSDIAppForm::InsertButton(const std::string& button) {
  if (button == "ToolButton22") InsertKinds({{tkStartingStraight, 1}});
  if (button == "ToolButton24") InsertKinds({{tkStandardStraight, 1}});
  if (button == "ToolButton25") InsertKinds({{tkHalfStraight, 1}});
  if (button == "ToolButton26") InsertKinds({{tkQuarterStraight, 1}});
  if (button == "ToolButton27") InsertKinds({{tkChangeover, 1}});
  if (button == "ToolButton28") InsertKinds({{tkStartingChicane, 0}, {tkStartingChicane, 1}});
  if (button == "ToolButton45") InsertKinds({{tkStraightChicane, 0}});
  if (button == "ToolButton34") InsertKinds({{tkAdaptationChicane, 1}, {tkAdaptationChicane, 1}});
}

bool TSDIAppForm::CurveButtonEvent(QToolButton* button, QEvent* e) {
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      auto* me = static_cast<QMouseEvent*>(e);
      pressedCurve_ = button;
      pressedCurveButton_ = me->button();
      button->setDown(true);
      return true;
    }
    case QEvent::MouseMove: {
      auto* me = static_cast<QMouseEvent*>(e);
      if (pressedCurve_ == button && !button->rect().contains(me->position().toPoint()))
        button->setDown(false);
      return true;
    }
    case QEvent::MouseButtonRelease: {
      if (pressedCurve_ != button) return true;
      auto* me = static_cast<QMouseEvent*>(e);
      const bool over = button->rect().contains(me->position().toPoint());
      const Qt::MouseButton which = pressedCurveButton_;
      pressedCurve_ = nullptr;
      button->setDown(false);
      if (over && button->isEnabled())
        InsertKinds({{CurveKinds().at(button->objectName().toStdString()),
                      static_cast<uint8_t>(which == Qt::RightButton ? 0 : 1)}});
      return true;
    }
    default:
      return false;
  }
}

void TSDIAppForm::Fix() {
  TCircuit& c = *Circuit;
  int p = 0;
  for (int i = 1; i <= c.Count() && p == 0; ++i)
    if (c.Pieces[i].Selected) p = i;
  if (p == 0) return;
  const bool fixed = !c.Pieces[p].Fixed;
  for (TTrack& t : c.Pieces) t.Fixed = false;
  c.Pieces[p].Fixed = fixed;
  c.Modified = true;
  FormActualize();
}

void TSDIAppForm::FlipOrientation() {
  TCircuit& c = *Circuit;
  if (c.SelFirst == 0) return;
  KeepCircuit(c, UndoCircuit);
  for (int i = c.SelFirst; i <= c.SelLast && i <= c.Count(); ++i)
    if (c.Pieces[i].Kind != tkStartingChicane)
      c.Pieces[i].Orientation = c.Pieces[i].Orientation == 0 ? 1 : 0;
  c.Relink(true);
  c.Modified = true;
  FormActualize();
}

void TSDIAppForm::ChooseAccessory(int image) {
  toolButton23Image_ = image;
  buttons_["ToolButton23"]->setIcon(ImageListIcon(image));
  ChooseIconMode();
}

void TSDIAppForm::ChooseIconMode() {
  TCircuit& c = *Circuit;
  for (TCircuitIcon& icon : c.Icons) icon.Selected = false;
  for (TTrack& t : c.Pieces) t.Selected = t.Replacing = false;
  FormActualize();
  Image1->setCursor(Qt::CrossCursor);
  InsertIconMode = true;
}

}  // namespace corvane
