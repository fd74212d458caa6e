#include "designer/stock/track_list.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "designer/tests/file_fixtures.h"
#include "designer/ui/texts.h"

namespace corvane {
namespace {

using testing::MakeCircuit;
using TKindCounts = std::map<int, int>;  // only the counts above 0

template <size_t N>
TKindCounts NonZero(const std::array<int32_t, N>& counts) {
  TKindCounts m;
  for (size_t k = 0; k < N; ++k)
    if (counts[k] != 0) m[static_cast<int>(k)] = counts[k];
  return m;
}

struct CatalogueCase {
  TTrackKind kind;
  int lanePairs;
  TKindCounts expected;
};

TEST(TrackList, CataloguePiecesOfOneCircuitPiece) {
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
    list.CountCircuit(MakeCircuit(c.lanePairs, true, {c.kind}));
    EXPECT_EQ(NonZero(list.Counts[tsNINCO]), c.expected);
    EXPECT_EQ(NonZero(list.Counts[tsSCX]), TKindCounts{});
  }
}

TEST(TrackList, AdaptationChicaneAndSingleRacingCurvesCountAsNinco) {
  TTrackList list;
  TCircuit c = MakeCircuit(2, false, {tkStandardStraight, tkAdaptationChicane});
  list.CountCircuit(c);
  EXPECT_EQ(NonZero(list.Counts[tsNINCO]), (TKindCounts{{8, 2}}));
  EXPECT_EQ(NonZero(list.Counts[tsSCX]), (TKindCounts{{0, 2}}));

  c = MakeCircuit(1, false, {tkSingleRacingInnerCurve, tkSingleRacingOuterCurve});
  list.CountCircuit(c);
  EXPECT_EQ(NonZero(list.Counts[tsNINCO]), (TKindCounts{{13, 1}, {14, 1}}));
  EXPECT_EQ(NonZero(list.Counts[tsSCX]), TKindCounts{});
}

struct BorderCase {
  TTrackKind kind;
  int lanePairs;
  bool ninco;
  bool inner, outer, halves;  // halves: one inner and one outer half flag
  TKindCounts expected;
};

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
    TTrack& t = c.Pieces[1];
    t.InnerBorder = b.inner;
    t.OuterBorder = b.outer;
    t.InnerHalfBorderStart = t.OuterHalfBorderEnd = b.halves;
    TTrackList list;
    list.CountCircuit(c);
    const bool countsAsNinco = b.ninco || b.kind == tkSingleRacingInnerCurve;
    EXPECT_EQ(NonZero(list.BorderCounts[countsAsNinco ? tsNINCO : tsSCX]), b.expected);
    EXPECT_EQ(NonZero(list.BorderCounts[countsAsNinco ? tsSCX : tsNINCO]), TKindCounts{});
  }
}

TEST(TrackList, CountingStartsFromZero) {
  TTrackList list;
  list.Counts[tsSCX][5] = 9;
  list.CountCircuit(MakeCircuit(1, true, {}));
  EXPECT_EQ(list, TTrackList());
}

TEST(TrackListLines, OvalWithoutStockInBothLanguages) {
  TTrackList required;
  required.CountCircuit(MakeCircuit(1, true, {tkStandardStraight, tkStandardStraight,
      tkStandardCurve, tkStandardCurve, tkStandardCurve, tkStandardCurve, tkStandardStraight,
      tkStandardStraight, tkStandardCurve, tkStandardCurve, tkStandardCurve, tkStandardCurve}));
  const TTrackList stock;
  EXPECT_EQ(TrackListLines(required, stock, kEnglish),
            (std::vector<std::string>{
                "NINCO Standard Straight                     4      -      4",
                "NINCO Standard Curve                        8      -      8"}));
  // The accents count as one column each.
  EXPECT_EQ(TrackListLines(required, stock, kSpanish),
            (std::vector<std::string>{
                "NINCO Recta Estándar                        4      -      4",
                "NINCO Curva Estándar                        8      -      8"}));
}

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

TEST(TrackListLines, EmptyCircuitAndCountsWithoutCatalogueMakeUpGiveNoLines) {
  TTrackList required;
  required.CountCircuit(MakeCircuit(1, true, {}));
  EXPECT_TRUE(TrackListLines(required, TTrackList(), kEnglish).empty());
  required.CountCircuit(MakeCircuit(3, true, {tkOuterCurve}));
  EXPECT_TRUE(TrackListLines(required, TTrackList(), kEnglish).empty());
}

TEST(TrackListLines, FourLaneCurveWithOuterBorder) {
  TCircuit c = MakeCircuit(2, true, {tkStandardCurve});
  c.Pieces[1].OuterBorder = true;
  TTrackList required;
  required.CountCircuit(c);
  EXPECT_EQ(TrackListLines(required, TTrackList(), kEnglish),
            (std::vector<std::string>{
                "NINCO Standard Curve                        1      -      1",
                "NINCO Outer Curve                           2      -      2",
                "NINCO Outer Curve Outer Border              2      -      2"}));
}

}  // namespace
}  // namespace corvane
