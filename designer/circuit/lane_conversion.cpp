// Lane conversion: curves are nests of catalogue curves, so adding lanes on
// the inside moves a curve's innermost piece one step inwards (one 45
// degree piece standing for two 22.5 degree ones) and removing them moves
// it outwards.
#include "designer/circuit/lane_conversion.h"

#include <algorithm>

namespace corvane {

namespace {

constexpr int kMaxLanePairs = 4;

TTrackSystem SystemOf(const TTrack& piece, int lanePairs) {
  return piece.Width / lanePairs == kNincoWidth ? tsNINCO : tsSCX;
}

// SetDimensions for a system decided before the width changed.
void SetDimensionsFor(TTrack& piece, TTrackSystem system) {
  const TKindDimensions& d = KindDimensions(piece.Kind, system);
  if (!d.Exists) return;
  piece.LengthOrSweep = d.LengthOrSweep;
  if (!IsStraightKind(piece.Kind)) piece.Radius = d.Radius;
}

void ChangeKind(TTrack& piece, TTrackKind kind, TTrackSystem system) {
  piece.Kind = kind;
  SetDimensionsFor(piece, system);
}

void ClearSelection(TCircuit& c) {
  for (TTrack& p : c.Pieces) p.Selected = p.Replacing = false;
}

// Deleting pieces may leave the selected range past the end of the chain.
void KeepSelectionInRange(TCircuit& c) {
  if (c.SelFirst <= c.Count() && c.SelLast <= c.Count()) return;
  c.SelFirst = c.SelLast = 0;
  for (int i = 1; i <= c.Count(); ++i) {
    if (c.Pieces[i].Selected) {
      c.SelFirst = c.SelLast = i;
      break;
    }
  }
}

bool Needs(const TCircuit& c, TTrackKind kind) {
  return c.RequiredCount(kind, true) > 0 || c.RequiredCount(kind, false) > 0;
}

}  // namespace

std::vector<TConversion> ConversionChoices(int lanePairs) {
  using enum TConversion;
  if (lanePairs <= 1) return {AddOuter, AddInner};
  if (lanePairs >= kMaxLanePairs) return {DeleteOuter, DeleteInner};
  return {AddOuter, AddInner, DeleteOuter, DeleteInner};
}

int ConversionTextEntry(TConversion conversion) {
  switch (conversion) {
    case TConversion::AddOuter: return 155;
    case TConversion::AddInner: return 156;
    case TConversion::DeleteOuter: return 157;
    case TConversion::DeleteInner: return 158;
  }
  return -1;
}

int ConversionRefusal(const TCircuit& c, TConversion conversion) {
  if (conversion == TConversion::AddOuter) {
    // Some lane already needs a super outer curve: no larger curve exists.
    if (Needs(c, tkSuperOuterCurve)) return kTextHasSuperOuter;
    if (Needs(c, tkAdaptationChicane)) return kTextTwoWidths;
    if (c.RequiredCount(tkCurvedChicane, false) > 0) return kTextHasCurvedChicanes;
  } else if (conversion == TConversion::AddInner) {
    if (Needs(c, tkInnerCurve)) return kTextHasInnerCurves;  // no smaller curve exists
    if (c.ContainsKind(tkAdaptationChicane)) return kTextTwoWidths;
    if (c.ContainsKind(tkCurvedChicane)) return kTextHasCurvedChicanes;
    if (!InnerLanesConvertible(c)) return kTextHasOuterCurves;
  }
  return -1;
}

TEditResult Convert(TCircuit& c, TConversion conversion) {
  TEditResult result;
  const std::vector<TConversion> offered = ConversionChoices(c.LanePairs);
  if (std::find(offered.begin(), offered.end(), conversion) == offered.end()) return result;
  result.MessageText = ConversionRefusal(c, conversion);
  if (result.MessageText >= 0) return result;
  switch (conversion) {
    case TConversion::AddOuter: result.Done = AddOuterLanes(c); break;
    case TConversion::AddInner: result.Done = AddInnerLanes(c); break;
    case TConversion::DeleteOuter: result.Done = DeleteOuterLanes(c); break;
    case TConversion::DeleteInner: return DeleteInnerLanes(c);
  }
  return result;
}

bool AddOuterLanes(TCircuit& c) {
  const int p = c.LanePairs;
  if (p < 1 || p >= kMaxLanePairs) return false;
  for (TTrack& piece : c.Pieces) piece.Width = piece.Width * (p + 1) / p;
  c.LanePairs = p + 1;
  c.Relink(true);
  return true;
}

bool DeleteOuterLanes(TCircuit& c) {
  const int p = c.LanePairs;
  if (p <= 1 || p > kMaxLanePairs) return false;
  for (TTrack& piece : c.Pieces) piece.Width = piece.Width * (p - 1) / p;
  c.LanePairs = p - 1;
  c.Relink(true);
  return true;
}

bool InnerLanesConvertible(const TCircuit& c) {
  for (int i = 1; i <= c.Count(); ++i) {
    if (c.Pieces[i].Kind != tkOuterCurve) continue;
    if (i == c.Count() || c.Pieces[i + 1].Kind != tkOuterCurve) return false;
    ++i;  // the partner
  }
  return true;
}

bool AddInnerLanes(TCircuit& c) {
  const int p = c.LanePairs;
  if (p < 1 || p >= kMaxLanePairs) return false;
  // An empty circuit only changes its lane count, as the other conversions do.
  if (c.Count() > 0 && !InnerLanesConvertible(c)) return false;
  for (int i = 1; i <= c.Count(); ++i) {
    TTrack& piece = c.Pieces[i];
    const TTrackSystem system = SystemOf(piece, p);
    piece.Width = piece.Width * (p + 1) / p;
    switch (piece.Kind) {
      case tkStandardCurve: ChangeKind(piece, tkInnerCurve, system); break;
      case tkSuperOuterCurve: ChangeKind(piece, tkOuterCurve, system); break;
      case tkOuterCurve:
        // One 45 degree piece replaces the pair of 22.5 degree pieces; it
        // takes over the partner's Fix, which would otherwise be lost and
        // the circuit placed from its first piece.
        ClearSelection(c);
        ChangeKind(piece, tkStandardCurve, system);
        piece.Fixed = piece.Fixed || c.Pieces[i + 1].Fixed;
        c.Pieces[i + 1].Selected = true;
        c.DeleteSelectedPiece();
        break;
      default: break;
    }
  }
  KeepSelectionInRange(c);
  c.LanePairs = p + 1;
  c.Relink(true);
  return true;
}

TEditResult DeleteInnerLanes(TCircuit& c) {
  TEditResult result;
  const int p = c.LanePairs;
  if (p <= 1 || p > kMaxLanePairs) return result;
  const auto curves = std::count_if(c.Pieces.begin(), c.Pieces.end(),
                                    [](const TTrack& piece) { return piece.Kind == tkStandardCurve; });
  if (!c.HasRoomFor(static_cast<int>(curves))) {
    result.LimitReached = true;
    return result;
  }
  // Each standard curve gets a twin: two outer curves after the change.
  for (int i = 1; i <= c.Count(); ++i) {
    if (c.Pieces[i].Kind != tkStandardCurve) continue;
    ClearSelection(c);
    c.Pieces[i].Selected = true;
    c.SelFirst = c.SelLast = i;
    c.InsertPiece(tkStandardCurve, c.Pieces[i].Orientation);
    ++i;
  }
  for (TTrack& piece : c.Pieces) {
    const TTrackSystem system = SystemOf(piece, p);
    piece.Width = piece.Width * (p - 1) / p;
    switch (piece.Kind) {
      case tkStandardCurve: ChangeKind(piece, tkOuterCurve, system); break;
      case tkInnerCurve: ChangeKind(piece, tkStandardCurve, system); break;
      case tkOuterCurve: ChangeKind(piece, tkSuperOuterCurve, system); break;
      default: break;
    }
  }
  c.LanePairs = p - 1;
  c.Relink(true);
  result.Done = true;
  return result;
}

}  // namespace corvane
