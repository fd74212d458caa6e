// The refresh (FormActualize), zoom and the display toggles.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "common/rounding.h"
#include "designer/circuit/circuit_drawing.h"
#include "designer/circuit/status_texts.h"
#include "designer/ui/main_window.h"
#include "designer/ui/qt_canvas.h"

namespace corvane {
namespace {

constexpr double kMaxScale = 20;

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

void TSDIAppForm::FormActualize() {
  TCircuit& c = *Circuit;
  SetCommandEnabled("SelectAll1", c.Count() > 0);
  SetCommandEnabled("CopyTrack1", c.SelFirst != 0);
  SetCommandEnabled("CutTrack1", c.SelFirst != 0);
  SetCommandEnabled("PasteTrack1", ClipboardCircuit->Count() > 0 && c.SelFirst != 0);

  Image1->unsetCursor();
  QApplication::restoreOverrideCursor();
  InsertIconMode = false;
  MeasureMode = false;

  setWindowTitle(Q("SlotCorvane - " + c.Title));
  if (UpdateStockControl) UpdateStockControl();
  UpdateMinScale();
  PaintDrawing(true);
  PlaceHandleAndBand();
  UpdateStatusPanels();
  UpdateCommandStates();
}

void TSDIAppForm::UpdateMinScale() {
  MinScale = std::max(
      static_cast<int>(std::trunc(std::sqrt(WorkAreaLength / 2000.0 * WorkAreaWidth / 2000.0))) +
          1,
      3);
  if (MinScale > Circuit->Scale) {
    Circuit->Scale = MinScale;
    // The drawing reads the screen outlines, which follow the scale.
    for (TTrack& piece : Circuit->Pieces) piece.ComputeOutline(*Circuit);
  }
}

void TSDIAppForm::PaintDrawing(bool withMarkers) {
  const TRect size = WorkAreaPixels(*Circuit, WorkAreaWidth, WorkAreaLength);
  QImage picture(std::max(size.Width(), 1), std::max(size.Height(), 1), QImage::Format_RGB32);
  picture.fill(Qt::white);
  {
    QPainter painter(&picture);
    QtCanvas canvas(painter);
    const TCircuitPictures pictures{&TemplateBitmap, &AccessoryIcons};
    Circuit->Draw(canvas, false, WorkAreaWidth, WorkAreaLength, pictures);
    if (withMarkers) DrawCircuitMarkers(*Circuit, canvas);
  }
  Image1->SetPicture(std::move(picture));
  PlaceHandleAndBand();
}

void TSDIAppForm::PlaceHandleAndBand() {
  const QRect r = Image1->geometry();
  Image4->move(r.right() + 1 - Image4->width(), r.bottom() + 1 - Image4->height());
  if (!ResizingWorkArea) Shape1->setGeometry(r);
  QRect all = r;
  if (Image2->isVisible()) all |= Image2->geometry() | Image3->geometry();
  area_->resize(all.right() + 1, all.bottom() + 1);
  Shape1->raise();
  Image4->raise();
}

void TSDIAppForm::ShowClosedState() {
  if (Circuit) SetPanelText(1, Q(StatusClosedText(*Circuit, Language)));
}

void TSDIAppForm::UpdateStatusPanels() {
  SetPanelText(2, Q(StatusSizeText(*Circuit)));
  SetPanelText(3, Q(StatusLanesText(*Circuit)));
}

void TSDIAppForm::UpdateChicaneButtons() {
  const TCircuit& c = *Circuit;
  bool starting = false, straight = false, curved = false;
  int p = 0;
  for (int i = 1; i <= c.Count() && p == 0; ++i)
    if (c.Pieces[i].Selected) p = i;
  if (p > 0 && !c.Pieces[p].Replacing && !c.Pieces[p].IsNinco(c.LanePairs)) {
    auto isChicane = [](TTrackKind k) { return k >= tkStartingChicane && k <= tkCurvedChicane; };
    if (!isChicane(c.Pieces[p].Kind) || p == c.Count() || !isChicane(c.Pieces[p + 1].Kind)) {
      starting = true;
    } else {
      straight = true;
      curved = c.LanePairs == 1;
    }
  }
  SetCommandEnabled("ToolButton28", starting);
  SetCommandEnabled("ToolButton45", straight);
  SetCommandEnabled("ToolButton46", curved);
}

void TSDIAppForm::UpdateCommandStates() {
  const TCircuit& c = *Circuit;
  const int n = c.Count();
  static const char* const kPieceButtons[] = {
      "ToolButton22", "ToolButton24", "ToolButton25", "ToolButton26", "ToolButton27", "ToolButton28",
      "ToolButton45", "ToolButton29", "ToolButton30", "ToolButton31", "ToolButton32", "ToolButton46",
      "ToolButton34"};
  if (n >= kMaxPieces) {
    // Chicane Straight and Curved Chicane too: the chain takes no more pieces.
    for (const char* name : kPieceButtons) SetCommandEnabled(name, false);
    if (QAction* sep = ToolBar2->findChild<QAction*>("ToolButton21")) sep->setEnabled(false);
  } else {
    for (const char* name : {"ToolButton24", "ToolButton25", "ToolButton26", "ToolButton27",
                             "ToolButton29", "ToolButton30", "ToolButton31", "ToolButton32",
                             "ToolButton34"})
      SetCommandEnabled(name, true);
    UpdateChicaneButtons();
    const bool noStart = !c.ContainsKind(tkStartingStraight);
    SetCommandEnabled("ToolButton22", noStart);
    if (QAction* sep = ToolBar2->findChild<QAction*>("ToolButton21")) sep->setEnabled(noStart);
  }

  if (n > 0) {
    if (c.LanePairs > 1) {
      SetCommandEnabled("ToolButton32", false);
      SetCommandEnabled("ToolButton34", false);
    }
    if (c.LanePairs > 2) SetCommandEnabled("ToolButton31", false);
    if (c.LanePairs > 3) SetCommandEnabled("ToolButton30", false);
    SetCommandEnabled("ToolButton10", c.Scale != MinScale);
    SetCommandEnabled("ToolButton8", c.Scale != kMaxScale);
  } else {
    SetCommandEnabled("ToolButton34", false);
    PlaceEmptyCircuit();
  }

  SetCommandEnabled("Close1", n > 0);
  SetCommandEnabled("ToolButton6", n > 0);

  const bool singleRacingOk =
      n > 0 && ((c.LanePairs == 1 && n <= kTracksLimitWarning) || c.SingleRacing) &&
      c.Pieces[1].Width == kNincoWidth && c.Pieces[n].Width == kNincoWidth;
  SetCommandEnabled("ToolButton59", singleRacingOk);
  SetChecked("ToolButton59", c.SingleRacing);
  SetChecked("ToolButton5", c.ShowColorCode);
  SetChecked("ToolButton18", c.GridVisible);

  // Inside a chicane only chicane pieces and changeover tracks fit.
  if (buttons_["ToolButton45"]->isEnabled())
    for (const char* name : {"ToolButton24", "ToolButton25", "ToolButton26", "ToolButton29",
                             "ToolButton30", "ToolButton31", "ToolButton32", "ToolButton34",
                             "ToolButton22"})
      SetCommandEnabled(name, false);

  SetCommandEnabled("ToolButton42", !c.TemplateFile.empty());
  SetChecked("ToolButton42", !c.TemplateFile.empty() && c.ShowTemplate);
  SetChecked("Reglas1", c.ShowRulers);
}

void TSDIAppForm::PlaceEmptyCircuit() {
  TCircuit& c = *Circuit;
  if (c.Count() > 0) return;
  const double r = Image1->Ratio();
  const double viewW = ScrollBox1->viewport()->width() * r;
  const double viewH = ScrollBox1->viewport()->height() * r;
  const double scrollX = ScrollBox1->horizontalScrollBar()->value() * r;
  const double scrollY = ScrollBox1->verticalScrollBar()->value() * r;
  c.OriginX = std::trunc(((std::min(WorkAreaLength / c.Scale, viewW) / 2 + scrollX) * c.Scale) /
                         c.GridSize) *
              c.GridSize;
  c.OriginY = std::trunc(((std::min(WorkAreaWidth / c.Scale, viewH) / 2 + scrollY) * c.Scale) /
                         c.GridSize) *
              c.GridSize;
}

void TSDIAppForm::AfterZoom() {
  Circuit->Relink(false);
  Circuit->Modified = true;
  FormActualize();
  if (Circuit->ShowRulers) reDrawRuler();
}

void TSDIAppForm::ZoomIn() {
  TCircuit& c = *Circuit;
  if (MinScale >= c.Scale) return;
  c.Scale = std::max<double>(c.Scale - 1, MinScale);
  AfterZoom();
}

void TSDIAppForm::ZoomOut() {
  TCircuit& c = *Circuit;
  if (c.Scale >= kMaxScale) return;
  c.Scale = std::min(c.Scale + 1, kMaxScale);
  AfterZoom();
}

void TSDIAppForm::ToggleGrid() {
  Circuit->GridVisible = !Circuit->GridVisible;
  Circuit->Modified = true;
  FormActualize();
}

void TSDIAppForm::ToggleColorCode() {
  Circuit->ShowColorCode = !Circuit->ShowColorCode;
  Circuit->Modified = true;
  FormActualize();
}

void TSDIAppForm::ToggleTemplate() {
  Circuit->ShowTemplate = !Circuit->ShowTemplate;
  Circuit->Modified = true;
  FormActualize();
}

}  // namespace corvane
