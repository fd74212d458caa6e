// Closing a circuit: the fast exhaustive searches against the move-by-move
// reference on random cases, and the behaviour of the close command.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <random>

#include "designer/circuit/closing_procedure.h"
#include "designer/circuit/closing_search.h"
#include "designer/tests/closing_reference_input.h"

namespace corvane {
namespace {

constexpr double kPi = std::numbers::pi;

// ---------------------------------------------------------------------------
// Reference comparison

class RandomCases {
 public:
  // A fixed seed makes every run draw the same cases, so a failing case number can be found again.
  explicit RandomCases(uint32_t seed) : rng_(seed) {}

  // Both bounds are included.
  int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  // Draws from [lo, hi).
  double Real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }

  // Mostly a few allowed codes so that the reference stays quick; now and
  // then the full set of a dialog.
  TExclusionMask Mask() {
    // One draw in 200 allows every box that the lane rules allow for one lane pair.
    if (Uniform(0, 199) == 0) return ExclusionMask(ApplyLaneRules({true, true, true, true, true, true, true}, 1));
    // Otherwise 1 to 5 codes stay allowed, or 1 to 7 codes one time in ten.
    const int allowed = Uniform(0, 9) == 0 ? Uniform(1, 7) : Uniform(1, 5);
    std::vector<int> codes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    std::shuffle(codes.begin(), codes.end(), rng_);
    TExclusionMask mask = 0;
    // After the shuffle, the first `allowed` codes stay allowed and the bits of the rest are set;
    // bit 0 is never set.
    for (size_t i = allowed; i < codes.size(); ++i) mask |= 1u << codes[i];
    return mask;
  }

  // An open circuit of random pieces, both systems, 1 to 4 lane pairs.
  TClosingProblem FromCircuit() {
    // The circuit starts at a random point.
    TCircuit c(Uniform(0, 3000), Uniform(0, 2000));
    c.LanePairs = Uniform(1, 4);
    TTrackSystem system = Uniform(0, 1) ? tsNINCO : tsSCX;
    const int pieces = Uniform(1, 12);
    static constexpr TTrackKind kKinds[] = {tkStandardStraight, tkHalfStraight, tkQuarterStraight,
                                            tkStandardCurve,    tkInnerCurve,   tkOuterCurve,
                                            tkSuperOuterCurve,  tkChangeover,   tkStartingStraight};
    for (int i = 0; i < pieces; ++i) {
      // One piece in ten is an adaptation chicane, and the pieces after it switch to the other
      // system.
      if (Uniform(0, 9) == 0) {
        system = system == tsNINCO ? tsSCX : tsNINCO;
        c.AppendPiece(tkAdaptationChicane, static_cast<uint8_t>(Uniform(0, 1)), system);
        continue;
      }
      c.AppendPiece(kKinds[Uniform(0, 8)], static_cast<uint8_t>(Uniform(0, 1)), system);
    }
    // Half the circuits are turned by 22.5 times a whole number from -15 to 15.
    if (Uniform(0, 1)) c.Rotate(22.5 * Uniform(-15, 15));
    const auto adapter = WidthAdapter(c, c.Count());
    // The problem starts from the last piece, through its width adapter, with a random mask and a
    // clearance of 0 to 5.
    return ClosingProblem(c, c.Count(), adapter, Mask(), Uniform(0, 5));
  }

  // A target reached (nearly) by some sequence, from any start pose.
  TClosingProblem Synthetic() {
    TClosingProblem p;
    p.Ninco = Uniform(0, 1);
    p.LanePairs = Uniform(1, 4);
    // Width grows with the lane pairs: 180 per pair for NINCO, 156 for SCX.
    p.Width = (p.Ninco ? 180.0 : 156.0) * p.LanePairs;
    p.Mask = Mask();
    p.Clearance = Uniform(0, 5);
    p.StartX = Real(-2000, 5000);
    p.StartY = Real(-2000, 4000);
    // Half the start headings are exact multiples of pi/8, a quarter lie within 1e-6 of one, and a
    // quarter lie anywhere in a turn. This puts headings on, beside and between the direction
    // steps.
    switch (Uniform(0, 3)) {
      case 0: p.StartHeading = Real(0, 2 * kPi); break;
      case 1: p.StartHeading = Uniform(0, 15) * kPi / 8 + Real(-1e-6, 1e-6); break;
      default: p.StartHeading = Uniform(0, 15) * kPi / 8; break;
    }
    // Jitter can push a heading below 0 or up to 2pi; the clamp keeps it in [0, 2pi).
    p.StartHeading = std::clamp(p.StartHeading, 0.0, std::nextafter(2 * kPi, 0.0));
    TMoveSet<double> moves(p.Ninco, p.Width);
    double x = p.StartX, y = p.StartY, h = p.StartHeading;
    // Up to seven allowed moves from the start give a target that some sequence within the
    // searched length reaches; zero moves put the target on the start.
    const int length = Uniform(0, 7);
    for (int i = 0; i < length; ++i) {
      int code = Uniform(1, 11);
      while (!IsMoveAllowed(p.Mask, code)) code = code % 11 + 1;
      moves.ApplyMove(code, x, y, h);
    }
    // One target in three is hit exactly; the others are moved up to 60 along each axis.
    const double noise = Uniform(0, 2) == 0 ? 0 : Real(0, 60);
    p.TargetX = x + Real(-noise, noise);
    p.TargetY = y + Real(-noise, noise);
    // One heading in four is moved by up to 0.02, crossing the 0.01 match tolerance. Half the
    // headings are shifted down by a full turn to exercise the wrap.
    p.TargetHeading = h + (Uniform(0, 3) == 0 ? Real(-0.02, 0.02) : 0) + 2 * kPi * Uniform(-1, 0);
    // Keeps the shifted heading above -2pi.
    if (p.TargetHeading <= -2 * kPi) p.TargetHeading += 2 * kPi;
    return p;
  }

  // One case in three comes from a circuit; the rest are synthetic.
  TClosingProblem Next() { return Uniform(0, 2) == 0 ? FromCircuit() : Synthetic(); }

 private:
  std::mt19937 rng_;
};

// Runs the plain search, collecting each progress value that the callback reports, and hands back
// its codes and message.
std::vector<int> RealProgress(const TClosingProblem& p, TClosingCodes& codes, int& message) {
  std::vector<int> progress;
  const TSearchOutcome out = SearchClosing(p, [&](int v) { progress.push_back(v); });
  codes = out.Codes;
  message = out.MessageText;
  return progress;
}

std::string Describe(const TClosingProblem& p) {
  std::ostringstream s;
  // Seventeen significant digits print every double exactly enough for the case to be rebuilt.
  s.precision(17);
  s << "start " << p.StartX << "," << p.StartY << "," << p.StartHeading << " target " << p.TargetX << ","
    << p.TargetY << "," << p.TargetHeading << " ninco " << p.Ninco << " width " << p.Width << " mask "
    << p.Mask << " clearance " << p.Clearance;
  return s.str();
}

int CaseCount() {
  // CLOSING_REFERENCE_CASES sets the case count; a value that atoi cannot read gives 0 cases.
  const char* env = std::getenv("CLOSING_REFERENCE_CASES");
  return env ? std::atoi(env) : 300;
}

// The plain search must agree with the reference on the codes, on the outer-curves message and on
// every progress value in order.
TEST(ClosingReference, PlainSearchMatchesTheCountingOnRandomCases) {
  RandomCases cases(20261213);
  const int count = CaseCount();
  for (int i = 0; i < count; ++i) {
    const TClosingProblem p = cases.Next();
    TClosingCodes codes;
    int message;
    const std::vector<int> progress = RealProgress(p, codes, message);
    const closing_reference::Output ref = closing_reference::Search(closing_reference::FromProblem(p));
    for (int d = 0; d < kClosingDigits; ++d) ASSERT_EQ(codes[d], ref.Codes[d]) << "case " << i << " " << Describe(p);
    ASSERT_EQ(message == kTextOuterCurvesRequired, ref.OuterCurvesMessage) << "case " << i << " " << Describe(p);
    ASSERT_EQ(progress, ref.Progress) << "case " << i << " " << Describe(p);
  }
}

TEST(ClosingReference, StockSearchMatchesTheCountingOnRandomCases) {
  RandomCases cases(77);
  // A third as many cases, but at least one.
  const int count = std::max(1, CaseCount() / 3);
  for (int i = 0; i < count; ++i) {
    const TClosingProblem p = cases.Next();
    std::array<int, 7> available{};
    // Each of the seven kinds gets 0 to 6 pieces.
    for (int& a : available) a = cases.Uniform(0, 6);
    const TSearchOutcome out = SearchClosingFromStock(p, available);
    closing_reference::Input in = closing_reference::FromProblem(p);
    // UseStock also switches the reference to double precision.
    in.UseStock = true;
    in.Available = available;
    const closing_reference::Output ref = closing_reference::Search(in);
    for (int d = 0; d < kClosingDigits; ++d) ASSERT_EQ(out.Codes[d], ref.Codes[d]) << "case " << i << " " << Describe(p);
  }
}

// A start heading just below a full turn reaches direction 34 with a right
// turn: the tables cover it instead of reading past their end.
TEST(ClosingReference, HeadingJustBelowAFullTurn) {
  TClosingProblem p;
  p.StartHeading = std::nextafter(static_cast<double>(static_cast<float>(2 * kPi)), 0.0) - 1e-4;
  p.TargetX = 700;
  p.TargetY = 900;
  p.TargetHeading = 0.3;
  // Only standard straights and standard curves are allowed.
  p.Mask = ExclusionMask({true, false, false, true, false, false, false});
  TClosingCodes codes;
  int message;
  const std::vector<int> progress = RealProgress(p, codes, message);
  const closing_reference::Output ref = closing_reference::Search(closing_reference::FromProblem(p));
  for (int d = 0; d < kClosingDigits; ++d) EXPECT_EQ(codes[d], ref.Codes[d]);
  EXPECT_EQ(progress, ref.Progress);
}

// ---------------------------------------------------------------------------
// Circuits

// An oval of standard straights and curves whose first side lacks
// `missing` straights, so the gap lies straight ahead of its end.
TCircuit OpenOval(int missing, TTrackSystem system = tsNINCO, int lastCurves = 4) {
  TCircuit c(1000, 600);
  c.StartWithNinco = system == tsNINCO;
  // The first side has 3 - missing straights; with none missing and four final curves, the oval
  // has 14 pieces.
  for (int i = 0; i < 3 - missing; ++i) c.AppendPiece(tkStandardStraight, 0, system);
  for (int i = 0; i < 4; ++i) c.AppendPiece(tkStandardCurve, 0, system);
  for (int i = 0; i < 3; ++i) c.AppendPiece(tkStandardStraight, 0, system);
  for (int i = 0; i < lastCurves; ++i) c.AppendPiece(tkStandardCurve, 0, system);
  c.Pieces[1].Fixed = true;
  return c;
}

// Starts with every box off, then turns on the listed kinds, used as box indices.
TCloseOptions Only(std::initializer_list<int> kinds) {
  TCloseOptions o;
  o.Pieces.fill(false);
  for (int k : kinds) o.Pieces[k] = true;
  return o;
}

// Kinds of all pieces in order, for comparing a circuit before and after a command.
std::vector<TTrackKind> Kinds(const TCircuit& c) {
  std::vector<TTrackKind> kinds;
  for (const TTrack& p : c.Pieces) kinds.push_back(p.Kind);
  return kinds;
}

TEST(CloseCircuit, ClosedCircuitWithoutClearanceAppendsNothing) {
  TCircuit c = OpenOval(0);
  TCloseOptions o;
  // With clearance 0 the already closed oval still meets the stop distance on the first candidate.
  o.Clearance = 0;
  common::ProgramRandom random;
  std::vector<int> progress;
  TCloseCallbacks callbacks;
  callbacks.Progress = [&](int v) { progress.push_back(v); };
  const TCloseReport r = CloseCircuit(c, o, random, callbacks);
  EXPECT_TRUE(r.Done);
  EXPECT_EQ(r.Appended, 0);
  EXPECT_EQ(r.Codes, TRandomCodes{});
  EXPECT_EQ(c.Count(), 14);
  EXPECT_EQ(progress, std::vector<int>{0});  // stopped long before digit 6 moved
  EXPECT_EQ(c.SelFirst, 15);  // the empty range after the last piece
  EXPECT_EQ(c.SelLast, 14);
}

TEST(CloseCircuit, EightHundredMillimetreGapTakesTwoStandardStraights) {
  // Two NINCO standard straights of 400 each are missing, an 800 gap.
  TCircuit c = OpenOval(2);
  TCloseOptions o = Only({tkStandardStraight});
  common::ProgramRandom random;
  const TCloseReport r = CloseCircuit(c, o, random);
  EXPECT_EQ(r.Codes, (TRandomCodes{1, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
  ASSERT_EQ(c.Count(), 14);
  EXPECT_TRUE(c.Closed);
  // The selection covers exactly the two appended pieces.
  EXPECT_EQ(c.SelFirst, 13);
  EXPECT_EQ(c.SelLast, 14);
  EXPECT_TRUE(c.Pieces[13].Selected && c.Pieces[14].Selected && !c.Pieces[12].Selected);
  EXPECT_TRUE(c.Modified);
}

TEST(CloseCircuit, NincoAdapterComesFirstAfterAnScxEnd) {
  TCircuit c(1000, 600);
  for (int i = 0; i < 4; ++i) c.AppendPiece(tkStandardCurve, 0, tsNINCO);
  c.AppendPiece(tkStandardStraight, 0, tsNINCO);
  c.AppendPiece(tkAdaptationChicane, 0, tsSCX);
  // The circuit ends in SCX, after the chicane at piece 6.
  c.AppendPiece(tkStandardStraight, 0, tsSCX);
  TCloseOptions o;
  o.Clearance = 5;
  common::ProgramRandom random;
  const TCloseReport r = CloseCircuit(c, o, random);
  ASSERT_TRUE(r.AdapterAppended);
  // Closing first appends a NINCO chicane as piece 8 and then NINCO pieces; everything appended is
  // selected except the chicane.
  EXPECT_EQ(c.Pieces[8].Kind, tkAdaptationChicane);
  EXPECT_EQ(c.Pieces[8].Width, 180);
  EXPECT_EQ(c.Pieces[8].Orientation, 1);
  ASSERT_GT(c.Count(), 8);
  EXPECT_FALSE(c.Pieces[8].Selected);
  for (int i = 9; i <= c.Count(); ++i) {
    EXPECT_EQ(c.Pieces[i].Width, 180) << i;  // NINCO pieces after the adapter
    EXPECT_TRUE(c.Pieces[i].Selected);
  }
  // The appended count includes the chicane: every piece after the seven original ones.
  EXPECT_EQ(r.Appended, c.Count() - 7);
}

TEST(CloseCircuit, AdapterOfTheCircuitOperationUsesPieceOnesSystem) {
  TCircuit c(1000, 600);
  c.AppendPiece(tkStandardStraight, 0, tsSCX);
  c.AppendPiece(tkAdaptationChicane, 0, tsNINCO);
  // With only standard straights allowed, just the adapter is added, in the system of piece 1
  // (SCX, width 156).
  FindClosingSequence(c, ExclusionMask({true, false, false, false, false, false, false}), 1);
  ASSERT_EQ(c.Count(), 3);
  EXPECT_EQ(c.Pieces[3].Kind, tkAdaptationChicane);
  EXPECT_EQ(c.Pieces[3].Width, 156);
}

TEST(CloseCircuit, CurveKindsFollowTheLanes) {
  struct Row {
    int lanePairs;
    bool standard, outer, superOuter;
  };
  // Standard curves stay allowed up to three lane pairs, outer curves up to two, and super outer
  // curves only at one; inner curves and straights are always allowed.
  for (const Row& row : {Row{1, true, true, true}, Row{2, true, true, false}, Row{3, true, false, false},
                         Row{4, false, false, false}}) {
    const TClosingPieces p = ApplyLaneRules({true, true, true, true, true, true, true}, row.lanePairs);
    EXPECT_EQ(p[tkStandardCurve], row.standard) << row.lanePairs;
    EXPECT_EQ(p[tkOuterCurve], row.outer) << row.lanePairs;
    EXPECT_EQ(p[tkSuperOuterCurve], row.superOuter) << row.lanePairs;
    EXPECT_TRUE(p[tkInnerCurve] && p[tkStandardStraight] && p[tkHalfStraight] && p[tkQuarterStraight]);
  }
  // Each curve box excludes both turning directions.
  EXPECT_EQ(ExclusionMask({true, true, true, false, true, true, true}), (1u << 4) | (1u << 8));
  EXPECT_EQ(ExclusionMask({false, true, true, true, true, true, false}), (1u << 1) | (1u << 7) | (1u << 11));
}

TEST(CloseCircuit, AngleGapOfAnOuterCurveNeedsOuterCurves) {
  TCircuit c(1000, 600);
  c.AppendPiece(tkStandardStraight, 0, tsNINCO);
  c.AppendPiece(tkOuterCurve, 0, tsNINCO);
  // The outer curve leaves the heading off by pi/8, which standard and inner curves, turning pi/4
  // each, cannot make up.
  TCloseOptions o = Only({tkStandardStraight, tkStandardCurve, tkInnerCurve});
  common::ProgramRandom random;
  const TCloseReport r = CloseCircuit(c, o, random);
  EXPECT_EQ(r.MessageText, kTextOuterCurvesRequired);
  EXPECT_EQ(r.Appended, 0);
  EXPECT_EQ(c.Count(), 2);
}

TEST(CloseCircuit, StockLimitsThePieces) {
  TCircuit c = OpenOval(2);
  TCloseOptions o = Only({tkStandardStraight, tkHalfStraight});
  o.UseStock = true;
  // The oval already needs its own 4 straights: one more standard straight left.
  o.Stock[tsNINCO][tkStandardStraight] = 5;
  o.Stock[tsNINCO][tkHalfStraight] = 4;
  common::ProgramRandom random;
  const TCloseReport r = CloseCircuit(c, o, random);
  // Digit 1 changes fastest: half, half, standard is met before the others.
  EXPECT_EQ(r.Codes, (TRandomCodes{2, 2, 1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(c.Closed);
}

TEST(CloseCircuit, ScxStockLimitsAnScxCircuitToo) {
  // An SCX oval two straights short.
  TCircuit c = OpenOval(2, tsSCX);
  TCloseOptions o = Only({tkStandardStraight});
  o.UseStock = true;
  o.Stock[tsSCX][tkStandardStraight] = 4;     // all taken by the oval itself
  o.Stock[tsNINCO][tkStandardStraight] = 99;  // the other system does not count
  common::ProgramRandom random;
  const TCloseReport r = CloseCircuit(c, o, random);
  // No code is found, since no SCX straight is left.
  EXPECT_EQ(r.Codes, TRandomCodes{});
}

TEST(CloseCircuit, RefusedWholeBeyondThreeHundredPieces) {
  // A circle of curves returns onto itself: 36 of them fill the chain to
  // 299 pieces while the gap still needs three straights.
  TCircuit c(1000, 600);
  for (int i = 0; i < 4; ++i) c.AppendPiece(tkStandardCurve, 0, tsNINCO);
  for (int i = 0; i < 8 * 36; ++i) c.AppendPiece(tkStandardCurve, 0, tsNINCO);
  for (int i = 0; i < 3; ++i) c.AppendPiece(tkStandardStraight, 0, tsNINCO);
  for (int i = 0; i < 4; ++i) c.AppendPiece(tkStandardCurve, 0, tsNINCO);
  // 4 + 8·36 + 3 + 4 pieces.
  ASSERT_EQ(c.Count(), 299);
  const std::vector<TTrackKind> before = Kinds(c);
  TCloseOptions o = Only({tkStandardStraight});
  common::ProgramRandom random;
  const TCloseReport r = CloseCircuit(c, o, random);
  EXPECT_TRUE(r.LimitReached);
  // The three straights are still reported, yet nothing is appended and the circuit stays
  // unmodified.
  EXPECT_EQ(r.Codes, (TRandomCodes{1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Kinds(c), before);
  EXPECT_FALSE(c.Modified);
}

TEST(CloseCircuit, SingleRacingCircuitGetsItsSetInstead) {
  TCircuit c(1000, 600);
  c.SingleRacing = true;
  c.AppendPiece(tkStandardStraight, 0, tsNINCO);
  c.Pieces[1].Selected = true;
  c.SelFirst = c.SelLast = 1;
  common::ProgramRandom random;
  // Closing a single racing circuit appends eight pieces ending in a single racing outer curve, in
  // place of searched pieces.
  const TCloseReport r = CloseCircuit(c, TCloseOptions{}, random);
  EXPECT_TRUE(r.SingleRacing);
  EXPECT_EQ(r.Appended, 8);
  EXPECT_EQ(c.Pieces[c.Count()].Kind, tkSingleRacingOuterCurve);
}

// ---------------------------------------------------------------------------
// Random search

TEST(RandomClosing, TidyUpJoinsSmallStraights) {
  struct Row {
    TRandomCodes in;
    bool half, standard;
    TRandomCodes out;
    int beeps;
  };
  // Each row gives the codes in, whether half and standard straights are allowed, the codes out
  // and the beep count. Two quarter straights (3) join into a half (2) when halves are allowed,
  // two halves join into a standard (1) when standards are allowed, and the freed places move
  // toward the end.
  const Row rows[] = {
      {{3, 3, 0, 0, 0, 0, 0, 0, 0, 0}, true, true, {2, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
      {{3, 3, 0, 0, 0, 0, 0, 0, 0, 0}, false, true, {3, 3, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
      {{2, 2, 4, 0, 0, 0, 0, 0, 0, 0}, true, true, {1, 4, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
      {{2, 2, 4, 0, 0, 0, 0, 0, 0, 0}, true, false, {2, 2, 4, 0, 0, 0, 0, 0, 0, 0}, 0},
      // (3, 3) joins first, then the two half straights join again.
      {{3, 3, 2, 0, 0, 0, 0, 0, 0, 0}, true, true, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
      {{3, 2, 3, 8, 0, 0, 0, 0, 0, 0}, true, true, {1, 0, 0, 8, 0, 0, 0, 0, 0, 0}, 1},
      {{3, 2, 3, 3, 2, 3, 0, 0, 0, 0}, false, true, {1, 0, 0, 1, 0, 0, 0, 0, 0, 0}, 2},
      {{3, 2, 3, 0, 0, 0, 0, 0, 0, 0}, true, false, {3, 2, 3, 0, 0, 0, 0, 0, 0, 0}, 0},
      // A compacting pass does not look at a position twice: three passes
      // leave a run of zeros partly in place.
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 5}, false, false, {0, 5, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
  };
  for (const Row& row : rows) {
    TRandomCodes codes = row.in;
    const int beeps = TidyRandomCodes(codes, row.half, row.standard);
    EXPECT_EQ(codes, row.out) << int(row.in[0]) << int(row.in[1]) << int(row.in[2]) << int(row.in[3]);
    EXPECT_EQ(beeps, row.beeps);
  }
}

TEST(RandomClosing, YesRemovesExactlyThePreviousSolution) {
  TCircuit c = OpenOval(1, tsNINCO, 3);
  TCloseOptions o;
  o.RandomSearch = true;
  o.Clearance = 5;
  common::ProgramRandom random;
  std::vector<std::vector<TTrackKind>> shown;
  int asked = 0;
  TCloseCallbacks callbacks;
  // Called after each shown solution; it records the circuit at that moment and answers yes twice,
  // then no on the third call.
  callbacks.SearchAnother = [&] {
    shown.push_back(Kinds(c));
    return ++asked < 3;
  };
  const TCloseReport r = CloseCircuit(c, o, random, callbacks);
  ASSERT_EQ(asked, 3);
  const std::vector<TTrackKind> base = Kinds(OpenOval(1, tsNINCO, 3));
  // Every shown circuit still starts with the untouched oval, so each yes removed the previous
  // appended pieces before the next search.
  for (const auto& kinds : shown) {
    ASSERT_GE(kinds.size(), base.size());
    EXPECT_TRUE(std::equal(base.begin(), base.end(), kinds.begin()));
  }
  EXPECT_EQ(Kinds(c), shown.back());
  EXPECT_EQ(c.Count(), 12 + r.Appended);
  EXPECT_GT(r.Appended, 0);
  // The selection covers exactly the appended pieces.
  EXPECT_EQ(c.SelLast - c.SelFirst + 1, r.Appended);
}

TEST(RandomClosing, SameSeedSameSolutionAndTheHeadingMatches) {
  TCircuit c = OpenOval(1, tsNINCO, 3);
  // The problem starts from the oval's end with no adapter, an empty mask that allows every code,
  // and clearance 2.
  const TClosingProblem p = ClosingProblem(c, c.Count(), std::nullopt, 0, 2);
  // Two default generators start in the same state.
  common::ProgramRandom a, b;
  const TRandomOutcome first = SearchClosingRandom(p, a);
  const TRandomOutcome second = SearchClosingRandom(p, b);
  EXPECT_EQ(first.Codes, second.Codes);
  EXPECT_EQ(a.Seed(), b.Seed());
  ASSERT_TRUE(first.Found);
  TMoveSet<double> moves(true, 180);
  double x = p.StartX, y = p.StartY, h = p.StartHeading;
  // Replaying the found codes with NINCO moves at width 180 must reach the target heading.
  for (uint8_t code : first.Codes) moves.ApplyMove(code, x, y, h);
  EXPECT_TRUE(HeadingMatches(h, p.TargetHeading));
  EXPECT_NE(first.Codes, TRandomCodes{});
  // The next search goes on from where the generator stands.
  EXPECT_NE(a.Seed(), common::ProgramRandom().Seed());
}

TEST(RandomClosing, MatchingHeadingEndsAtOnceWithNothing) {
  // The oval lacks only straights, so its heading already matches and the random search reports
  // found with no codes.
  TCircuit c = OpenOval(2);
  const TClosingProblem p = ClosingProblem(c, c.Count(), std::nullopt, ExclusionMask(
      {true, false, false, false, false, false, false}), 1);
  common::ProgramRandom random;
  const TRandomOutcome out = SearchClosingRandom(p, random);
  EXPECT_TRUE(out.Found);
  EXPECT_EQ(out.Codes, TRandomCodes{});
}

TEST(RandomClosing, UnreachableHeadingReportsNoSolution) {
  TCircuit c(1000, 600);
  c.AppendPiece(tkStandardStraight, 0, tsNINCO);
  c.AppendPiece(tkOuterCurve, 0, tsNINCO);
  TCloseOptions o = Only({tkStandardStraight, tkStandardCurve});
  o.RandomSearch = true;
  common::ProgramRandom random;
  int asked = 0;
  TCloseCallbacks callbacks;
  callbacks.SearchAnother = [&] { return ++asked < 5; };
  const TCloseReport r = CloseCircuit(c, o, random, callbacks);
  EXPECT_TRUE(r.NoSolution);
  // The heading cannot be matched with pi/4 curves, so no solution is reported before the user is
  // ever asked for another.
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(c.Count(), 2);
}

}  // namespace
}  // namespace corvane
