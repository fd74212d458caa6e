/*
 * Turns a circuit into counts of catalogue pieces and border pieces, per track system.
 * CountCircuit resets the list, then handles each piece in turn. It chooses the piece's system and
 * adds its catalogue pieces, with curves expanded by CurveNest over the lane pairs. It then adds
 * the piece's borders through CountBorders, which reads the piece's border flags and the circuit's
 * lane-pair count. BorderKindTextEntry maps a border kind to its text entry for the Track List
 * lines.
 */
#include "designer/stock/track_list.h"

#include <utility>

namespace corvane {

namespace {

using TAdd = std::pair<int, int>;  // kind, number of pieces

// Indexed by TBorderKind, 0..11.
constexpr int kBorderTextEntries[kBorderKindCount] = {128, 25, 26, 27, 28, 130,
                                                      32,  34, 29, 31, 33, 35};

// Catalogue curves of one curve piece by lane pairs 1..4. A lane pair
// further out needs the next larger catalogue curve; the 22.5 degree
// curves count twice to cover 45 degrees. Unused slots have count 0.
using TNest = std::array<TAdd, 4>;
// All four slots are {0, 0}, so adding this nest changes no count.
constexpr TNest kNoNest{};
constexpr TNest kFourPairs = {{{tkInnerCurve, 1}, {tkStandardCurve, 1}, {tkOuterCurve, 2},
                               {tkSuperOuterCurve, 2}}};

// p must be 1..4, and any kind other than the four curves falls to the chicane table. A standard
// curve with 3 lane pairs gives 1 standard, 2 outer and 2 super outer curves.
const TNest& CurveNest(int kind, int p) {
  static constexpr TNest kStandard[3] = {
      {{{tkStandardCurve, 1}}},
      {{{tkStandardCurve, 1}, {tkOuterCurve, 2}}},
      {{{tkStandardCurve, 1}, {tkOuterCurve, 2}, {tkSuperOuterCurve, 2}}}};
  static constexpr TNest kInner[3] = {
      {{{tkInnerCurve, 1}}},
      {{{tkInnerCurve, 1}, {tkStandardCurve, 1}}},
      {{{tkInnerCurve, 1}, {tkStandardCurve, 1}, {tkOuterCurve, 2}}}};
  static constexpr TNest kOuter[3] = {
      {{{tkOuterCurve, 1}}}, {{{tkOuterCurve, 1}, {tkSuperOuterCurve, 1}}}, kNoNest};
  static constexpr TNest kSuperOuter[3] = {{{{tkSuperOuterCurve, 1}}}, kNoNest, kNoNest};
  static constexpr TNest kChicane[3] = {{{{tkCurvedChicane, 1}}}, kNoNest, kNoNest};
  // With four lane pairs every curve kind, chicane included, uses the same nest.
  if (p >= 4) return kFourPairs;
  switch (kind) {
    case tkStandardCurve: return kStandard[p - 1];
    case tkInnerCurve: return kInner[p - 1];
    case tkOuterCurve: return kOuter[p - 1];
    case tkSuperOuterCurve: return kSuperOuter[p - 1];
    default: return kChicane[p - 1];
  }
}

// Outer border pieces of a curve, by lane pairs 1..4.
struct TOuterBorders {
  TAdd ByPairs[4];
};

// Adds one piece's borders into out for p lane pairs. The inner border counts as given, and the
// outer border takes the ByPairs entry for p. Half-border flags count only on the full-length
// straight kinds.
void CountBorders(const TTrack& t, int p, bool ninco, std::array<int32_t, kBorderKindCount>& out) {
  auto add = [&](TAdd a) { if (a.second > 0) out[a.first] += a.second; };
  const bool innerHalf = t.InnerHalfBorderEnd || t.InnerHalfBorderStart;
  const bool outerHalf = t.OuterHalfBorderEnd || t.OuterHalfBorderStart;
  TAdd inner{0, 0};
  TOuterBorders outer{};
  switch (t.Kind) {
    case tkStandardStraight: case tkChangeover: case tkStartingStraight:
    case tkStartingChicane: case tkStraightChicane: {
      inner = {bkHalfStraightBorder, 2};
      outer = {{inner, inner, inner, inner}};
      // Each half-border flag adds one piece: a half straight border on NINCO, a curve closing
      // border on SCX. With both flags set, it adds two.
      const TAdd half = {ninco ? bkHalfStraightBorder : bkCurveClosingBorder, 1};
      if (innerHalf) add(half);
      if (outerHalf) add(half);
      break;
    }
    case tkHalfStraight:
      inner = {bkHalfStraightBorder, 1};
      outer = {{inner, inner, inner, inner}};
      break;
    case tkQuarterStraight:
      inner = {bkQuarterStraightBorder, 1};
      outer = {{inner, inner, inner, inner}};
      break;
    case tkStandardCurve: case tkCurvedChicane:
      inner = {bkStandardCurveInnerBorder, 1};
      outer = {{{bkStandardCurveOuterBorder, 1}, {bkOuterCurveOuterBorder, 2},
                {bkSuperOuterCurveOuterBorder, 4}, {0, 0}}};
      break;
    case tkInnerCurve:
      inner = {bkInnerCurveInnerBorder, 1};
      outer = {{{bkInnerCurveOuterBorder, 1}, {bkStandardCurveOuterBorder, 1},
                {bkOuterCurveOuterBorder, 2}, {bkSuperOuterCurveOuterBorder, 4}}};
      break;
    case tkOuterCurve:
      inner = {bkOuterCurveInnerBorder, 1};
      outer = {{{bkOuterCurveOuterBorder, 1}, {bkSuperOuterCurveOuterBorder, 2}, {0, 0}, {0, 0}}};
      break;
    case tkSuperOuterCurve:
      inner = {bkSuperOuterCurveInnerBorder, 1};
      outer = {{{bkSuperOuterCurveOuterBorder, 2}, {bkSuperOuterCurveOuterBorder, 2},
                {bkSuperOuterCurveOuterBorder, 2}, {bkSuperOuterCurveOuterBorder, 2}}};
      break;
    default:  // adaptation chicane, single-racing curves: no borders
      return;
  }
  if (t.InnerBorder) add(inner);
  // p is 1..4 here because CountCircuit returns early otherwise.
  if (t.OuterBorder) add(outer.ByPairs[p - 1]);
}

}  // namespace

// No range check: borderKind must be 0..11.
int BorderKindTextEntry(int borderKind) { return kBorderTextEntries[borderKind]; }

void TTrackList::CountCircuit(const TCircuit& circuit) {
  *this = TTrackList();
  const int p = circuit.LanePairs;
  if (p < 1 || p > 4) return;
  for (const TTrack& t : circuit.Pieces) {
    // Single-racing kinds always count as NINCO; other pieces ask IsNinco for this lane-pair
    // count.
    const bool ninco = t.IsNinco(p) || IsSingleRacingKind(t.Kind);
    auto& counts = Counts[ninco ? tsNINCO : tsSCX];
    switch (t.Kind) {
      case tkAdaptationChicane:
        // Always a NINCO catalogue piece, whichever side it joins.
        Counts[tsNINCO][tkAdaptationChicane] += p;
        break;
      case tkStandardCurve: case tkInnerCurve: case tkOuterCurve: case tkSuperOuterCurve:
      case tkCurvedChicane:
        // An inner curve with 2 pairs adds 1 inner and 1 standard curve to the piece's system.
        for (const TAdd& a : CurveNest(t.Kind, p)) counts[a.first] += a.second;
        break;
      default:
        // One per lane pair: a half straight in a 3-pair circuit adds 3.
        counts[t.Kind] += p;
        break;
    }
    // Borders go to the same system as the piece's catalogue count.
    CountBorders(t, p, ninco, BorderCounts[ninco ? tsNINCO : tsSCX]);
  }
}

}  // namespace corvane
