// Undo, track clipboard, delete, single racing and the whole-circuit moves.

#include "designer/ui/edit_commands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QMenu>
#include <QToolButton>
#include <cmath>
#include <stdexcept>

#include "designer/ui/circuit_reversal.h"
#include "designer/ui/main_window.h"
#include "designer/ui/texts.h"
#include "designer/ui/user_prompts.h"

namespace corvane {
namespace {

constexpr int kTextBetweenChicanes = 198;
constexpr int kTextWideIncompatibility = 237;

// The fields a piece keeps on the track clipboard; place, selection and
// surface start afresh.
TTrack CarriedCopy(const TTrack& p) {
  TTrack t;
  t.Kind = p.Kind;
  t.Orientation = p.Orientation;
  t.Width = p.Width;
  t.LengthOrSweep = p.LengthOrSweep;
  t.Radius = p.Radius;
  t.InnerBorder = p.InnerBorder;
  t.OuterBorder = p.OuterBorder;
  t.OuterHalfBorderEnd = p.OuterHalfBorderEnd;
  t.OuterHalfBorderStart = p.OuterHalfBorderStart;
  t.InnerHalfBorderEnd = p.InnerHalfBorderEnd;
  t.InnerHalfBorderStart = p.InnerHalfBorderStart;
  t.BorderWidth = p.BorderWidth;
  t.InnerBarrier = p.InnerBarrier;
  t.OuterBarrier = p.OuterBarrier;
  return t;
}

void DeselectAll(TCircuit& c) {
  for (TTrack& p : c.Pieces) p.Selected = p.Replacing = false;
}

// Clears every selection and replacement mark, then makes piece k the whole range.
void SelectOnly(TCircuit& c, int k) {
  DeselectAll(c);
  c.Pieces[k].Selected = true;
  c.SelFirst = c.SelLast = k;
}

// Selection after a delete: the last piece still selected. With none, the
// range is kept only while it still names pieces.
void SelectLastSelected(TCircuit& c) {
  // Scans from the last piece down, so the highest-numbered selected piece wins.
  for (int i = c.Count(); i >= 1; --i)
    if (c.Pieces[i].Selected) {
      c.SelFirst = c.SelLast = i;
      return;
    }
  if (c.SelLast > c.Count()) c.SelFirst = c.SelLast = 0;
}

// Reverses the order by copying the pieces out, removing them all and inserting the reversed
// copies back at position 1.
void ReverseOrderOnly(TCircuit& c) {
  std::vector<TTrack> reversed(c.Pieces.begin(), c.Pieces.end());
  std::reverse(reversed.begin(), reversed.end());
  c.RemovePieces(1, c.Count());
  c.InsertPiecesAt(1, reversed);
}

std::string PieceLimitText(int language) {
  if (language == kEnglish)
    return "A circuit holds at most " + std::to_string(kMaxPieces) + " pieces.";
  return "Un circuito admite como máximo " + std::to_string(kMaxPieces) + " piezas.";
}

}  // namespace

QList<QObject*> TEditCommands::Children(const char* name) const {
  return form_.findChildren<QObject*>(name);
}

// Hands the current circuit and UndoCircuit to KeepCircuit before a change; Undo later passes both
// to SwitchCircuit.
void TEditCommands::Keep() { form_.KeepCircuit(*form_.Circuit, form_.UndoCircuit); }

void TEditCommands::Refresh() { form_.FormActualize(); }

void TEditCommands::Message(int textEntry) {
  prompts_.Message(Text(form_.Language, kTextInformation), Text(form_.Language, textEntry));
}

int TEditCommands::FirstSelected() const {
  const TCircuit& c = *form_.Circuit;
  for (int i = 1; i <= c.Count(); ++i)
    if (c.Pieces[i].Selected) return i;
  return 0;
}

void TEditCommands::Undo() {
  TSDIAppForm::SwitchCircuit(form_.Circuit, form_.UndoCircuit);
  form_.Circuit->Relink(false);
  Refresh();
}

void TEditCommands::SelectAll() {
  TCircuit& c = *form_.Circuit;
  const int n = c.Count();
  if (n == 0) return;
  // With 20 pieces the sets are pieces 1 to 8 and 13 to 20, so pieces 9 to 12 are selected and
  // they form the range.
  if (c.SingleRacing) {
    // The single-racing sets at both ends are not the user's pieces.
    if (n - 8 > 8)
      for (int i = 9; i <= n - 8; ++i) {
        c.Pieces[i].Selected = true;
        c.Pieces[i].Replacing = false;
      }
    c.SelFirst = 9;
    c.SelLast = n - 8;
  } else {
    for (TTrack& p : c.Pieces) {
      p.Selected = true;
      p.Replacing = false;
    }
    c.SelFirst = 1;
    c.SelLast = n;
  }
  Refresh();
}

void TEditCommands::CopyTracks() {
  const TCircuit& c = *form_.Circuit;
  if (c.SelFirst == 0) return;
  TCircuit& clip = *form_.ClipboardCircuit;
  // The origin travels with the pieces, so a paste into an empty circuit starts where they were
  // copied. The loop also stops at Count in case the range runs past the end.
  clip.OriginX = c.OriginX;
  clip.OriginY = c.OriginY;
  std::vector<TTrack> copied;
  for (int i = c.SelFirst; i <= c.SelLast && i <= c.Count(); ++i)
    copied.push_back(CarriedCopy(c.Pieces[i]));
  clip.RemovePieces(1, clip.Count());
  clip.InsertPiecesAt(1, copied);
  Refresh();
}

void TEditCommands::CutTracks() {
  TCircuit& c = *form_.Circuit;
  if (c.SelFirst == 0) return;
  c.Modified = true;
  // Keep runs before the copy and the removal, so undo brings the cut pieces back.
  Keep();
  CopyTracks();
  c.RemovePieces(c.SelFirst, c.SelLast);
  c.SelFirst = c.SelLast = 0;
  c.Relink(false);
  Refresh();
}

void TEditCommands::PasteTracks() {
  TCircuit& c = *form_.Circuit;
  const TCircuit& clip = *form_.ClipboardCircuit;
  const int count = clip.Count();
  if (count == 0) return;
  // A non-empty circuit needs a selection within its pieces to paste after; an empty one takes the
  // clipboard as its first pieces.
  if (c.Count() > 0 && (c.SelFirst == 0 || c.SelLast > c.Count())) return;
  // Only the first clipboard piece is checked for width, against the first selected piece.
  if (c.Count() > 0 && clip.Pieces[1].Width != c.Pieces[c.SelFirst].Width) {
    Message(kTextWideIncompatibility);
    return;
  }
  // Pasting past 300 pieces would overflow the circuit: refused whole.
  if (!c.HasRoomFor(count)) {
    prompts_.Message(Text(form_.Language, kTextInformation), PieceLimitText(form_.Language));
    return;
  }
  c.Modified = true;
  Keep();
  // Pieces go after the last selected one: with SelLast 5 and three pieces on the clipboard, they
  // become pieces 6 to 8, and that range becomes the new selection.
  const int after = c.Count() == 0 ? 0 : c.SelLast;
  if (c.Count() == 0) {
    c.OriginX = clip.OriginX;
    c.OriginY = clip.OriginY;
  }
  std::vector<TTrack> pasted;
  for (const TTrack& p : clip.Pieces) pasted.push_back(CarriedCopy(p));
  c.InsertPiecesAt(after + 1, pasted);
  DeselectAll(c);
  c.SelFirst = after + 1;
  c.SelLast = after + count;
  for (int i = c.SelFirst; i <= c.SelLast; ++i) c.Pieces[i].Selected = true;
  c.Relink(false);
  Refresh();
}

void TEditCommands::CopyCircuit() {
  QGuiApplication::clipboard()->clear();
  QGuiApplication::clipboard()->setImage(Widget<TImage>("Image1")->Picture());
}

void TEditCommands::Delete() {
  TCircuit& c = *form_.Circuit;
  // A selected icon takes precedence: the first one found is cleared and no piece is deleted.
  for (int i = 1; i <= kIconCount; ++i) {
    if (!c.Icons[i].Selected) continue;
    Keep();
    c.Modified = true;
    c.Icons[i] = TCircuitIcon{};
    Refresh();
    return;
  }
  const int n = c.Count();
  if (c.SingleRacing && n == 17) return;  // the one piece between the sets stays
  // A range of more than one piece is deleted as a block; a range of one falls through to the
  // single-piece case.
  if (c.SelFirst < c.SelLast) {
    Keep();
    c.DeleteSelection();
    c.Relink(false);
    c.Modified = true;
    Refresh();
    return;
  }
  const int j = FirstSelected();
  if (c.SelFirst > c.SelLast || n == 0 || j == 0) return;
  const TTrackKind kind = c.Pieces[j].Kind;
  if (kind != tkAdaptationChicane && kind != tkStartingChicane) {
    Keep();
    c.DeleteSelectedPiece();
    c.Relink(true);
    c.Modified = true;
    SelectLastSelected(c);
    Refresh();
    return;
  }
  // A chicane goes together with its partner, which must be next to it.
  const bool partnerBefore = j > 1 && c.Pieces[j - 1].Kind == kind;
  const bool partnerAfter = !partnerBefore && j < n && c.Pieces[j + 1].Kind == kind;
  if (partnerBefore || partnerAfter) {
    // The later piece of the pair is deleted first, so that index j, or j - 1, still names the
    // partner afterwards.
    if (partnerAfter) SelectOnly(c, j + 1);
    Keep();
    c.DeleteSelectedPiece();
    c.Relink(false);
    // The neighbour the first deletion selected need not be the partner
    // (piece 2 of a pair at the start selects the piece after it), so the
    // partner is selected too; that neighbour stays selected and is the
    // selection once the pair is gone.
    c.Pieces[partnerBefore ? j - 1 : j].Selected = true;
    c.DeleteSelectedPiece();
    c.Relink(false);
  } else {
    Message(kTextBetweenChicanes);
  }
  SelectLastSelected(c);
  c.Modified = true;
  Refresh();
}

void TEditCommands::SingleRacing() {
  TCircuit& c = *form_.Circuit;
  // Sets are added only to a non-empty circuit with one lane pair that has none yet; the two sets
  // of 8 need room for 16 pieces.
  const bool adding = !c.SingleRacing && c.Count() > 0 && c.LanePairs == 1;
  if (adding && !c.HasRoomFor(16)) {
    prompts_.Message(Text(form_.Language, kTextInformation), PieceLimitText(form_.Language));
    return;
  }
  Keep();
  c.Modified = true;
  if (c.LanePairs == 1) {
    // A set is added after the last piece, and the circuit is reversed so that its start becomes
    // the end. The second set is added there and the circuit is reversed back, which leaves a set
    // at each end.
    if (adding) {
      SelectOnly(c, c.Count());
      c.AddSingleRacingSet();
      ReverseCircuit(c, false);
      c.Relink(false);
      SelectOnly(c, c.Count());
      c.AddSingleRacingSet();
      ReverseCircuit(c, false);
      c.SingleRacing = true;
    } else if (c.SingleRacing && c.Count() >= 17) {
      // Piece 9 is the first piece after the starting set; its first point becomes the circuit's
      // origin once the sets are gone.
      const TRealPoint start = c.Pieces[9].Points[1];
      DeselectAll(c);
      for (int side = 0; side < 2; ++side) {
        // Each pass deletes the last eight pieces one at a time, unmarks the new last piece and
        // reverses the order to bring the other set to the end. After two passes the order is back
        // as it was.
        for (int k = 0; k < 8; ++k) {
          c.Pieces[c.Count()].Selected = true;
          c.DeleteSelectedPiece();
        }
        c.Pieces[c.Count()].Selected = false;
        ReverseOrderOnly(c);
      }
      c.OriginX = start.X;
      c.OriginY = start.Y;
      c.SingleRacing = false;
      // The range named pieces now gone or renumbered by 8: none is left.
      DeselectAll(c);
      c.SelFirst = c.SelLast = 0;
    }
  }
  c.Relink(false);
  Refresh();
}

void TEditCommands::Rotate(double degrees) {
  form_.Circuit->Modified = true;
  form_.Circuit->Rotate(degrees);
  Refresh();
}

void TEditCommands::Move(TDirection direction) {
  TCircuit& c = *form_.Circuit;
  const int l = form_.WorkAreaLength, w = form_.WorkAreaWidth;
  switch (direction) {
    case dirUp: c.MoveUp(l, w); break;
    case dirDown: c.MoveDown(l, w); break;
    case dirLeft: c.MoveLeft(l, w); break;
    case dirRight: c.MoveRight(l, w); break;
  }
  Refresh();
}

void TEditCommands::Center() {
  TCircuit& c = *form_.Circuit;
  c.Modified = true;
  // dx leaves equal margins on both sides: with a work length of 2000, MinX 100 and MaxX 1300, the
  // shift is 400 - 100 = 300, leaving 400 on each side. Shifts under 1 are dropped.
  double dx = (form_.WorkAreaLength + c.MinX - c.MaxX) / 2.0 - c.MinX;
  double dy = (form_.WorkAreaWidth + c.MinY - c.MaxY) / 2.0 - c.MinY;
  if (std::abs(dx) < 1) dx = 0;
  if (std::abs(dy) < 1) dy = 0;
  c.OriginX += dx;
  c.OriginY += dy;
  // Icons of kind 0 are not moved; all others move by the same shift as the circuit.
  for (TCircuitIcon& icon : c.Icons)
    if (icon.Kind != 0) {
      icon.X += dx;
      icon.Y += dy;
    }
  c.Relink(false);
  Refresh();
}

void TEditCommands::FitToWindow() {
  TCircuit& c = *form_.Circuit;
  // Drawing pixels are device pixels.
  const double ratio = Widget<TImage>("Image1")->Ratio();
  // Four pixels are taken off each viewport side, plus 16 more when the rulers are shown.
  const int rulers = c.ShowRulers ? 16 : 0;
  const double width = (Widget<QScrollArea>("ScrollBox1")->width() - 4 - rulers) * ratio;
  const double height = (Widget<QScrollArea>("ScrollBox1")->height() - 4 - rulers) * ratio;
  if (width <= 0 || height <= 0) return;
  // Taking the larger scale makes both sides fit: a 3000 by 2000 work area in a 600 by 500
  // viewport, with ratio 1 and no rulers, gives max(3000/596, 2000/496) ≈ 5.03.
  c.Scale = std::max(form_.WorkAreaLength / width, form_.WorkAreaWidth / height);
  Widget<QScrollArea>("ScrollBox1")->horizontalScrollBar()->setValue(0);
  Widget<QScrollArea>("ScrollBox1")->verticalScrollBar()->setValue(0);
  c.Relink(true);
  Refresh();
  if (c.ShowRulers) form_.reDrawRuler();
}

}  // namespace corvane
