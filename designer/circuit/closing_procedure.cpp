// The width adapter, the search inputs of a circuit, and the close command.
#include "designer/circuit/closing_procedure.h"

#include <algorithm>

namespace corvane {

namespace {

// Width per lane pair, using integer division, decides the system of a piece.
bool IsNincoPiece(const TTrack& piece, int lanePairs) { return piece.Width / lanePairs == kNincoWidth; }

// Zero codes are empty slots and add no piece.
int PieceCount(const TRandomCodes& codes) {
  return static_cast<int>(std::count_if(codes.begin(), codes.end(), [](uint8_t c) { return c != 0; }));
}

// Widens the seven exhaustive codes into the ten-slot layout, with zeros in the trailing slots.
TRandomCodes Padded(const TClosingCodes& codes) {
  TRandomCodes padded{};
  std::copy(codes.begin(), codes.end(), padded.begin());
  return padded;
}

// Removes the previous random solution: it is the selected end of the chain.
void RemoveSolution(TCircuit& c, int pieces) {
  // Only the final piece stays selected; pieces is the previous round's count, so the first round
  // deletes nothing.
  for (int i = 1; i < c.Count(); ++i) c.Pieces[i].Selected = false;
  c.SelFirst = c.SelLast = c.Count();
  for (int k = 0; k < pieces; ++k) c.DeleteSelectedPiece();
}

void AppendSolution(TCircuit& c, const TRandomCodes& codes) {
  // The system comes from the current last piece, which is the adapter when one was just appended.
  const TTrackSystem system = IsNincoPiece(c.Pieces[c.Count()], c.LanePairs) ? tsNINCO : tsSCX;
  for (uint8_t code : codes) {
    if (code != 0) c.AppendPiece(MoveKind(code), MoveOrientation(code), system);
  }
}

void SelectLast(TCircuit& c, int n) {
  for (TTrack& piece : c.Pieces) piece.Selected = piece.Replacing = false;
  // Selects the n newest pieces; with n = 0, SelFirst ends up one past SelLast.
  for (int i = c.Count() - n + 1; i <= c.Count(); ++i) c.Pieces[i].Selected = true;
  c.SelFirst = c.Count() - n + 1;
  c.SelLast = c.Count();
  c.Relink(false);
  c.Modified = true;
}

}  // namespace

// Returns the system for an adaptation chicane the closing needs, or nothing. Example: a piece 1
// that is not a chicane and an end of different width gives piece 1's own system.
std::optional<TTrackSystem> WidthAdapter(const TCircuit& circuit, int last) {
  const TTrack& first = circuit.Pieces[1];
  const TTrack& end = circuit.Pieces[last];
  const bool firstIsScx = first.Width / circuit.LanePairs == kScxWidth;
  if (first.Width != end.Width && first.Kind != tkAdaptationChicane) return firstIsScx ? tsSCX : tsNINCO;
  // Piece 1 is itself a chicane: the circuit has to end in its start width.
  if (first.Width == end.Width && first.Kind == tkAdaptationChicane) return firstIsScx ? tsNINCO : tsSCX;
  return std::nullopt;
}

TClosingProblem ClosingProblem(const TCircuit& circuit, int last, std::optional<TTrackSystem> adapter,
                               TExclusionMask mask, int clearance) {
  // A copy, so a planned adapter can stand in for the end without the circuit changing.
  TTrack end = circuit.Pieces[last];
  if (adapter) {
    const TRealPoint at = end.EndPoint();
    // The planned adapter sits at the end point with the end angle, and the search starts from the
    // adapter's far end.
    end = TTrack::Create(circuit, tkAdaptationChicane, at.X, at.Y, end.EndAngle(), 1, *adapter);
  }
  const TTrack& first = circuit.Pieces[1];
  TClosingProblem p;
  const TRealPoint start = end.EndPoint();
  p.StartX = start.X;
  p.StartY = start.Y;
  p.StartHeading = end.EndAngle();
  // The target is piece 1's Points[1] and its angle.
  p.TargetX = first.Points[1].X;
  p.TargetY = first.Points[1].Y;
  p.TargetHeading = first.Angle;
  // System and width come from the end, or from the adapter, so move lengths match the pieces that
  // will be laid.
  p.Ninco = IsNincoPiece(end, circuit.LanePairs);
  p.Width = end.Width;
  p.LanePairs = circuit.LanePairs;
  p.Mask = mask;
  p.Clearance = clearance;
  return p;
}

namespace {

TClosingProblem WithAdapterAppended(TCircuit& circuit, TExclusionMask mask, int clearance) {
  // Unlike CloseCircuit, this appends the adapter to the circuit before the search runs.
  if (const auto adapter = WidthAdapter(circuit, circuit.Count())) {
    circuit.AppendPiece(tkAdaptationChicane, 1, *adapter);
  }
  return ClosingProblem(circuit, circuit.Count(), std::nullopt, mask, clearance);
}

}  // namespace

TSearchOutcome FindClosingSequence(TCircuit& circuit, TExclusionMask mask, int clearance,
                                   const TClosingProgress& progress) {
  return SearchClosing(WithAdapterAppended(circuit, mask, clearance), progress);
}

TSearchOutcome FindClosingSequenceFromStock(TCircuit& circuit, const TStockAvailable& available,
                                            TExclusionMask mask, int clearance,
                                            const TClosingProgress& progress) {
  const TClosingProblem p = WithAdapterAppended(circuit, mask, clearance);
  // The stock of the system the new pieces belong to, whatever "Start with"
  // says: once that setting no longer matches the circuit, the NINCO
  // counts would limit SCX pieces.
  return SearchClosingFromStock(p, available[p.Ninco ? tsNINCO : tsSCX], progress);
}

TRandomOutcome FindClosingSequenceRandom(TCircuit& circuit, TExclusionMask mask, int clearance,
                                         common::ProgramRandom& random) {
  return SearchClosingRandom(WithAdapterAppended(circuit, mask, clearance), random);
}

TCloseReport CloseCircuit(TCircuit& circuit, const TCloseOptions& options, common::ProgramRandom& random,
                          const TCloseCallbacks& callbacks) {
  TCloseReport report;
  // An empty circuit returns with Done still false.
  if (circuit.Count() == 0) return report;
  report.Done = true;
  if (circuit.SingleRacing) {
    report.SingleRacing = true;
    // A circuit that already ends in a single-racing piece gets nothing added, and Appended stays
    // 0.
    if (!IsSingleRacingKind(circuit.Pieces[circuit.Count()].Kind)) {
      const int before = circuit.Count();
      const TEditResult added = circuit.AddSingleRacingSet();
      report.LimitReached = added.LimitReached;
      report.MessageText = added.MessageText;
      if (added) circuit.Relink(false);
      report.Appended = circuit.Count() - before;
    }
    return report;
  }

  const TClosingPieces pieces = ApplyLaneRules(options.Pieces, circuit.LanePairs);
  const TExclusionMask mask = ExclusionMask(pieces);
  const TStockAvailable available = StockAvailable(circuit, options.Stock);
  int previous = 0;  // pieces of the random solution on show
  for (;;) {
    // The whole closing is planned first, so that one passing the piece
    // limit is refused before anything changes.
    const int last = circuit.Count() - previous;
    // last excludes the random solution on show, so the adapter check and the start pose ignore
    // those pieces.
    const auto adapter = WidthAdapter(circuit, last);
    const TClosingProblem problem = ClosingProblem(circuit, last, adapter, mask, options.Clearance);
    TRandomCodes codes{};
    bool found = true;
    if (options.RandomSearch) {
      const TRandomOutcome outcome = SearchClosingRandom(problem, random);
      codes = outcome.Codes;
      found = outcome.Found;
    } else if (options.UseStock) {
      codes = Padded(SearchClosingFromStock(problem, available[problem.Ninco ? tsNINCO : tsSCX],
                                            callbacks.Progress).Codes);
    } else {
      const TSearchOutcome outcome = SearchClosing(problem, callbacks.Progress);
      codes = Padded(outcome.Codes);
      // Only the plain search sets a message, e.g. when outer curves are needed but excluded.
      report.MessageText = outcome.MessageText;
    }
    // The report keeps the codes as searched, before the tidy-up.
    report.Codes = codes;
    if (options.RandomSearch) {
      // Pairs are joined only into piece types that are allowed; each 3, 2, 3 run turned into one
      // straight gives one beep.
      const int beeps = TidyRandomCodes(codes, pieces[tkHalfStraight], pieces[tkStandardStraight]);
      for (int b = 0; b < beeps && callbacks.Beep; ++b) callbacks.Beep();
    }
    const int n = PieceCount(codes);
    // Example: 295 kept pieces, an adapter and 5 codes make 301, which is refused when kMaxPieces
    // is 300.
    if (last + (adapter ? 1 : 0) + n > kMaxPieces) {
      report.LimitReached = true;
      return report;
    }
    // The previous solution is removed only once the new one is known to fit.
    RemoveSolution(circuit, previous);
    if (adapter) {
      circuit.AppendPiece(tkAdaptationChicane, 1, *adapter);
      report.AdapterAppended = true;
    }
    AppendSolution(circuit, codes);
    SelectLast(circuit, n);
    report.Appended = (report.AdapterAppended ? 1 : 0) + n;
    // The exhaustive searches finish after a single round.
    if (!options.RandomSearch) return report;
    // The codes were already appended and counted before a missing solution is reported.
    if (!found) {
      report.NoSolution = true;
      return report;
    }
    // Without a SearchAnother callback the loop stops after the first random solution.
    if (!callbacks.SearchAnother || !callbacks.SearchAnother()) return report;
    // The next round starts by deleting these n pieces.
    previous = n;
  }
}

}  // namespace corvane
