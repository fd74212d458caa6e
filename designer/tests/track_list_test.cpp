/*
 * Tests TTrackList. CountCircuit turns a circuit built by MakeCircuit into counts of catalogue
 * pieces (Counts) and of border pieces (BorderCounts), one array per track system indexed by
 * tsNINCO or tsSCX. TrackListLines then compares a required list with a stock list and writes one
 * text line per needed entry, in the chosen language. Most tests are tables: each case builds a
 * small circuit, counts it and compares only the non-zero entries, and SCOPED_TRACE names the case
 * that fails. The tests also expect each count to start from zero, so one list can be reused.
 */
#include "designer/stock/track_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "designer/tests/file_fixtures.h"
#include "designer/ui/texts.h"

namespace corvane {
namespace {

using testing::MakeCircuit;
using TKindCounts = std::map<int, int>;  // only the counts above 0

// Turns a fixed array of counts into a map from index to count and drops the zero entries. An
// expectation then lists only what a piece adds, and an empty map means nothing was counted.
// Non-zero negative values are kept.
template <size_t N>
TKindCounts NonZero(const std::array<int32_t, N>& counts) {
  TKindCounts m;
  for (size_t k = 0; k < N; ++k)
    if (counts[k] != 0) m[static_cast<int>(k)] = counts[k];
  return m;
}

// One table row: a single piece of `kind` on a circuit with `lanePairs` lane pairs. The row gives
// the tsNINCO catalogue counts that this piece should produce.
struct CatalogueCase {
  TTrackKind kind;
  int lanePairs;
  TKindCounts expected;
};

// Wider circuits need extra pieces for one curve. For example, a standard curve at 3 lane pairs
// expects one entry at index 3 and two each at indices 5 and 6. An empty expectation means that
// kind adds nothing at that width.
TEST(TrackList, CataloguePiecesOfOneCircuitPiece) {
  // Several kinds share this same expectation at 4 lane pairs.
  const TKindCounts fourPairs = {{4, 1}, {3, 1}, {5, 2}, {6, 2}};
  const CatalogueCase cases[] = {
      {tkStandardStraight, 1, {{0, 1}}},   {tkStandardStraight, 3, {{0, 3}}},
      {tkChangeover, 4, {{7, 4}}},         {tkStartingStraight, 2, {{9, 2}}},
      {tkStandardCurve, 1, {{3, 1}}},      {tkStandardCurve, 2, {{3, 1}, {5, 2}}},
      {tkStandardCurve, 3, {{3, 1}, {5, 2}, {6, 2}}}, {tkStandardCurve, 4, fourPairs},
      {tkInnerCurve, 1, {{4, 1}}},         {tkInnerCurve, 2, {{4, 1}, {3, 1}}},
      {tkInnerCurve, 3, {{4, 1}, {3, 1}, {5, 2}}},    {tkInnerCurve, 4, fourPairs},
      {tkOuterCurve, 1, {{5, 1}}},         {tkOuterCurve, 2, {{5, 1}, {6, 1}}},
      {tkOuterCurve, 3, {}},               {tkOuterCurve, 4, fourPairs},
      {tkSuperOuterCurve, 1, {{6, 1}}},    {tkSuperOuterCurve, 2, {}},
      {tkSuperOuterCurve, 3, {}},          {tkSuperOuterCurve, 4, fourPairs},
      {tkCurvedChicane, 1, {{12, 1}}},     {tkCurvedChicane, 3, {}},
      {tkCurvedChicane, 4, fourPairs},
  };
  for (const CatalogueCase& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + ", lane pairs " + std::to_string(c.lanePairs));
    TTrackList list;
    // The `true` argument makes a tsNINCO circuit, so the tsSCX counts must stay empty.
    list.CountCircuit(MakeCircuit(c.lanePairs, true, {c.kind}));
    EXPECT_EQ(NonZero(list.Counts[tsNINCO]), c.expected);
    EXPECT_EQ(NonZero(list.Counts[tsSCX]), TKindCounts{});
  }
}

// Both circuits are tsSCX circuits, yet the adaptation chicane and the single-racing curves land
// in tsNINCO.
TEST(TrackList, AdaptationChicaneAndSingleRacingCurvesCountAsNinco) {
  TTrackList list;
  TCircuit c = MakeCircuit(2, false, {tkStandardStraight, tkAdaptationChicane});
  list.CountCircuit(c);
  // With 2 lane pairs, the one chicane counts as 2 at index 8, and the straight counts as 2 at
  // index 0 under tsSCX.
  EXPECT_EQ(NonZero(list.Counts[tsNINCO]), (TKindCounts{{8, 2}}));
  EXPECT_EQ(NonZero(list.Counts[tsSCX]), (TKindCounts{{0, 2}}));

  c = MakeCircuit(1, false, {tkSingleRacingInnerCurve, tkSingleRacingOuterCurve});
  // The list is reused, and the expectations below hold only this second circuit, so nothing
  // carries over from the first count.
  list.CountCircuit(c);
  EXPECT_EQ(NonZero(list.Counts[tsNINCO]), (TKindCounts{{13, 1}, {14, 1}}));
  EXPECT_EQ(NonZero(list.Counts[tsSCX]), TKindCounts{});
}

// One row for the border test. The flags are copied onto the single piece before counting, and
// `expected` is read from the system the piece counts under.
struct BorderCase {
  TTrackKind kind;
  int lanePairs;
  bool ninco;
  bool inner, outer, halves;  // halves: one inner and one outer half flag
  TKindCounts expected;
};

// The same flags give different results per system. A 1-lane straight with an inner border and
// half flags yields four at index 2 in a tsNINCO circuit. In a tsSCX circuit it yields two at
// index 2 and two at index 0.
TEST(TrackList, BorderPiecesOfOneCircuitPiece) {
  const BorderCase cases[] = {
      {tkStandardStraight, 1, true, true, true, false, {{2, 4}}},
      {tkStandardStraight, 1, true, true, false, true, {{2, 4}}},
      {tkStandardStraight, 1, false, true, false, false, {{2, 2}}},
      {tkStandardStraight, 1, false, true, false, true, {{2, 2}, {0, 2}}},
      {tkChangeover, 2, true, false, false, true, {{2, 2}}},
      {tkHalfStraight, 1, true, true, true, true, {{2, 2}}},
      {tkQuarterStraight, 1, true, true, true, true, {{3, 2}}},
      {tkStandardCurve, 1, true, true, true, true, {{8, 1}, {4, 1}}},
      {tkStandardCurve, 2, true, false, true, false, {{6, 2}}},
      {tkStandardCurve, 3, true, false, true, false, {{7, 4}}},
      {tkStandardCurve, 4, true, true, true, false, {{8, 1}}},
      {tkCurvedChicane, 1, false, true, true, false, {{8, 1}, {4, 1}}},
      {tkInnerCurve, 1, true, true, true, false, {{9, 1}, {5, 1}}},
      {tkInnerCurve, 2, true, false, true, false, {{4, 1}}},
      {tkInnerCurve, 3, true, false, true, false, {{6, 2}}},
      {tkInnerCurve, 4, true, false, true, false, {{7, 4}}},
      {tkOuterCurve, 1, true, true, true, false, {{10, 1}, {6, 1}}},
      {tkOuterCurve, 2, true, false, true, false, {{7, 2}}},
      {tkOuterCurve, 3, true, false, true, false, {}},
      {tkSuperOuterCurve, 3, true, true, true, false, {{11, 1}, {7, 2}}},
      {tkAdaptationChicane, 1, true, true, true, true, {}},
      {tkSingleRacingInnerCurve, 1, true, true, true, true, {}},
  };
  for (const BorderCase& b : cases) {
    SCOPED_TRACE("kind " + std::to_string(b.kind) + ", lane pairs " + std::to_string(b.lanePairs) +
                 (b.ninco ? " NINCO" : " SCX"));
    TCircuit c = MakeCircuit(b.lanePairs, b.ninco, {b.kind});
    // Pieces are numbered from 1, so the circuit's only piece is Pieces[1].
    TTrack& t = c.Pieces[1];
    t.InnerBorder = b.inner;
    t.OuterBorder = b.outer;
    // Halves sets one half flag per side: the inner start half and the outer end half.
    t.InnerHalfBorderStart = t.OuterHalfBorderEnd = b.halves;
    TTrackList list;
    list.CountCircuit(c);
    // A single-racing inner curve is checked under tsNINCO even when the circuit is tsSCX. Every
    // other kind follows the circuit's own system.
    const bool countsAsNinco = b.ninco || b.kind == tkSingleRacingInnerCurve;
    EXPECT_EQ(NonZero(list.BorderCounts[countsAsNinco ? tsNINCO : tsSCX]), b.expected);
    EXPECT_EQ(NonZero(list.BorderCounts[countsAsNinco ? tsSCX : tsNINCO]), TKindCounts{});
  }
}

// The stale 9 must vanish. Counting an empty 1-lane circuit has to give a list equal to a
// default-built one, in both Counts and BorderCounts.
TEST(TrackList, CountingStartsFromZero) {
  TTrackList list;
  list.Counts[tsSCX][5] = 9;
  list.CountCircuit(MakeCircuit(1, true, {}));
  EXPECT_EQ(list, TTrackList());
}

using TLines = std::vector<std::string>;

// One named circuit. `stock` fills the stock list before the lines are built, and both languages
// must give these exact lines.
struct LinesCase {
  const char* what;
  std::function<TCircuit()> circuit;
  std::function<void(TTrackList&)> stock;
  TLines english;
  TLines spanish;  // the accents count as one column each
};

// Each line holds the padded name, then the required, stock and missing columns. A zero shows as
// "-". For example, 3 required with 5 in stock prints "3 5 -", and 4 required with no stock prints
// "4 - 4". A circuit that needs nothing gives no lines.
TEST(TrackListLines, CircuitsInBothLanguages) {
  const auto noStock = [](TTrackList&) {};
  const LinesCase cases[] = {
      {"empty circuit", [] { return MakeCircuit(1, true, {}); }, noStock, {}, {}},
      {"2-lane NINCO oval",
       [] {
         return MakeCircuit(1, true, {tkStandardStraight, tkStandardStraight, tkStandardCurve,
             tkStandardCurve, tkStandardCurve, tkStandardCurve, tkStandardStraight, tkStandardStraight,
             tkStandardCurve, tkStandardCurve, tkStandardCurve, tkStandardCurve});
       },
       noStock,
       {"NINCO Standard Straight                     4      -      4",
        "NINCO Standard Curve                        8      -      8"},
       {"NINCO Recta Estándar                        4      -      4",
        "NINCO Curva Estándar                        8      -      8"}},
      {"4-lane curve with outer border",
       [] {
         // At 2 lane pairs a standard curve also needs two outer curves. The outer border is then
         // counted for those two outer curves.
         TCircuit c = MakeCircuit(2, true, {tkStandardCurve});
         c.Pieces[1].OuterBorder = true;
         return c;
       },
       noStock,
       {"NINCO Standard Curve                        1      -      1",
        "NINCO Outer Curve                           2      -      2",
        "NINCO Outer Curve Outer Border              2      -      2"},
       {"NINCO Curva Estándar                        1      -      1",
        "NINCO Curva Exterior                        2      -      2",
        "NINCO Borde Externo de Curva Exterior       2      -      2"}},
      {"6-lane outer curve", [] { return MakeCircuit(3, true, {tkOuterCurve}); }, noStock, {}, {}},
      {"adaptation chicane in an SCX circuit",
       [] { return MakeCircuit(1, false, {tkStandardStraight, tkAdaptationChicane}); }, noStock,
       {"NINCO Adaptation Chicane                    1      -      1",
        "SCX Standard Straight                       1      -      1"},
       {"NINCO Chicane de Adaptación                 1      -      1",
        "SCX Recta Estándar                          1      -      1"}},
      {"SCX straight with inner border and an inner half border",
       [] {
         TCircuit c = MakeCircuit(1, false, {tkStandardStraight});
         c.Pieces[1].InnerBorder = true;
         c.Pieces[1].InnerHalfBorderEnd = true;
         return c;
       },
       noStock,
       {"SCX Standard Straight                       1      -      1",
        "SCX Curve Closing Border                    1      -      1",
        "SCX Half Straight Border                    2      -      2"},
       {"SCX Recta Estándar                          1      -      1",
        "SCX Borde de Cierre de Curva                1      -      1",
        "SCX Borde de Media Recta                    2      -      2"}},
      {"5 in stock, 3 required",
       [] { return MakeCircuit(1, true, {tkHalfStraight, tkHalfStraight, tkHalfStraight}); },
       [](TTrackList& s) { s.Counts[tsNINCO][tkHalfStraight] = 5; },
       {"NINCO Half Straight                         3      5      -"},
       {"NINCO Media Recta                           3      5      -"}},
  };
  for (const LinesCase& c : cases) {
    SCOPED_TRACE(c.what);
    TTrackList required;
    required.CountCircuit(c.circuit());
    TTrackList stock;
    c.stock(stock);
    EXPECT_EQ(TrackListLines(required, stock, kEnglish), c.english);
    EXPECT_EQ(TrackListLines(required, stock, kSpanish), c.spanish);
  }
}

// Lines list tsNINCO entries before tsSCX, and pieces before borders within each system. An entry
// that is only in stock makes no line. Missing is required minus stock: 2 − 1 = 1 and 1234 − 7 =
// 1227.
TEST(TrackListLines, OrderStockColumnsAndWideNumbers) {
  TTrackList required;
  TTrackList stock;
  required.Counts[tsSCX][tkStandardStraight] = 2;
  required.BorderCounts[tsSCX][bkSuperOuterCurveInnerBorder] = 1234;
  required.BorderCounts[tsNINCO][bkCurveClosingBorder] = 1;
  required.Counts[tsNINCO][tkHalfStraight] = 3;
  required.Counts[tsNINCO][tkSingleRacingOuterCurve] = 2;
  stock.Counts[tsNINCO][tkHalfStraight] = 5;
  stock.Counts[tsSCX][tkStandardStraight] = 1;
  stock.BorderCounts[tsSCX][bkSuperOuterCurveInnerBorder] = 7;
  stock.Counts[tsNINCO][tkStandardCurve] = 4;  // in stock but not required: no line
  // Numbers are right-aligned, so the four-digit 1234 and 1227 take up part of the padding in
  // front of them.
  EXPECT_EQ(TrackListLines(required, stock, kEnglish),
            (std::vector<std::string>{
                "NINCO Half Straight                         3      5      -",
                "NINCO Single Racing Outer Curve             2      -      2",
                "NINCO Curve Closing Border                  1      -      1",
                "SCX Standard Straight                       2      1      1",
                "SCX Super Outer Curve Inner Border        1234      7    1227"}));
  EXPECT_EQ(TrackListLines(required, stock, kSpanish)[4],
            "SCX Borde Interno de Curva Superexterior  1234      7    1227");
}

}  // namespace
}  // namespace corvane
