#pragma once
// The close command without its windows: the options of the dialog go in,
// the window's progress bar and the random-search question are callbacks.

#include <functional>

#include "designer/circuit/closing_search.h"

namespace corvane {

struct TCloseOptions {
  TClosingPieces Pieces{true, true, true, true, true, true, true};  // before the lane rules
  int Clearance = 1;  // cm, 0..5
  bool UseStock = false;
  bool RandomSearch = false;
  TStockCounts Stock{};  // the user's stock, read with UseStock
};

struct TCloseCallbacks {
  TClosingProgress Progress;               // 0..132 during the exhaustive searches
  std::function<bool()> SearchAnother;     // after each random solution: true = "Yes"
  std::function<void()> Beep;              // each (3, 2, 3) joined into one straight
};

struct TCloseReport {
  bool Done = false;        // the command ran (an empty circuit: nothing to close)
  bool SingleRacing = false;  // a single-racing set was added instead of a search
  bool LimitReached = false;  // refused: the pieces would pass the 300-piece limit
  bool NoSolution = false;    // random search: no sequence can match the heading
  int MessageText = -1;       // 207 when outer curves are needed but excluded
  TRandomCodes Codes{};       // the last search's codes as found (7 + three zeros, or 10)
  int Appended = 0;           // pieces added by the command, adapter included
  bool AdapterAppended = false;
};

// Steps 2-7 of the close command on the circuit (the caller takes the
// undo copy first). Uses `random` for the random search.
TCloseReport CloseCircuit(TCircuit& circuit, const TCloseOptions& options, common::ProgramRandom& random,
                          const TCloseCallbacks& callbacks = {});

}  // namespace corvane
