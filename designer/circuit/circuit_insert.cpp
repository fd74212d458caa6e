// Inserting pieces after the selection, and the single-racing sets.
#include "designer/circuit/circuit.h"

#include <algorithm>

namespace corvane {

namespace {

// The piece an insert works on: the lowest selected one once a selected
// range has been reduced to its last piece. 0 when none.
int InsertTarget(const TCircuit& c) {
  for (int i = 1; i <= c.Count(); ++i) {
    const bool droppedFromRange = c.SelLast > 1 && i >= c.SelFirst && i < c.SelLast;
    if (c.Pieces[i].Selected && !droppedFromRange) return i;
  }
  return 0;
}

TEditResult SelectFirstMessage() {
  TEditResult r;
  r.MessageText = kTextSelectTrackFirst;
  r.MessageCaption = kTextInformation;
  return r;
}

TEditResult LimitResult() {
  TEditResult r;
  r.LimitReached = true;
  return r;
}

bool ClearsHalfBorders(int kind) {
  return kind == 3 || kind == 4 || kind == 5 || kind == 6 || kind == 8 || kind == 12;
}

}  // namespace

TEditResult TCircuit::InsertPiece(TTrackKind kind, uint8_t orientation) {
  // Refuse a full chain before touching anything (replacing adds nothing).
  if (Count() > 0) {
    const int target = InsertTarget(*this);
    if (target > 0 && !Pieces[target].Replacing && !HasRoomFor(1)) return LimitResult();
  }

  // Of a selected range only its last piece stays a candidate.
  if (SelLast > 1) {
    for (int i = std::max(SelFirst, 1); i <= SelLast - 1 && i <= Count(); ++i) {
      Pieces[i].Selected = false;
      Pieces[i].Replacing = false;
    }
    SelFirst = SelLast;
  }

  if (Count() == 0) {
    AppendPiece(kind, orientation, StartWithNinco ? tsNINCO : tsSCX);
    Modified = true;
    Pieces[1].Fixed = true;
    RefreshBounds();
    return {.Done = true};
  }

  const int i = InsertTarget(*this);
  if (i == 0) return SelectFirstMessage();

  Modified = true;
  TTrack& s = Pieces[i];
  if (s.Replacing) {
    s.Kind = kind;
    s.SetDimensions(*this);
    if (ClearsHalfBorders(kind)) {
      s.OuterHalfBorderEnd = s.OuterHalfBorderStart = false;
      s.InnerHalfBorderEnd = s.InnerHalfBorderStart = false;
    }
    if (kind == tkAdaptationChicane || kind == tkStartingStraight) {
      s.OuterBorder = s.OuterHalfBorderEnd = s.OuterHalfBorderStart = false;
    }
    if (kind == tkAdaptationChicane) s.InnerBorder = false;
    Relink(true);
    RefreshBounds();
    return {.Done = true};
  }

  AppendPiece(kind, orientation, SystemAfter(s, kind, LanePairs));
  if (kind != tkAdaptationChicane) Relink(false);
  if (i != Count() - 1) {
    MovePiece(Count(), i + 1);
    Relink(true);
  }
  Pieces[i].Selected = false;
  Pieces[i + 1].Selected = true;
  SelFirst = SelLast = i + 1;
  RefreshBounds();
  return {.Done = true};
}

TEditResult TCircuit::AddSingleRacingSet() {
  constexpr int kSetSize = 8;
  if (!HasRoomFor(kSetSize)) return LimitResult();
  // Without a piece to follow, a partial set would be left behind.
  if (Count() > 0 && InsertTarget(*this) == 0) return SelectFirstMessage();
  TEditResult r = InsertPiece(tkSingleRacingOuterCurve, 1);
  if (!r) return r;
  Pieces[Count()].Selected = false;
  for (int k = 0; k < 6; ++k) AppendPiece(tkSingleRacingInnerCurve, 0, tsNINCO);
  AppendPiece(tkSingleRacingOuterCurve, 1, tsNINCO);
  return {.Done = true};
}

}  // namespace corvane
