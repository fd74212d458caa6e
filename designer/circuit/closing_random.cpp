// The genetic closing search and the tidy-up of its codes.
#include <cmath>
#include <numbers>
#include <utility>

#include "designer/circuit/closing_search.h"

namespace corvane {

namespace {

constexpr int kPopulation = 10;
constexpr int kParents = 4;
constexpr int kMaxGenerations = 10000;
// Individuals are drawn again until their heading matches. Where that is
// possible but rare the drawing is cut short here and the search reports
// no solution instead of seeming to hang.
constexpr long kMaxFills = 20'000'000;

int TurnEighths(int code) {
  static constexpr std::array<int, kMoveCodes> kTurns{0, 0, 0, 0, -2, -2, -1, -1, 2, 2, 1, 1};
  return kTurns[code];
}

// Can any sequence of up to ten allowed genes end with the target heading?
// Headings move in eighths of pi, so following the classes is enough.
bool HeadingReachable(const TClosingProblem& p) {
  std::array<bool, 16> reach{};
  reach[0] = true;
  for (int gene = 0; gene < kRandomGenes; ++gene) {
    std::array<bool, 16> next = reach;
    for (int c = 0; c < 16; ++c) {
      if (!reach[c]) continue;
      for (int code = 1; code < kMoveCodes; ++code) {
        if (IsMoveAllowed(p.Mask, code)) next[((c + TurnEighths(code)) % 16 + 16) % 16] = true;
      }
    }
    reach = next;
  }
  for (int c = 0; c < 16; ++c) {
    const double diff = p.StartHeading + c * std::numbers::pi / 8 - p.TargetHeading;
    const double off = std::abs(diff - 2 * std::numbers::pi * std::round(diff / (2 * std::numbers::pi)));
    if (reach[c] && off < 0.012) return true;
  }
  return false;
}

class TGeneticSearch {
 public:
  TGeneticSearch(const TClosingProblem& p, common::ProgramRandom& random)
      : p_(p), moves_(p.Ninco, p.Width), random_(random) {
    const double clearance = 10.0 * p.Clearance;
    threshold_ = clearance * clearance;
    if (threshold_ == 0) threshold_ = 0.01;
  }

  TRandomOutcome Run() {
    TRandomOutcome outcome;
    if (!HeadingReachable(p_)) {
      outcome.Found = false;
      return outcome;
    }
    for (int i = 0; i < kPopulation; ++i) {
      if (!Fill(i)) return NotFound();
    }
    for (int i = 0; i < kPopulation; ++i) fitness_[i] = Fitness(i);
    int generation = 0;
    do {
      Select();
      Cross();
      Mutate();
      for (int i = kParents; i < kPopulation; ++i) {
        if (!HeadingOk(i) && !Fill(i)) return NotFound();
        fitness_[i] = Fitness(i);
      }
      ++generation;
    } while (generation <= kMaxGenerations && fitness_[0] >= threshold_);
    outcome.Codes = genes_[0];
    return outcome;
  }

 private:
  static TRandomOutcome NotFound() {
    TRandomOutcome outcome;
    outcome.Found = false;
    return outcome;
  }

  uint8_t Gene() {
    int gene = random_.Random(12);
    while (!IsMoveAllowed(p_.Mask, gene)) gene = (gene + 1) % kMoveCodes;
    return static_cast<uint8_t>(gene);
  }

  void Apply(int i, double& x, double& y, double& h) const {
    x = p_.StartX;
    y = p_.StartY;
    h = p_.StartHeading;
    for (uint8_t code : genes_[i]) moves_.ApplyMove(code, x, y, h);
  }

  bool HeadingOk(int i) const {
    double x, y, h;
    Apply(i, x, y, h);
    return HeadingMatches(h, p_.TargetHeading);
  }

  // Fills individual i with random genes until its heading matches.
  bool Fill(int i) {
    do {
      if (++fills_ > kMaxFills) return false;
      for (uint8_t& gene : genes_[i]) gene = Gene();
    } while (!HeadingOk(i));
    return true;
  }

  // Squared gap times the number of pieces: shorter solutions win.
  double Fitness(int i) const {
    double x, y, h;
    Apply(i, x, y, h);
    int pieces = 0;
    for (uint8_t code : genes_[i]) pieces += code != 0;
    const double dx = x - p_.TargetX;
    const double dy = y - p_.TargetY;
    return (dx * dx + dy * dy) * pieces;
  }

  void Select() {
    for (int a = 0; a < kParents; ++a) {
      for (int q = a + 1; q < kPopulation; ++q) {
        if (fitness_[q] < fitness_[a]) {
          std::swap(genes_[a], genes_[q]);
          std::swap(fitness_[a], fitness_[q]);
        }
      }
    }
  }

  void Cross() {
    static constexpr std::array<std::pair<int, int>, 6> kPairs{{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}};
    for (int c = 0; c < 6; ++c) {
      const auto [first, second] = kPairs[c];
      TRandomCodes& child = genes_[kParents + c];
      for (int g = 0; g < kRandomGenes; ++g) {
        child[g] = random_.Random(2) == 1 ? genes_[first][g] : genes_[second][g];
      }
    }
  }

  void Mutate() {
    for (int i = kParents; i < kPopulation; ++i) {
      for (uint8_t& gene : genes_[i]) {
        if (random_.Random(25) == 1) gene = Gene();
      }
    }
  }

  const TClosingProblem& p_;
  TMoveSet<double> moves_;
  common::ProgramRandom& random_;
  double threshold_ = 0;
  std::array<TRandomCodes, kPopulation> genes_{};
  std::array<double, kPopulation> fitness_{};
  long fills_ = 0;
};

// One pass from the left; a position is not looked at again, so of two
// adjacent zeros only the first closes up.
void Compact(TRandomCodes& codes) {
  for (int i = 0; i < kRandomGenes; ++i) {
    if (codes[i] != 0) continue;
    for (int j = i; j + 1 < kRandomGenes; ++j) codes[j] = codes[j + 1];
    codes[kRandomGenes - 1] = 0;
  }
}

void JoinPairs(TRandomCodes& codes, uint8_t small, uint8_t joined) {
  for (int i = 0; i + 1 < kRandomGenes; ++i) {
    if (codes[i] == small && codes[i + 1] == small) {
      codes[i] = joined;
      codes[i + 1] = 0;
    }
  }
}

}  // namespace

TRandomOutcome SearchClosingRandom(const TClosingProblem& problem, common::ProgramRandom& random) {
  return TGeneticSearch(problem, random).Run();
}

int TidyRandomCodes(TRandomCodes& codes, bool halfAllowed, bool standardAllowed) {
  Compact(codes);
  if (halfAllowed) JoinPairs(codes, 3, 2);
  Compact(codes);
  if (standardAllowed) JoinPairs(codes, 2, 1);
  Compact(codes);
  int beeps = 0;
  if (standardAllowed) {
    for (int i = 0; i + 2 < kRandomGenes; ++i) {
      if (codes[i] == 3 && codes[i + 1] == 2 && codes[i + 2] == 3) {
        codes[i] = 1;
        codes[i + 1] = codes[i + 2] = 0;
        ++beeps;
      }
    }
  }
  return beeps;
}

}  // namespace corvane
