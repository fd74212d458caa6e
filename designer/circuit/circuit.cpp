/*
 * Carries out the circuit's chain editing on a one-based vector of pieces, reached through
 * TPieceChain's friend access. Each piece takes its position and heading from its predecessor's
 * end. The low-level insert, move and remove helpers only change the vector; Relink then aligns
 * the systems, re-places every piece from the origin, can restore the Fixed piece, and recomputes
 * Closed and the cached bounds.
 */
#include "designer/circuit/circuit.h"

#include <algorithm>
#include <cmath>

#include "common/rounding.h"

namespace corvane {

TCircuit::TCircuit(int x, int y, int workAreaLength, int workAreaWidth) {
  // Snaps to the nearest multiple of 200 mm with halves to even: x = 300 gives 1.5, which rounds
  // to 2, so the origin is 400; x = 100 gives 0.5, which rounds to 0.
  OriginX = 200.0 * static_cast<double>(common::RoundHalfEven(x / 200.0));
  OriginY = 200.0 * static_cast<double>(common::RoundHalfEven(y / 200.0));
  WorkShape.WorkLength = workAreaLength;
  WorkShape.WorkWidth = workAreaWidth;
}

TCircuit TCircuit::Copy(int workAreaLength, int workAreaWidth) const {
  TCircuit c(0, 0, workAreaLength, workAreaWidth);
  c.OriginX = OriginX;
  c.OriginY = OriginY;
  c.DefaultOuterBorder = DefaultOuterBorder;
  c.DefaultInnerBorder = DefaultInnerBorder;
  c.LanePairs = LanePairs;
  c.GridVisible = GridVisible;
  c.GridSize = GridSize;
  c.Closed = Closed;
  c.MinX = MinX;
  c.MinY = MinY;
  c.MaxX = MaxX;
  c.MaxY = MaxY;
  c.StartWithNinco = StartWithNinco;
  c.DetailLevel = DetailLevel;
  c.Scale = Scale;
  c.Title = Title;
  c.ShowColorCode = ShowColorCode;
  c.TemplateFile = TemplateFile;
  c.ShowTemplate = ShowTemplate;
  c.SingleRacing = SingleRacing;
  c.BackgroundColor = BackgroundColor;
  c.Icons = Icons;
  c.SelFirst = SelFirst;
  c.SelLast = SelLast;
  // Every field before the outline arrays travels; the outline is computed
  // afresh in the copy so that it is never stale.
  for (const TTrack& p : Pieces) {
    TTrack t = p;
    t.ComputeOutline(c);
    c.Pieces.pieces_.push_back(t);
  }
  return c;
}

bool TCircuit::AppendPiece(TTrackKind kind, uint8_t orientation, TTrackSystem system) {
  if (!HasRoomFor(1)) return false;
  double x = OriginX, y = OriginY, angle = 0;
  if (Count() > 0) {
    const TTrack& last = Pieces[Count()];
    const TRealPoint end = last.EndPoint();
    x = end.X;
    y = end.Y;
    angle = last.EndAngle();
  }
  Pieces.pieces_.push_back(TTrack::Create(*this, kind, x, y, angle, orientation, system));
  return true;
}

void TCircuit::Chain() {
  if (Count() == 0) return;
  // Piece 1 moves to the origin but keeps its Angle, which is how Relink turns the whole chain.
  // Later pieces must go in index order, since each reads the end of the piece just recomputed.
  TTrack& first = Pieces[1];
  first.X = OriginX;
  first.Y = OriginY;
  first.ComputeOutline(*this);
  for (int i = 2; i <= Count(); ++i) {
    const TTrack& prev = Pieces[i - 1];
    TTrack& p = Pieces[i];
    const TRealPoint end = prev.EndPoint();
    p.X = end.X;
    p.Y = end.Y;
    p.Angle = prev.EndAngle();
    p.ComputeOutline(*this);
  }
}

TTrackSystem SystemAfter(const TTrack& prev, TTrackKind kind, int lanePairs) {
  if (kind == tkAdaptationChicane) return prev.Width == kScxWidth ? tsNINCO : tsSCX;
  return prev.System(lanePairs);
}

void TCircuit::FollowSystems() {
  for (int i = 2; i <= Count(); ++i) {
    TTrack& t = Pieces[i];
    const TTrackSystem system = SystemAfter(Pieces[i - 1], t.Kind, LanePairs);
    // The expected width is the per-pair width times LanePairs, so with 2 pairs a NINCO piece
    // expects 2 * kNincoWidth. Pieces already at that width are skipped.
    const double width = (system == tsNINCO ? kNincoWidth : kScxWidth) * LanePairs;
    if (t.Width == width) continue;
    // The dimensions a newly read piece would get; its flags stay.
    const TTrack fresh = TTrack::Create(*this, t.Kind, t.X, t.Y, t.Angle, t.Orientation, system);
    t.Width = fresh.Width;
    t.BorderWidth = fresh.BorderWidth;
    t.LengthOrSweep = fresh.LengthOrSweep;
    t.Radius = fresh.Radius;
  }
}

void TCircuit::Relink(bool keepFixed) {
  FollowSystems();
  int fixed = 0;
  for (int i = 1; i <= Count() && fixed == 0; ++i) {
    if (Pieces[i].Fixed) fixed = i;
  }
  double fixedX = 0, fixedY = 0, fixedAngle = 0;
  if (fixed > 0) {
    fixedX = Pieces[fixed].X;
    fixedY = Pieces[fixed].Y;
    fixedAngle = Pieces[fixed].Angle;
  }
  Chain();
  if (keepFixed && fixed > 0) {
    // The heading is corrected first: turning piece 1 back by the drift turns every piece after
    // re-chaining. Position is corrected afterwards, because the turn itself moves the Fixed
    // piece.
    const double turn = Pieces[fixed].Angle - fixedAngle;
    if (std::abs(turn) > 0.01) {
      Pieces[1].Angle -= turn;
      Chain();
    }
    // Moving the origin against the leftover offset shifts every piece by it: if the Fixed piece
    // ended 30 mm to the right, the origin moves 30 mm left.
    const double dx = Pieces[fixed].X - fixedX;
    const double dy = Pieces[fixed].Y - fixedY;
    if (std::abs(dx) > 0.01 || std::abs(dy) > 0.01) {
      OriginX = Pieces[1].X - dx;
      OriginY = Pieces[1].Y - dy;
      Chain();
    }
  }
  Closed = false;
  if (Count() > 0) {
    const TTrack& first = Pieces[1];
    const TTrack& last = Pieces[Count()];
    // The first piece's start edge (points 1 and 18) must meet the last piece's end edge (points 9
    // and 10) within 10 mm on both axes.
    Closed = std::abs(first.Points[1].X - last.Points[9].X) < 10 &&
             std::abs(first.Points[1].Y - last.Points[9].Y) < 10 &&
             std::abs(first.Points[18].X - last.Points[10].X) < 10 &&
             std::abs(first.Points[18].Y - last.Points[10].Y) < 10;
    if (SingleRacing && Count() >= 16 && last.Kind == tkSingleRacingOuterCurve) Closed = true;
  }
  RefreshBounds();
}

// Both positions are one-based. Erasing happens before inserting, so `to` counts positions in the
// shortened vector, and at() throws for a bad `from`.
void TCircuit::MovePiece(long from, long to) {
  auto& v = Pieces.pieces_.raw();
  TTrack moved = v.at(from - 1);
  v.erase(v.begin() + (from - 1));
  v.insert(v.begin() + (to - 1), moved);
}

bool TCircuit::InsertPiecesAt(long index, const std::vector<TTrack>& pieces) {
  if (index < 1 || index > Count() + 1) return false;
  if (!HasRoomFor(static_cast<int>(pieces.size()))) return false;
  auto& v = Pieces.pieces_.raw();
  v.insert(v.begin() + (index - 1), pieces.begin(), pieces.end());
  return true;
}

void TCircuit::RemovePieces(long first, long last) {
  first = std::max<long>(first, 1);
  last = std::min<long>(last, Count());
  if (first > last) return;
  auto& v = Pieces.pieces_.raw();
  v.erase(v.begin() + (first - 1), v.begin() + last);
}

void TCircuit::DeleteSelection() {
  long first = SelFirst;
  long last = std::min(SelLast, Count());
  if (first < 1 || first > last) return;
  // Keep the piece between the two single-racing sets.
  if (SingleRacing && last - first + 1 == Count() - 16) first = 10;
  // Example: with 17 pieces the range 9..9 becomes 10..9, so nothing is deleted.
  if (first > last) return;
  // When the deletion starts at piece 1, the origin moves to the first surviving piece, so the
  // survivors stay put after the caller relinks.
  if (first == 1 && last < Count()) {
    OriginX = Pieces[last + 1].X;
    OriginY = Pieces[last + 1].Y;
  }
  RemovePieces(first, last);
  Modified = true;
  // Under single racing the selection is kept off the curve sets: it moves from 1 to 9, and from
  // the first curve of the last set to the piece before it.
  if (SelFirst > Count()) --SelFirst;
  if (SingleRacing) {
    if (SelFirst == 1) {
      SelFirst = 9;
    } else if (SelFirst == Count() - 7) {
      SelFirst = Count() - 8;
    }
  }
  if (SelFirst > 0 && SelFirst <= Count()) {
    Pieces[SelFirst].Selected = true;
    Pieces[SelFirst].Replacing = false;
  }
  SelLast = SelFirst;
}

bool TCircuit::DeleteSelectedPiece() {
  int i = 0;
  for (int k = 1; k <= Count() && i == 0; ++k) {
    if (Pieces[k].Selected) i = k;
  }
  if (i == 0) return false;
  RemovePieces(i, i);
  const int n = Count();
  auto selectUnlessSingleRacing = [&](int k) {
    if (!IsSingleRacingKind(Pieces[k].Kind)) Pieces[k].Selected = true;
  };
  if (n > 0) {
    // After deleting piece 2, the new piece 2 is preferred, or piece 1 when it is the only piece
    // left. After deleting piece 1 nothing is selected; otherwise the piece before the gap is
    // selected.
    if (i == 2 && n > 1) {
      selectUnlessSingleRacing(2);
    } else if (i == 2) {
      Pieces[1].Selected = true;
    } else if (i > 2) {
      selectUnlessSingleRacing(i - 1);
    }
  }
  Modified = true;
  return true;
}

bool TCircuit::ContainsKind(TTrackKind kind) const {
  return std::any_of(Pieces.begin(), Pieces.end(),
                     [kind](const TTrack& p) { return p.Kind == kind; });
}

}  // namespace corvane
