// Borders, crash barriers and surfaces of the selected pieces.

#include <QMenu>
#include <QToolButton>

#include "designer/ui/auto_borders.h"
#include "designer/ui/edit_commands.h"
#include "designer/ui/main_window.h"
#include "designer/ui/toolbar_icons.h"

namespace corvane {
namespace {

// Message text numbers used when the automatic-border commands find no suitable piece.
constexpr int kTextSelectBorderedCurve = 127;
constexpr int kTextSelectCurve = 209;

// One side of a piece's borders.
struct TSide {
  // References into one side's three flags of a track, so the same code can edit either side. A
  // TSide must not outlive its track.
  bool& Full;
  bool& EndHalf;
  bool& StartHalf;
};

TSide SideOf(TTrack& t, bool outer) {
  if (outer) return {t.OuterBorder, t.OuterHalfBorderEnd, t.OuterHalfBorderStart};
  return {t.InnerBorder, t.InnerHalfBorderEnd, t.InnerHalfBorderStart};
}

void ClearSide(TTrack& t, bool outer) {
  TSide s = SideOf(t, outer);
  s.Full = s.EndHalf = s.StartHalf = false;
}

// none -> full -> end half -> start half -> none
void StepHalfBorders(TSide s) {
  if (s.Full) {
    s.Full = false;
    s.EndHalf = true;
    s.StartHalf = false;
  } else if (s.EndHalf) {
    s.EndHalf = false;
    s.StartHalf = true;
  } else if (s.StartHalf) {
    s.StartHalf = false;
  } else {
    s.Full = true;
  }
}

// The kinds whose sides can carry start and end half borders.
bool HasHalfBorders(TTrackKind k) {
  return k == tkStandardStraight || k == tkChangeover || k == tkStartingChicane ||
         k == tkStraightChicane;
}

// An image number not listed here gives sfAsphalt.
TSurface SurfaceOfImage(int image) {
  switch (image) {
    case 72: return sfSnow;
    case 69: return sfEarth;
    case 71: return sfWater;
    default: return sfAsphalt;
  }
}

}  // namespace

void TEditCommands::Border(bool outer) {
  TCircuit& c = *form_.Circuit;
  QToolButton* button = Widget<QToolButton>(outer ? "ToolButton39" : "ToolButton38");
  // A click has already flipped the checkable button; where the command
  // changes no flag the button must still show one it stands for.
  if (c.Count() == 0) {
    button->setChecked(outer ? c.DefaultOuterBorder : c.DefaultInnerBorder);
    return;
  }
  // A range leaves adaptation chicanes out on both sides; a single piece is
  // passed by only for the outer side.
  auto skippedInRange = [outer](TTrackKind k) {
    return k == tkAdaptationChicane || (outer && k == tkStartingStraight);
  };
  auto skippedAlone = [outer](TTrackKind k) {
    return outer && (k == tkAdaptationChicane || k == tkStartingStraight);
  };
  // The piece a single click works on, as the drawing shows its flags.
  auto takenPiece = [&] {
    for (int i = 1; i <= c.Count(); ++i)
      if (c.Pieces[i].Selected && !skippedAlone(c.Pieces[i].Kind)) return i;
    return 0;
  };
  // A range gets full borders on every piece not skipped, and any half flags are cleared. The loop
  // also stops at Count if SelLast is past it.
  if (c.SelFirst < c.SelLast) {
    Keep();
    for (int i = c.SelFirst; i <= c.SelLast && i <= c.Count(); ++i) {
      if (skippedInRange(c.Pieces[i].Kind)) continue;
      TSide s = SideOf(c.Pieces[i], outer);
      s.Full = true;
      s.EndHalf = s.StartHalf = false;
    }
    c.Modified = true;
    const int shown = takenPiece();
    // The button shows the first piece a single click would take, or the default for new pieces if
    // there is none.
    button->setChecked(shown > 0 ? SideOf(c.Pieces[shown], outer).Full
                                 : (outer ? c.DefaultOuterBorder : c.DefaultInnerBorder));
    Refresh();
    return;
  }
  const int k = takenPiece();
  // With no piece to take, the click toggles the default border used for new pieces instead.
  if (k == 0) {
    bool& flag = outer ? c.DefaultOuterBorder : c.DefaultInnerBorder;
    flag = !flag;
    button->setChecked(flag);
    return;
  }
  c.Modified = true;
  TTrack& piece = c.Pieces[k];
  TSide s = SideOf(piece, outer);
  // Straights step through the half-border cycle and get their outline recomputed. The button
  // shows only the full flag, so it is unchecked in either half state.
  if (HasHalfBorders(piece.Kind)) {
    StepHalfBorders(s);
    piece.ComputeOutline(c);
  } else {
    s.Full = !s.Full;
  }
  button->setChecked(s.Full);
  c.Relink(false);
  Refresh();
}

void TEditCommands::DeleteBorders(bool outer) {
  TCircuit& c = *form_.Circuit;
  // SelFirst 0 means nothing is selected.
  if (c.Count() == 0 || c.SelFirst == 0) return;
  Keep();
  for (int i = c.SelFirst; i <= c.SelLast && i <= c.Count(); ++i) ClearSide(c.Pieces[i], outer);
  c.Modified = true;
  Refresh();
}

void TEditCommands::DeleteAllBorders() {
  TCircuit& c = *form_.Circuit;
  if (c.Count() == 0) return;
  Keep();
  c.Modified = true;
  for (TTrack& p : c.Pieces) {
    ClearSide(p, true);
    ClearSide(p, false);
  }
  Refresh();
}

void TEditCommands::AutoBorders() {
  TCircuit& c = *form_.Circuit;
  const int k = FirstSelected();
  if (k == 0) return;
  // Toggles by the first selected piece: if it already has an outer border the run is removed,
  // otherwise it is added. Each case has its own message when it fails.
  if (c.Pieces[k].OuterBorder) {
    Keep();
    if (!DeleteAutoBorders(c, k)) {
      Message(kTextSelectBorderedCurve);
      return;
    }
  } else if (!AddAutoBorders(c, k)) {
    Message(kTextSelectCurve);
    return;
  }
  c.Relink(false);
  c.Modified = true;
  Refresh();
}

void TEditCommands::DeleteAutoBordersCommand() {
  TCircuit& c = *form_.Circuit;
  Keep();
  if (!DeleteAutoBorders(c, FirstSelected())) {
    Message(kTextSelectBorderedCurve);
    return;
  }
  c.Relink(false);
  c.Modified = true;
  Refresh();
}

void TEditCommands::CrashBarriers() {
  TCircuit& c = *form_.Circuit;
  // A range sets the outer barrier on each piece. std::max keeps the loop from starting at index
  // 0.
  if (c.SelFirst != c.SelLast) {
    Keep();
    c.Modified = true;
    for (int i = std::max(c.SelFirst, 1); i <= c.SelLast && i <= c.Count(); ++i)
      c.Pieces[i].OuterBarrier = true;
    Refresh();
    return;
  }
  const int k = FirstSelected();
  if (k == 0) return;
  TTrack& p = c.Pieces[k];
  if (IsCurveKind(p.Kind)) {
    Keep();
    p.OuterBarrier = !p.OuterBarrier;
  } else if (p.Kind == tkStandardStraight || p.Kind == tkHalfStraight ||
             p.Kind == tkQuarterStraight || p.Kind == tkChangeover ||
             p.Kind == tkStraightChicane) {
    Keep();
    // none -> outer -> inner -> both -> none
    const int state = (p.OuterBarrier ? 1 : 0) + (p.InnerBarrier ? 2 : 0);
    static constexpr int kNext[4] = {1, 2, 3, 0};
    p.OuterBarrier = kNext[state] & 1;
    p.InnerBarrier = kNext[state] & 2;
  }
  c.Modified = true;
  Refresh();
}

void TEditCommands::DeleteCrashBarriers() {
  TCircuit& c = *form_.Circuit;
  // SelLast 0 means nothing is selected. Only outer barriers are cleared here.
  if (c.SelLast == 0) return;
  Keep();
  for (int i = std::max(c.SelFirst, 1); i <= c.SelLast && i <= c.Count(); ++i)
    c.Pieces[i].OuterBarrier = false;
  c.Modified = true;
  Refresh();
}

void TEditCommands::ChooseSurface(int image) {
  TCircuit& c = *form_.Circuit;
  // With a selection, the surface goes to the first selected piece. Without one, the image is
  // remembered for SurfaceButton and shown on its button.
  if (const int k = FirstSelected(); k != 0) {
    Keep();
    c.Modified = true;
    c.Pieces[k].Surface = SurfaceOfImage(image);
  } else {
    surfaceImage_ = image;
    Widget<QToolButton>("ToolButton33")->setIcon(ImageListIcon(image));
  }
  Refresh();
}

void TEditCommands::SurfaceButton() {
  TCircuit& c = *form_.Circuit;
  const int k = FirstSelected();
  if (k == 0) return;
  Keep();
  c.Modified = true;
  // Applies the last image chosen with nothing selected, or the initial value of surfaceImage_.
  c.Pieces[k].Surface = SurfaceOfImage(surfaceImage_);
  Refresh();
}

}  // namespace corvane
