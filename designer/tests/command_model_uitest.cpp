// Random command sequences on the real designer window, driven by object
// name as a user would, with the chain checked after every step. A failing
// sequence is shrunk and printed so it can join kRegressions below.
//
// COMMAND_MODEL_SEQUENCES sets how many sequences run (default 300, 100 with
// AddressSanitizer), COMMAND_MODEL_SEED the first seed.

#include <QApplication>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <exception>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/program_random.h"
#include "designer/circuit/circuit_file.h"
#include "designer/tests/designer_window_fixture.h"
#include "designer/ui/texts.h"

using namespace corvane;
using corvane::testing::Designer;

namespace {

// How a step is performed: a tool button click, a curve button pressed with the left or right
// mouse button, a menu action, a click on a piece with or without Shift, a click off the pieces,
// or a save and reload.
enum Kind { kButton, kLeftCurve, kRightCurve, kItem, kClickPiece, kShiftClickPiece, kClickEmpty, kSaveReload };

// name is the object name looked up in the window; the clicks and the save-reload need none.
struct Command {
  Kind kind;
  const char* name;
};

// Every command the window offers that needs no typing in a dialog. Kept
// regressions name commands by index: add new ones at the end.
const Command kCommands[] = {
    // Inserts of every kind; curves in both orientations by mouse button.
    {kButton, "ToolButton22"}, {kButton, "ToolButton24"}, {kButton, "ToolButton25"},
    {kButton, "ToolButton26"}, {kButton, "ToolButton27"}, {kButton, "ToolButton28"},
    {kButton, "ToolButton45"}, {kButton, "ToolButton34"},
    {kLeftCurve, "ToolButton29"}, {kLeftCurve, "ToolButton30"}, {kLeftCurve, "ToolButton31"},
    {kLeftCurve, "ToolButton32"}, {kLeftCurve, "ToolButton46"},
    {kRightCurve, "ToolButton29"}, {kRightCurve, "ToolButton30"}, {kRightCurve, "ToolButton31"},
    {kRightCurve, "ToolButton32"}, {kRightCurve, "ToolButton46"},
    {kButton, "ToolButton36"},  // orientation
    // Selection; a click on the selected piece marks it for replacing, a
    // second one reverses the circuit.
    {kClickPiece, nullptr}, {kClickPiece, nullptr}, {kClickPiece, nullptr},
    {kShiftClickPiece, nullptr}, {kClickEmpty, nullptr}, {kItem, "SelectAll1"},
    // Editing.
    {kButton, "ToolButton44"}, {kItem, "Undo1"}, {kButton, "ToolButton19"}, {kItem, "Delete1"},
    {kItem, "CutTrack1"}, {kItem, "CopyTrack1"}, {kItem, "PasteTrack1"},
    {kButton, "ToolButton20"},  // fix
    {kButton, "ToolButton38"}, {kButton, "ToolButton39"}, {kButton, "ToolButton62"},
    {kButton, "ToolButton65"}, {kButton, "ToolButton64"}, {kButton, "ToolButton63"},
    {kButton, "ToolButton52"}, {kButton, "ToolButton40"}, {kButton, "ToolButton60"},
    {kButton, "ToolButton59"},  // single racing
    {kButton, "ToolButton11"}, {kButton, "ToolButton12"},
    {kButton, "ToolButton14"}, {kButton, "ToolButton15"}, {kButton, "ToolButton16"},
    {kButton, "ToolButton17"}, {kButton, "ToolButton43"}, {kButton, "ToolButton57"},
    {kButton, "ToolButton8"}, {kButton, "ToolButton10"},
    {kButton, "ToolButton54"},  // equilibrate
    {kItem, "Convert1"}, {kItem, "Close1"},
    {kSaveReload, nullptr},
};
constexpr int kCommandCount = sizeof kCommands / sizeof kCommands[0];

struct Step {
  int command;  // index into kCommands
  int arg;      // picks the piece for the clicks
};
using Sequence = std::vector<Step>;

// Sequences that once failed, shrunk.
const std::vector<Sequence> kRegressions = {
    {{19, 68}, {27, 260}},  // deleting the only piece left its index selected
    {{22, 108}, {34, 153}},  // a shift-click with nothing selected made the range 0..1
    {{22, 119}, {22, 203}, {22, 47}},  // shrinking a one-piece range went past the end
    // Cutting one chicane of a pair left the pieces after it in a system
    // that reading does not rebuild.
    {{42, 191}, {24, 231}, {7, 285}, {29, 32}, {56, 117}},
    {{24, 281}, {7, 180}, {21, 166}, {29, 14}, {56, 179}},
};

// Points of a piece compared between chains.
constexpr int kCorners[] = {1, 9, 10, 18};

// Copies of the pieces taken before saving, so the reload cannot change what they are compared
// with.
struct Snapshot {
  std::vector<TTrack> pieces;
};

Snapshot Take(const TCircuit& c) {
  Snapshot s;
  for (const TTrack& p : c.Pieces) s.pieces.push_back(p);
  return s;
}

// Returns the first difference between the saved chain and the reloaded circuit as text. It
// returns nothing if the count, kinds, orientations, widths and the four corner points (within
// 1e-6) all agree.
std::optional<std::string> SameChain(const Snapshot& a, const TCircuit& b) {
  if (static_cast<int>(a.pieces.size()) != b.Count())
    return "reload has " + std::to_string(b.Count()) + " pieces, saved " + std::to_string(a.pieces.size());
  for (int i = 1; i <= b.Count(); ++i) {
    const TTrack& p = a.pieces[i - 1];
    const TTrack& q = b.Pieces[i];
    if (p.Kind != q.Kind || p.Orientation != q.Orientation)
      return "reloaded piece " + std::to_string(i) + " differs in kind or orientation";
    if (p.Width != q.Width)
      return "system not kept on reload: piece " + std::to_string(i) + " width " + std::to_string(p.Width) +
             " became " + std::to_string(q.Width);
    for (int k : kCorners) {
      if (std::abs(p.Points[k].X - q.Points[k].X) > 1e-6 || std::abs(p.Points[k].Y - q.Points[k].Y) > 1e-6)
        return "reloaded piece " + std::to_string(i) + " point " + std::to_string(k) + " moved from " +
               std::to_string(p.Points[k].X) + "," + std::to_string(p.Points[k].Y) + " to " +
               std::to_string(q.Points[k].X) + "," + std::to_string(q.Points[k].Y) + " (kind " +
               std::to_string(p.Kind) + ", width " + std::to_string(p.Width) + " then " + std::to_string(q.Width) +
               ", piece 1 at " + std::to_string(a.pieces[0].X) + "," + std::to_string(a.pieces[0].Y) + " then " +
               std::to_string(b.Pieces[1].X) + "," + std::to_string(b.Pieces[1].Y) + ")";
    }
  }
  return std::nullopt;
}

// Angle difference folded into [0, pi]: 0.1 against 2pi - 0.1 gives 0.2, not 2pi - 0.2.
double AngleGap(double a, double b) {
  const double d = std::remainder(a - b, 2 * M_PI);
  return std::abs(d);
}

// Checked after every step: at most kMaxPieces pieces, at most one fixed piece, and both selection
// ends within 0..Count. Each position must be finite, point 1 of each outline must sit on its
// piece's origin, and each piece must start at the end point and end angle of the one before,
// within 1e-6 and 1e-9.
std::optional<std::string> CheckInvariants(const TCircuit& c) {
  if (c.Count() > kMaxPieces) return std::to_string(c.Count()) + " pieces";
  int fixed = 0;
  for (const TTrack& p : c.Pieces) fixed += p.Fixed ? 1 : 0;
  if (fixed > 1) return std::to_string(fixed) + " fixed pieces";
  if (c.SelFirst < 0 || c.SelFirst > c.Count() || c.SelLast < 0 || c.SelLast > c.Count())
    return "selection " + std::to_string(c.SelFirst) + ".." + std::to_string(c.SelLast) + " of " +
           std::to_string(c.Count());
  for (int i = 1; i <= c.Count(); ++i) {
    const TTrack& p = c.Pieces[i];
    if (!std::isfinite(p.X) || !std::isfinite(p.Y) || !std::isfinite(p.Angle))
      return "piece " + std::to_string(i) + " is not finite";
    if (std::abs(p.Points[1].X - p.X) > 1e-6 || std::abs(p.Points[1].Y - p.Y) > 1e-6)
      return "piece " + std::to_string(i) + " outline is stale";
    if (i == 1) continue;
    const TTrack& prev = c.Pieces[i - 1];
    const TRealPoint end = prev.EndPoint();
    if (std::abs(end.X - p.X) > 1e-6 || std::abs(end.Y - p.Y) > 1e-6 || AngleGap(prev.EndAngle(), p.Angle) > 1e-9)
      return "piece " + std::to_string(i) + " does not start where piece " + std::to_string(i - 1) + " ends";
  }
  return std::nullopt;
}

// A dialog that would wait for the user is answered with Esc.
void DismissModalSoon() {
  // The zero-delay timer fires once the event loop runs again, so a dialog the command opens is
  // closed instead of waiting for a user.
  QTimer::singleShot(0, [] {
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
  });
}

// Which sequence runs, for a crash report.
volatile sig_atomic_t gSeed = -1;
// Writes the seed to standard error, then restores the default action and raises the signal again,
// so the process still ends as that signal would have ended it.
void ReportSeed(int sig) {
  char text[64];
  const int n = std::snprintf(text, sizeof text, "command model: crash in seed %d\n", static_cast<int>(gSeed));
  if (n > 0) (void)!::write(2, text, static_cast<size_t>(n));
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

struct Failure {
  size_t step;
  std::string what;
};

// n is passed by reference so that Run can still tell which step was running when an exception
// left RunSteps.
std::optional<Failure> RunSteps(const Sequence& steps, size_t& n);

// An exception escaping a command (a checked index, say) counts as a failure.
std::optional<Failure> Run(const Sequence& steps) {
  size_t n = 0;
  try {
    return RunSteps(steps, n);
  } catch (const std::exception& e) {
    return Failure{n, std::string("exception: ") + e.what()};
  }
}

// Each run builds a fresh designer window and presses ToolButton24 once before the first step.
std::optional<Failure> RunSteps(const Sequence& steps, size_t& n) {
  Designer d(kEnglish);
  d.Button("ToolButton24")->click();
  const std::string file = d.Path("model.CVC");
  for (n = 0; n < steps.size(); ++n) {
    const Command& cmd = kCommands[steps[n].command];
    TCircuit& c = d.Circuit();
    // Any save prompt during this step is answered No, so a command that asks to save does not
    // block.
    d.Prompts.SaveAnswers = {TSaveAnswer::No};
    switch (cmd.kind) {
      case kButton:
      case kLeftCurve:
      case kRightCurve: {
        auto* b = d.Form().findChild<QToolButton*>(cmd.name);
        // A missing, disabled or hidden button makes the step do nothing, as it would for a user.
        if (!b || !b->isEnabled() || !b->isVisible()) break;
        // Armed before the click, so that any dialog the click opens is closed once the event loop
        // runs.
        DismissModalSoon();
        if (cmd.kind == kButton) b->click();
        else d.Curve(cmd.name, cmd.kind == kLeftCurve ? Qt::LeftButton : Qt::RightButton);
        break;
      }
      case kItem: {
        auto* a = d.Form().findChild<QAction*>(cmd.name);
        if (!a || !a->isEnabled()) break;
        DismissModalSoon();
        a->trigger();
        break;
      }
      case kClickPiece:
      case kShiftClickPiece:
        // arg modulo the piece count picks a piece from 1 to Count; with no pieces the click is
        // skipped.
        if (c.Count() > 0)
          d.Click(d.PieceCentre(1 + steps[n].arg % c.Count()),
                  cmd.kind == kShiftClickPiece ? Qt::ShiftModifier : Qt::NoModifier);
        break;
      case kClickEmpty: d.Click({1, 1}); break;
      case kSaveReload: {
        // The chain is copied first; then the file is saved, a new circuit is started and the file
        // is opened again, and the reloaded chain must match the copy.
        const Snapshot saved = Take(c);

        d.Prompts.SaveFiles = {file};
        d.Item("FileSaveAsItem")->trigger();
        // A save that went through leaves Modified cleared.
        if (d.Circuit().Modified) return Failure{n, "save did not complete"};
        d.Item("FileNewItem")->trigger();
        d.Prompts.OpenFiles = {file};
        d.Item("FileOpenItem")->trigger();
        if (auto diff = SameChain(saved, d.Circuit())) return Failure{n, *diff};
        break;
      }
    }
    // Queued events run before the check, so it sees the state the command leaves.
    QCoreApplication::processEvents();
    if (auto broken = CheckInvariants(d.Circuit())) return Failure{n, *broken};
  }
  return std::nullopt;
}

// The same seed always builds the same sequence, so a seed from a crash report replays it.
Sequence RandomSequence(uint32_t seed) {
  common::ProgramRandom random(seed);
  Sequence s(10 + random.Random(40));
  for (Step& step : s) step = {random.Random(kCommandCount), random.Random(300)};
  return s;
}

// Drops chunks, then single steps, while the sequence still fails.
Sequence Shrink(Sequence s) {
  for (size_t chunk = s.size() / 2; chunk >= 1; chunk /= 2) {
    for (size_t at = 0; at + chunk <= s.size();) {
      Sequence shorter = s;
      shorter.erase(shorter.begin() + static_cast<long>(at), shorter.begin() + static_cast<long>(at + chunk));
      if (Run(shorter)) s = shorter;
      else at += chunk;
    }
  }
  return s;
}

// Prints the steps in the form kRegressions uses, ready to be pasted there.
std::string Describe(const Sequence& s) {
  std::string out = "{";
  for (const Step& step : s) out += "{" + std::to_string(step.command) + ", " + std::to_string(step.arg) + "}, ";
  return out + "}";
}

// The sanitizer build runs every step several times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kDefaultSequences = 100;
#else
constexpr int kDefaultSequences = 300;
#endif

// An unset or unreadable variable gives the fallback.
int EnvInt(const char* name, int fallback) {
  const QByteArray v = qgetenv(name);
  bool ok = false;
  const int n = v.toInt(&ok);
  return ok ? n : fallback;
}

}  // namespace

class CommandModelTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    // A crash prints the seed being run before the process ends.
    std::signal(SIGSEGV, ReportSeed);
    std::signal(SIGABRT, ReportSeed);
  }

  // Moving piece 2 by 0.001, far above the 1e-6 tolerance, must be reported, so the checker is
  // known to catch a break.
  void checkerCatchesABrokenChain() {
    Designer d(kEnglish);
    d.StartWith("ToolButton24");
    d.Press("ToolButton24", 2);
    QVERIFY(!CheckInvariants(d.Circuit()));
    d.Circuit().Pieces[2].X += 0.001;
    QVERIFY(CheckInvariants(d.Circuit()));
  }

  void regressions() {
    // Each shrunk regression must now run through with no failure.
    for (size_t i = 0; i < kRegressions.size(); ++i) {
      const auto failure = Run(kRegressions[i]);
      QVERIFY2(!failure, qPrintable(QString("regression %1 step %2: %3")
                                        .arg(i).arg(failure ? failure->step : 0)
                                        .arg(QString::fromStdString(failure ? failure->what : ""))));
    }
  }

  // Runs the seeds from first to first + count - 1. The first failing seed is shrunk, run again to
  // show the shrunk failure's text, and reported, which ends the test.
  void randomSequences() {
    const int count = EnvInt("COMMAND_MODEL_SEQUENCES", kDefaultSequences);
    const int first = EnvInt("COMMAND_MODEL_SEED", 1);
    int steps = 0;
    for (int seed = first; seed < first + count; ++seed) {
      // Set before the run so the crash handler can name the seed.
      gSeed = seed;
      const Sequence s = RandomSequence(static_cast<uint32_t>(seed));
      steps += static_cast<int>(s.size());
      if (const auto failure = Run(s)) {
        const Sequence small = Shrink(s);
        const auto again = Run(small);
        QFAIL(qPrintable(QString("seed %1 fails at step %2 (%3); shrunk to %4 steps: %5 failing with %6")
                             .arg(seed).arg(failure->step).arg(QString::fromStdString(failure->what))
                             .arg(small.size()).arg(QString::fromStdString(Describe(small)))
                             .arg(QString::fromStdString(again ? again->what : "?"))));
      }
    }
    // Cleared so a crash after the loop names no seed.
    gSeed = -1;
    qInfo("command model: %d sequences, %d steps", count, steps);
  }
};

QTEST_MAIN(CommandModelTest)
#include "command_model_uitest.moc"
