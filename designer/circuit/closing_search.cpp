// The exhaustive closing searches (plain and stock-limited).
//
// The result is defined by counting through every sequence in a fixed
// order and applying each one move by move, but visiting 11^7 candidates
// that way takes far too long. The same answer comes out of this:
// - Sequences split into a prefix (digits 1-4, applied first, changing
//   fastest) and a suffix (digits 5-7). Every prefix is applied once, exactly,
//   and kept with its pose.
// - The heading of a candidate only depends on its turns, so prefixes are
//   grouped by their exact heading; per suffix, each group is followed
//   through the suffix once, which decides the heading test for the whole
//   group and gives the suffix displacement.
// - A candidate's gap is then estimated from the prefix pose plus the
//   suffix displacement, with a bound on the rounding of the sequential
//   arithmetic. Only candidates whose bound leaves them able to beat the
//   best are applied exactly, in counting order, so ties and the stopping
//   rule come out as they would one by one.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <unordered_map>
#include <vector>

#include "designer/circuit/closing_search.h"

namespace corvane {

namespace {

constexpr int kPrefixDigits = 4;
constexpr int kClasses = 16;  // headings in steps of pi/8
constexpr double kPi = std::numbers::pi;

// Heading class of a code: its turn in eighths of pi.
int TurnEighths(int code) {
  static constexpr std::array<int, kMoveCodes> kTurns{0, 0, 0, 0, -2, -2, -1, -1, 2, 2, 1, 1};
  return kTurns[code];
}

template <typename Real>
struct TPose {
  Real X, Y, H;
};

// Plain search, single precision; the stock search, double precision,
// also filters candidates by the pieces they need.
template <typename Real>
class TExhaustiveSearch {
 public:
  using TAccept = std::function<bool(const TClosingCodes&)>;

  TExhaustiveSearch(const TClosingProblem& p, const TAccept& accept, const TClosingProgress& progress)
      : moves_(p.Ninco, p.Width), mask_(p.Mask), accept_(accept), progress_(progress) {
    start_ = {static_cast<Real>(p.StartX), static_cast<Real>(p.StartY), static_cast<Real>(p.StartHeading)};
    tx_ = static_cast<Real>(p.TargetX);
    ty_ = static_cast<Real>(p.TargetY);
    th_ = static_cast<Real>(p.TargetHeading);
    const Real clearance = static_cast<Real>(10 * p.Clearance);
    threshold_ = clearance * clearance;
    if (threshold_ == 0) threshold_ = static_cast<Real>(0.01);
    best_ = Gap(start_.X, start_.Y);
    for (int code = 1; code < kMoveCodes; ++code) {
      if (IsMoveAllowed(mask_, code)) allowed_.push_back(code);
    }
  }

  TClosingCodes Run() {
    // Without an allowed piece the counting would never move on.
    if (progress_) progress_(0);
    if (allowed_.empty()) return {};
    BuildPrefixes();
    if (ShortSequences()) return bestCodes_;
    Suffixes();
    return bestCodes_;
  }

 private:
  struct TPrefix {
    TPose<Real> Pose;
    int Group;
  };
  struct TClassEntry {
    double X, Y;  // exact prefix position
    int Group;
    int Index;
  };

  Real Gap(Real x, Real y) const {
    const Real dx = x - tx_;
    const Real dy = y - ty_;
    return dx * dx + dy * dy;
  }

  // The rule of the counting: a candidate must beat the best by more than
  // 0.01; true when the search stops (the best is within the clearance).
  bool Consider(const TClosingCodes& codes, Real gap) {
    if (best_ - gap > static_cast<Real>(0.01)) {
      best_ = gap;
      bestCodes_ = codes;
    }
    return best_ < threshold_;
  }

  TClosingCodes PrefixCodes(int length, int index) const {
    TClosingCodes codes{};
    const int n = static_cast<int>(allowed_.size());
    for (int d = 0; d < length; ++d, index /= n) codes[d] = static_cast<uint8_t>(allowed_[index % n]);
    return codes;
  }

  // Prefixes of every length 1..4 in counting order (digit 1 fastest),
  // each applied exactly from the start pose.
  void BuildPrefixes() {
    const int n = static_cast<int>(allowed_.size());
    std::vector<TPose<Real>> previous{start_};
    for (int length = 1; length <= kPrefixDigits; ++length) {
      std::vector<TPose<Real>> poses(previous.size() * n);
      for (size_t i = 0; i < poses.size(); ++i) {
        TPose<Real> pose = previous[i % previous.size()];
        moves_.ApplyMove(allowed_[i / previous.size()], pose.X, pose.Y, pose.H);
        poses[i] = pose;
      }
      prefixes_[length] = std::move(poses);
      previous = prefixes_[length];
    }
    GroupFullPrefixes();
  }

  int ClassOf(Real heading) const {
    const long turns = std::lround((static_cast<double>(heading) - start_.H) / (kPi / 8));
    return static_cast<int>(((turns % kClasses) + kClasses) % kClasses);
  }

  void GroupFullPrefixes() {
    std::unordered_map<uint64_t, int> byHeading;
    const auto& full = prefixes_[kPrefixDigits];
    for (size_t i = 0; i < full.size(); ++i) {
      const double h = full[i].H;
      uint64_t key;
      std::memcpy(&key, &h, sizeof key);
      auto [it, added] = byHeading.emplace(key, static_cast<int>(groupHeading_.size()));
      if (added) {
        groupHeading_.push_back(full[i].H);
        groupsOfClass_[ClassOf(full[i].H)].push_back(it->second);
      }
      const int group = it->second;
      classEntries_[ClassOf(full[i].H)].push_back(
          {static_cast<double>(full[i].X), static_cast<double>(full[i].Y), group, static_cast<int>(i)});
    }
    groupPass_.assign(groupHeading_.size(), false);
    groupShift_.assign(groupHeading_.size(), {0, 0});
    // A final class can only pass when its ideal heading lies near the target.
    for (int c = 0; c < kClasses; ++c) {
      const double diff = static_cast<double>(start_.H) + c * kPi / 8 - static_cast<double>(th_);
      const double off = std::abs(diff - 2 * kPi * std::round(diff / (2 * kPi)));
      classMayPass_[c] = off < 0.012;
    }
    // Rounding of the sequential arithmetic over at most three suffix moves.
    double longest = 0;
    for (int code : allowed_) longest = std::max(longest, static_cast<double>(moves_.Length(code)));
    const double reach = std::max(std::abs(static_cast<double>(start_.X)), std::abs(static_cast<double>(start_.Y))) +
                         std::max(std::abs(static_cast<double>(tx_)), std::abs(static_cast<double>(ty_))) +
                         kClosingDigits * longest;
    unit_ = std::numeric_limits<Real>::epsilon();
    slack_ = 4 * unit_ * (reach + 3 * longest) * (kClosingDigits - kPrefixDigits) + 1e-9;
  }

  // Sequences of 1..4 pieces: every one is a prefix already applied.
  bool ShortSequences() {
    for (int length = 1; length <= kPrefixDigits; ++length) {
      const auto& poses = prefixes_[length];
      for (size_t i = 0; i < poses.size(); ++i) {
        const TPose<Real>& pose = poses[i];
        if (HeadingMatches(pose.H, th_)) {
          const TClosingCodes codes = PrefixCodes(length, static_cast<int>(i));
          if (!accept_ || accept_(codes)) {
            if (Consider(codes, Gap(pose.X, pose.Y))) return true;
            continue;
          }
        }
        if (best_ < threshold_) return true;
      }
    }
    return false;
  }

  // One step of a suffix digit (5..7) as the counting does it: past 11 it
  // becomes 1 and carries, excluded codes are stepped over, and every
  // single step of digit 6 moves the progress bar. True: carried out of 7.
  bool Step(int digit) {
    bool carriedOut = false;
    do {
      ++digits_[digit];
      if (digit == 6) Progress();
      if (digits_[digit] > 11) {
        digits_[digit] = 1;
        if (digit == kClosingDigits) {
          carriedOut = true;
        } else if (Step(digit + 1)) {
          carriedOut = true;
        }
      }
    } while (!IsMoveAllowed(mask_, digits_[digit]));
    return carriedOut;
  }

  void Progress() {
    ++steps_;
    if (progress_ && steps_ <= kClosingProgressMax) progress_(steps_);
  }

  void Suffixes() {
    // The candidate reached by the carry out of digit 7 repeats an earlier
    // one and cannot change the best, so the counting ends there.
    while (!Step(kPrefixDigits + 1)) {
      if (Suffix()) return;
    }
  }

  // All candidates of the current suffix, in counting order. True: stop.
  bool Suffix() {
    int turn = 0;
    for (int d = kPrefixDigits + 1; d <= kClosingDigits; ++d) turn += TurnEighths(digits_[d]);
    // Classes lie pi/8 apart, so at most one can end within reach of the
    // target heading.
    int passing = -1;
    for (int c = 0; c < kClasses && passing < 0; ++c) {
      if (classMayPass_[((c + turn) % kClasses + kClasses) % kClasses]) passing = c;
    }
    if (passing < 0) return false;
    bool any = false;
    for (int g : groupsOfClass_[passing]) any |= FollowSuffix(g);
    if (!any) return false;
    return Candidates(classEntries_[passing]);
  }

  // Follows a prefix group through the suffix: decides its heading test and
  // the suffix displacement, exact in the heading, estimated in position.
  bool FollowSuffix(int g) {
    Real h = groupHeading_[g];
    double dx = 0, dy = 0;
    for (int d = kPrefixDigits + 1; d <= kClosingDigits && digits_[d] != 0; ++d) {
      const int code = digits_[d];
      h = moves_.Normalised(h);
      const int k = moves_.Direction(code, h);
      dx += static_cast<double>(moves_.Cos(k)) * static_cast<double>(moves_.Length(code));
      dy += static_cast<double>(moves_.Sin(k)) * static_cast<double>(moves_.Length(code));
      h = moves_.Turned(code, h);
    }
    groupPass_[g] = HeadingMatches(h, th_);
    groupShift_[g] = {dx - static_cast<double>(tx_), dy - static_cast<double>(ty_)};
    return groupPass_[g];
  }

  bool Candidates(const std::vector<TClassEntry>& entries) {
    double best = static_cast<double>(best_);
    for (const TClassEntry& entry : entries) {
      if (!groupPass_[entry.Group]) continue;
      const auto& shift = groupShift_[entry.Group];
      const double ex = entry.X + shift[0];
      const double ey = entry.Y + shift[1];
      const double gap = ex * ex + ey * ey;
      const double bound = 2 * slack_ * (std::abs(ex) + std::abs(ey)) + 2 * slack_ * slack_ + 8 * unit_ * gap;
      if (gap - bound >= best) continue;
      if (Exact(entry.Index)) return true;
      best = static_cast<double>(best_);
    }
    return false;
  }

  bool Exact(int index) {
    TClosingCodes codes = PrefixCodes(kPrefixDigits, index);
    for (int d = kPrefixDigits + 1; d <= kClosingDigits; ++d) codes[d - 1] = static_cast<uint8_t>(digits_[d]);
    if (accept_ && !accept_(codes)) return false;
    TPose<Real> pose = prefixes_[kPrefixDigits][index];
    for (int d = kPrefixDigits + 1; d <= kClosingDigits; ++d) moves_.ApplyMove(digits_[d], pose.X, pose.Y, pose.H);
    return Consider(codes, Gap(pose.X, pose.Y));
  }

  TMoveSet<Real> moves_;
  TExclusionMask mask_;
  const TAccept& accept_;
  const TClosingProgress& progress_;
  TPose<Real> start_{};
  Real tx_{}, ty_{}, th_{};
  Real threshold_{};
  Real best_{};
  TClosingCodes bestCodes_{};
  std::vector<int> allowed_;
  std::array<std::vector<TPose<Real>>, kPrefixDigits + 1> prefixes_;
  std::vector<Real> groupHeading_;
  std::vector<bool> groupPass_;
  std::vector<std::array<double, 2>> groupShift_;
  std::array<std::vector<int>, kClasses> groupsOfClass_;
  std::array<std::vector<TClassEntry>, kClasses> classEntries_;
  std::array<bool, kClasses> classMayPass_{};
  double unit_ = 0;
  double slack_ = 0;
  std::array<int, kClosingDigits + 1> digits_{};  // 1-based, digits 5..7 used
  int steps_ = 0;
};

// Catalogue pieces of one move code with P lane pairs, by kind 0..6: a
// straight takes one piece per lane pair, a curve a nest of curves.
std::array<int, 7> PiecesOfCode(int code, int lanePairs) {
  std::array<int, 7> n{};
  const int kind = MoveKind(code);
  const int p = lanePairs;
  switch (kind) {
    case tkStandardCurve:
      n[3] = 1;
      if (p > 1) n[5] = 2;
      if (p > 2) n[6] = 2;
      break;
    case tkInnerCurve:
      n[4] = 1;
      if (p > 1) n[3] = 1;
      if (p > 2) n[5] = 2;
      if (p > 3) n[6] = 2;
      break;
    case tkOuterCurve:
      n[5] = 1;
      if (p > 1) n[6] = 1;
      break;
    case tkSuperOuterCurve:
      n[6] = 1;
      break;
    default:
      n[kind] = p;
  }
  return n;
}

// The angle gap is not a multiple of 45 degrees while neither left-turning
// 22.5 degree curve may be used.
bool NeedsOuterCurves(const TClosingProblem& p) {
  const float q = std::abs(static_cast<float>(p.StartHeading) - static_cast<float>(p.TargetHeading)) /
                  static_cast<float>(kPi / 4);
  const double whole = std::nearbyint(static_cast<double>(q));
  const double tenths = std::nearbyint(static_cast<double>(q) * 10) / 10;
  const bool outerExcluded = !IsMoveAllowed(p.Mask, 6) && !IsMoveAllowed(p.Mask, 7);
  return whole != tenths && outerExcluded;
}

}  // namespace

TSearchOutcome SearchClosing(const TClosingProblem& problem, const TClosingProgress& progress) {
  TSearchOutcome outcome;
  if (NeedsOuterCurves(problem)) {
    outcome.MessageText = kTextOuterCurvesRequired;
    return outcome;
  }
  const std::function<bool(const TClosingCodes&)> none;
  outcome.Codes = TExhaustiveSearch<float>(problem, none, progress).Run();
  return outcome;
}

TSearchOutcome SearchClosingFromStock(const TClosingProblem& problem, const std::array<int, 7>& available,
                                      const TClosingProgress& progress) {
  std::array<std::array<int, 7>, kMoveCodes> perCode{};
  for (int code = 1; code < kMoveCodes; ++code) perCode[code] = PiecesOfCode(code, problem.LanePairs);
  const std::function<bool(const TClosingCodes&)> enough = [&](const TClosingCodes& codes) {
    std::array<int, 7> needed{};
    for (uint8_t code : codes) {
      for (int kind = 0; kind < 7; ++kind) needed[kind] += perCode[code][kind];
    }
    for (int kind = 0; kind < 7; ++kind) {
      if (needed[kind] > available[kind]) return false;
    }
    return true;
  };
  TSearchOutcome outcome;
  outcome.Codes = TExhaustiveSearch<double>(problem, enough, progress).Run();
  return outcome;
}

}  // namespace corvane
