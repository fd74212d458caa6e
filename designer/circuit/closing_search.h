#pragma once
// Closing an open circuit: searching for a short sequence of catalogue
// pieces (seven at most, ten with the random search) that brings the end of
// the last piece onto the start of piece 1 with the same heading.
//
// The searches work on move codes 0..11 (0 = no piece). Code k is the
// piece MoveKind(k) laid with MoveOrientation(k); codes 4..7 turn left
// (orientation 1), 8..11 the same curves turning right.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "common/program_random.h"
#include "designer/circuit/circuit.h"

namespace corvane {

constexpr int kClosingDigits = 7;
constexpr int kRandomGenes = 10;
constexpr int kMoveCodes = 12;
constexpr int kClosingProgressMax = 132;
constexpr int kTextOuterCurvesRequired = 207;  // "Outer or super outer curves are required."

using TClosingCodes = std::array<uint8_t, kClosingDigits>;
using TRandomCodes = std::array<uint8_t, kRandomGenes>;

// Bit k set: code k may not be used. Bit 0 is never set.
using TExclusionMask = uint16_t;

// The seven piece boxes of the close dialog, indexed by kind 0..6.
using TClosingPieces = std::array<bool, 7>;

// Pieces the searches may use, per system [tsSCX, tsNINCO] and kind 0..6.
using TStockAvailable = std::array<std::array<int, 7>, 2>;
// Stock counts in the shape of the track list: [system][kind 0..14].
using TStockCounts = std::array<std::array<int32_t, kTrackKindCount>, 2>;

TTrackKind MoveKind(int code);
uint8_t MoveOrientation(int code);
bool IsMoveAllowed(TExclusionMask mask, int code);

TExclusionMask ExclusionMask(const TClosingPieces& allowed);

// A curve whose outer lanes would need more than a super outer curve cannot
// be built: super outer curves need 1 lane pair, outer curves at most 2,
// standard curves at most 3. Unavailable kinds are switched off.
bool ClosingKindAvailable(int kind, int lanePairs);
TClosingPieces ApplyLaneRules(TClosingPieces allowed, int lanePairs);

// Available = stock - what the circuit already needs, never below 0.
TStockAvailable StockAvailable(const TCircuit& circuit, const TStockCounts& stock);

// Direction tables and the length or chord of every move code for one
// track system and piece width. Real is float for the plain search and
// double for the other two.
template <typename Real>
class TMoveSet {
 public:
  static constexpr int kMinDirection = -34;
  static constexpr int kMaxDirection = 34;

  TMoveSet(bool ninco, double width);

  // Advances a pose by one move; code 0 and codes above 11 change nothing.
  void ApplyMove(int code, Real& x, Real& y, Real& heading) const;

  // Pieces of ApplyMove, for searches that follow headings on their own.
  // Normalised: into [0, 2 pi) by one turn at most. Direction: the table
  // index of the move from a normalised heading. Turned: heading after it.
  static Real Normalised(Real heading);
  int Direction(int code, Real heading) const;
  Real Turned(int code, Real heading) const;
  Real Cos(int k) const { return cos_[k - kMinDirection]; }
  Real Sin(int k) const { return sin_[k - kMinDirection]; }
  Real Length(int code) const { return length_[code]; }

 private:
  std::array<Real, kMaxDirection - kMinDirection + 1> cos_{};
  std::array<Real, kMaxDirection - kMinDirection + 1> sin_{};
  std::array<Real, kMoveCodes> length_{};
};

// The final heading matches the target within 0.01 rad, up to two turns.
template <typename Real>
bool HeadingMatches(Real heading, Real target);

// Everything a search needs once any width adapter is in place.
struct TClosingProblem {
  double StartX = 0, StartY = 0, StartHeading = 0;     // end of the last piece
  double TargetX = 0, TargetY = 0, TargetHeading = 0;  // start of piece 1
  bool Ninco = true;   // system of the last piece
  double Width = 180;  // Width of the last piece
  int LanePairs = 1;
  TExclusionMask Mask = 0;
  int Clearance = 1;  // cm, 0..5
};

// Called with 0..132 as the counting advances.
using TClosingProgress = std::function<void(int)>;

struct TSearchOutcome {
  TClosingCodes Codes{};
  int MessageText = -1;  // 207 when the angle gap needs outer curves
};

struct TRandomOutcome {
  TRandomCodes Codes{};
  bool Found = true;  // false: no sequence of the allowed pieces matches the heading
};

// Exhaustive search over every sequence of 1..7 allowed pieces, shortest
// first, in single precision; the first sequence that improves the best
// gap by more than 0.01 mm^2 wins, and the search stops below the clearance.
TSearchOutcome SearchClosing(const TClosingProblem& problem, const TClosingProgress& progress = {});

// The same in double precision, without the angle test, skipping every
// sequence that needs more pieces of the new pieces' system than available.
TSearchOutcome SearchClosingFromStock(const TClosingProblem& problem, const std::array<int, 7>& available,
                                      const TClosingProgress& progress = {});

// Genetic search of ten genes; the generator continues where it stands.
TRandomOutcome SearchClosingRandom(const TClosingProblem& problem, common::ProgramRandom& random);

// The adaptation chicane (its system) that makes the circuit end in piece
// 1's width, when the chain up to piece `last` needs one.
std::optional<TTrackSystem> WidthAdapter(const TCircuit& circuit, int last);

// The search inputs for the chain up to piece `last`, followed by the
// given adapter (not appended: the plan stays free of changes).
TClosingProblem ClosingProblem(const TCircuit& circuit, int last, std::optional<TTrackSystem> adapter,
                               TExclusionMask mask, int clearance);

// The three searches as circuit operations: each appends the width adapter
// first (when it fits) and returns the codes found.
TSearchOutcome FindClosingSequence(TCircuit& circuit, TExclusionMask mask, int clearance,
                                   const TClosingProgress& progress = {});
TSearchOutcome FindClosingSequenceFromStock(TCircuit& circuit, const TStockAvailable& available,
                                            TExclusionMask mask, int clearance,
                                            const TClosingProgress& progress = {});
TRandomOutcome FindClosingSequenceRandom(TCircuit& circuit, TExclusionMask mask, int clearance,
                                         common::ProgramRandom& random);

// Tidying the codes of a random solution: compacting, (3, 3) -> half
// straight, (2, 2) -> standard straight, (3, 2, 3) -> standard straight
// with a beep each. Returns the number of beeps.
int TidyRandomCodes(TRandomCodes& codes, bool halfAllowed, bool standardAllowed);

}  // namespace corvane
