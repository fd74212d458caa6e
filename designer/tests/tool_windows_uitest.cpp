// The tool windows driven through the main window's commands: track list,
// stock, stock control, close circuit, dimensions, convert, equilibrate and
// lap times. Modal windows are answered from a timer once they show.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <fstream>
#include <functional>
#include <tuple>

#include "designer/circuit/lap_times.h"
#include "designer/tests/designer_window_fixture.h"
#include "designer/ui/texts.h"

using corvane::TCircuit;
using corvane::TTrackKind;
using corvane::testing::Designer;
using namespace corvane;

namespace {

// Runs `act` on the window of that name as soon as it is shown: the
// command that shows it modally does not return before it closes.
void WhenShown(const QString& name, std::function<void(QWidget*)> act) {
  // The timer has no parent and removes itself with deleteLater once its window is found. It polls
  // every 5 ms from whichever event loop is running, which is normally the modal loop of the
  // command run right after this call.
  auto* timer = new QTimer;
  timer->setInterval(5);
  // The lambda keeps its own copies of name and act, so the caller's arguments may go out of scope
  // before the window appears.
  QObject::connect(timer, &QTimer::timeout, [timer, name, act] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() != name || !w->isVisible()) continue;
      // The timer stops before act runs because act may open a further modal loop, for example by
      // clicking a button that shows another window. A running timer would then call act again on
      // this window, which is still visible.
      timer->stop();
      timer->deleteLater();
      // act gets the window while it is still shown. A window that is not a QDialog stays however
      // act leaves it.
      act(w);
      // A failed check returns early from act: do not leave the test hanging.
      if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible()) dialog->reject();
      // Only the first matching visible window is handled, and only once.
      return;
    }
  });
  // Nothing is polled until control reaches an event loop, so the caller can register the watcher
  // before it starts the command.
  timer->start();
}

// Child looks up a descendant widget by its type and object name. qFatal ends the whole process,
// so a missing widget stops all the remaining tests instead of failing one check.
template <typename T>
T* Child(QWidget* w, const char* name) {
  T* c = w->findChild<T*>(name);
  if (!c) qFatal("no %s", name);
  return c;
}

// Pieces appended to the circuit in one system, then chained.
void Build(TCircuit& c, int lanePairs, std::initializer_list<std::pair<TTrackKind, int>> pieces,
           TTrackSystem system = tsNINCO) {
  // Build can be called again on the same circuit, as the stock control test does once per piece.
  // Each call appends to the chain, overwrites LanePairs and relinks.
  c.LanePairs = lanePairs;
  for (const auto& [kind, orientation] : pieces)
    QVERIFY(c.AppendPiece(kind, static_cast<uint8_t>(orientation), system));
  // Relinking happens after all the pieces are appended, so the whole new chain is joined in one
  // pass.
  c.Relink(false);
}

// Two straights, a half turn, two straights, a half turn: closed.
void Oval(TCircuit& c, int lanePairs = 1) {
  // Each half turn is four standard curves. The oval therefore holds 4 standard straights and 8
  // standard curves, which are the counts the track list test expects.
  const auto S = tkStandardStraight, C = tkStandardCurve;
  Build(c, lanePairs, {{S, 0}, {S, 0}, {C, 0}, {C, 0}, {C, 0}, {C, 0},
                       {S, 0}, {S, 0}, {C, 0}, {C, 0}, {C, 0}, {C, 0}});
}

// Takes pieces first..last out of the chain and clears the selection.
void Remove(TCircuit& c, int first, int last) {
  // Selection flags are set by 1-based index, the same numbering that SelFirst and SelLast use.
  // DeleteSelection is given both the flags and the range.
  for (int i = 1; i <= c.Count(); ++i) c.Pieces[i].Selected = i >= first && i <= last;
  c.SelFirst = first;
  c.SelLast = last;
  c.DeleteSelection();
  c.Relink(false);
  // The selection and the Modified flag are cleared, so later checks see only what the command
  // under test changes.
  for (TTrack& t : c.Pieces) t.Selected = false;
  c.SelFirst = c.SelLast = 0;
  c.Modified = false;
}

// Kinds takes a snapshot of the piece kinds in chain order. Tests compare it before and after a
// command to show the circuit was left alone or only extended.
std::vector<TTrackKind> Kinds(const TCircuit& c) {
  std::vector<TTrackKind> kinds;
  for (const TTrack& t : c.Pieces) kinds.push_back(t.Kind);
  return kinds;
}

// English turns an entry of the English text table into a QString, so it can be compared with
// dialog labels.
QString English(int entry) { return QString::fromStdString(Text(kEnglish, entry)); }

}  // namespace

// Each slot builds its own Designer, so no circuit or dialog state carries over from one test to
// the next. Each _data slot supplies the rows for the slot with the same name.
class ToolWindowsTest : public QObject {
  Q_OBJECT
 private slots:
  void commandsAreEnabled();
  void trackListOfTheNincoOval();
  void stockFieldsTakeDigitsOnlyAndSaveOnOk_data();
  void stockFieldsTakeDigitsOnlyAndSaveOnOk();
  void trackListAndStockOpenCentredOnTheDesktop();
  void stockFieldsEmptyOrTooLargeAreRefused_data();
  void stockFieldsEmptyOrTooLargeAreRefused();
  void stockHiddenNegativeCountsPassThroughOk();
  void stockControlColoursAndRefresh();
  void closeDialogFollowsTheLanes_data();
  void closeDialogFollowsTheLanes();
  void closeDialogCancelRestoresAndBoxRules();
  void exhaustiveCloseShowsProgressAndSelectsTheNewPieces();
  void exhaustiveSearchWithoutSolutionMovesTheBarWhileShown();
  void randomQuestionYesReplacesExactlyThePreviousSolution();
  void convertOffersItemsByLaneCount_data();
  void convertOffersItemsByLaneCount();
  void convertRefusals_data();
  void convertRefusals();
  void convertAndEquilibrateMarkTheCircuitChanged();
  void dimensionsOfEmptyAndSingleRacingCircuits();
  void lapTimesRecomputeAndRoundToHundredths();
  void screenshots();
};

void ToolWindowsTest::commandsAreEnabled() {
  Designer d(kEnglish);
  for (const char* item : {"TracksList1", "CircuitDimensions1", "Stock1", "StockControl1", "Equilibrate1",
                           "Convert1"})
    QVERIFY2(d.Item(item)->isEnabled(), item);
  // Hidden until Alt+8, but working.
  QVERIFY(d.Button("ToolButton61")->isEnabled());
  // Closing needs a piece.
  QVERIFY(!d.Item("Close1")->isEnabled());
  // The circuit is changed directly, so FormActualize is needed before the enabled state of Close1
  // reflects the new piece.
  Oval(d.Circuit());
  d.Form().FormActualize();
  QVERIFY(d.Item("Close1")->isEnabled());
}

void ToolWindowsTest::trackListOfTheNincoOval() {
  Designer d(kEnglish);
  Oval(d.Circuit());
  QStringList lines;
  // act copies the list rows and closes the window. Because it captures by reference, lines is
  // filled in before RunCommand returns.
  WhenShown("Form3", [&](QWidget* w) {
    auto* list = Child<QListWidget>(w, "ListBox1");
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    QCOMPARE(w->windowTitle(), QString("Track List"));
    QCOMPARE(Child<QLabel>(w, "Label2")->text(), QString("Required"));
    Child<QPushButton>(w, "Button1")->click();
  });
  // RunCommand blocks until the watcher clicks Button1, so the comparison below runs on the
  // collected rows.
  d.Form().RunCommand("TrackList");
  // No NINCO pieces in stock: "-" in stock, all of them missing.
  QCOMPARE(lines, QStringList({QString("NINCO Standard Straight").leftJustified(42) + "  4      -      4",
                               QString("NINCO Standard Curve").leftJustified(42) + "  8      -      8"}));
}

// Both dialogs sit in the middle of the screen, not of the main window;
// the stock dialog has a fixed size.
void ToolWindowsTest::trackListAndStockOpenCentredOnTheDesktop() {
  Designer d(kEnglish);
  // The main window is put in the top-left corner and made small. Its centre then lies more than
  // 100 pixels from the desktop's centre, so centring on the main window can be told apart from
  // centring on the desktop.
  d.Form().showNormal();
  d.Form().setGeometry(0, 0, 500, 320);
  const QPoint desktop = d.Form().screen()->availableGeometry().center();
  QVERIFY((d.Form().frameGeometry().center() - desktop).manhattanLength() > 100);
  // Each tuple gives the window name, the command that opens it, and the button that closes it.
  for (const auto& [name, command, close] : {std::tuple{"Form3", "TrackList", "Button1"},
                                             std::tuple{"Form1", "Stock", "Button2"}}) {
    QPoint centre;
    // close is copied into the lambda because C++17 lambdas cannot capture structured bindings by
    // reference.
    WhenShown(name, [&, close = close](QWidget* w) {
      centre = w->frameGeometry().center();
      // The track list has no PageControl1, so only the stock dialog gets the size and tab checks.
      if (auto* tabs = w->findChild<QTabWidget*>("PageControl1")) {
        // Not resizable, at least 410 x 385, every tab in sight.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(w->width() >= 410 && w->height() >= 385);
        // tabRect(4) is the fifth tab. If its right edge is inside the bar, all five tabs show
        // without scroll arrows.
        QVERIFY(tabs->tabBar()->tabRect(4).right() < tabs->tabBar()->width());
      }
      Child<QPushButton>(w, close)->click();
    });
    d.Form().RunCommand(command);
    // The frame may settle by a few pixels once shown.
    QVERIFY2((centre - desktop).manhattanLength() <= 8, qPrintable(QString("%1 at %2,%3; desktop %4,%5").arg(name).arg(centre.x()).arg(centre.y()).arg(desktop.x()).arg(desktop.y())));
  }
}

void ToolWindowsTest::stockFieldsTakeDigitsOnlyAndSaveOnOk_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("line17");
  QTest::newRow("digits") << "12" << "12";
  QTest::newRow("letters dropped") << "1a2b" << "12";
  QTest::newRow("minus dropped") << "-12" << "12";
}

void ToolWindowsTest::stockFieldsTakeDigitsOnlyAndSaveOnOk() {
  QFETCH(QString, typed);
  QFETCH(QString, line17);
  Designer d(kEnglish);
  // BorderCounts is set directly because no visible field edits it. The hidden Edit21 still shows
  // the value, and saving must write it back unchanged.
  d.Form().StockList.BorderCounts[tsNINCO][1] = 9;  // only the file sets it
  WhenShown("Form1", [&](QWidget* w) {
    auto* edit = Child<QLineEdit>(w, "Edit1");
    QCOMPARE(Child<QLineEdit>(w, "Edit21")->isVisible(), false);
    QCOMPARE(Child<QLineEdit>(w, "Edit21")->text(), QString("9"));
    // The SCX standard curve of the fixture's stock file.
    QCOMPARE(Child<QLineEdit>(w, "Edit16")->text(), QString("7"));
    edit->clear();
    // keyClicks types through the field's validator, which drops non-digits. For example, "1a2b"
    // ends up as "12".
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), line17);
    // Button4 is OK: it stores the fields in StockList and writes the stock file.
    Child<QPushButton>(w, "Button4")->click();
  });
  d.Form().RunCommand("Stock");
  // The file is read in binary mode, so each line keeps its trailing "\r", which the comparisons
  // below include. getline splits only on '\n'.
  std::ifstream in(d.Path("stock.CVs"), std::ios::binary);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  QCOMPARE(lines.size(), size_t(55));
  QCOMPARE(QString::fromStdString(lines[16]), line17 + "\r");
  QCOMPARE(lines[0], std::string("2\r"));
  QCOMPARE(lines[4], std::string("7\r"));
  QCOMPARE(lines[44], std::string("9\r"));  // NINCO standard straight border passed through
  // Edit1 is the NINCO count at index 0 of the stock list.
  QCOMPARE(d.Form().StockList.Counts[tsNINCO][0], line17.toInt());
}

void ToolWindowsTest::stockFieldsEmptyOrTooLargeAreRefused_data() {
  QTest::addColumn<QString>("typed");
  QTest::newRow("empty") << "";
  // 2147483648 is one more than the largest 32-bit signed value, 2147483647.
  QTest::newRow("beyond 32 bits") << "2147483648";
}

void ToolWindowsTest::stockFieldsEmptyOrTooLargeAreRefused() {
  QFETCH(QString, typed);
  Designer d(kEnglish);
  // StockList is copied so the test can show that a refused OK left it exactly as it was.
  const TTrackList before = d.Form().StockList;
  bool stayedOpen = false;
  WhenShown("Form1", [&](QWidget* w) {
    auto* edit = Child<QLineEdit>(w, "Edit52");
    // setText skips the validator, so empty or oversized text reaches the OK check, which has to
    // refuse it itself.
    edit->setText(typed);
    Child<QPushButton>(w, "Button4")->click();
    // The dialog is checked right after OK: if it is still visible, the input was refused.
    stayedOpen = w->isVisible();
    // The page of the faulty field is brought forward.
    QCOMPARE(Child<QTabWidget>(w, "PageControl1")->currentIndex(), 4);
    // Button2 cancels, so the refused dialog closes without saving.
    Child<QPushButton>(w, "Button2")->click();
  });
  d.Form().RunCommand("Stock");
  QVERIFY(stayedOpen);
  // The fixture's Prompts records each message shown. Exactly one message means a single refusal
  // notice.
  QCOMPARE(d.Prompts.Messages.size(), size_t(1));
  QVERIFY(d.Form().StockList == before);
}

// The stock file may hold any whole number in the hidden border counts;
// OK must not stumble over a field the user cannot even see.
void ToolWindowsTest::stockHiddenNegativeCountsPassThroughOk() {
  Designer d(kEnglish);
  // These values are negative, down to one above the 32-bit minimum. None of them could be typed
  // into the digits-only fields.
  d.Form().StockList.BorderCounts[tsNINCO][1] = -1;
  d.Form().StockList.BorderCounts[tsSCX][1] = -2147483647;
  bool closed = false;
  WhenShown("Form1", [&](QWidget* w) {
    auto* edit = Child<QLineEdit>(w, "Edit2");
    edit->clear();
    QTest::keyClicks(edit, "4");
    Child<QPushButton>(w, "Button4")->click();
    // An accepted dialog is hidden as soon as OK returns, so closed is true only if OK went
    // through.
    closed = !w->isVisible();
  });
  d.Form().RunCommand("Stock");
  QVERIFY(closed);
  QVERIFY(d.Prompts.Messages.empty());
  // Edit2 is the SCX count at index 0 of the stock list.
  QCOMPARE(d.Form().StockList.Counts[tsSCX][0], 4);
  QCOMPARE(d.Form().StockList.BorderCounts[tsNINCO][1], -1);
  QCOMPARE(d.Form().StockList.BorderCounts[tsSCX][1], -2147483647);
  std::ifstream in(d.Path("stock.CVs"), std::ios::binary);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  QCOMPARE(lines.size(), size_t(55));
  QCOMPARE(lines[44], std::string("-1\r"));
  // The SCX border value must appear exactly once in the file, so it was written neither twice nor
  // in the wrong place.
  QVERIFY(std::count(lines.begin(), lines.end(), std::string("-2147483647\r")) == 1);
}

void ToolWindowsTest::stockControlColoursAndRefresh() {
  Designer d(kEnglish);
  TCircuit& c = d.Circuit();
  // One Build call per straight, so the chain grows one piece at a time to 12 standard straights.
  for (int i = 0; i < 12; ++i) Build(c, 1, {{tkStandardStraight, 0}});
  Build(c, 1, {{tkAdaptationChicane, 1}, {tkAdaptationChicane, 0}});
  d.Form().StockList.Counts[tsNINCO][tkStandardStraight] = 10;
  d.Form().StockList.Counts[tsNINCO][tkAdaptationChicane] = 3;
  d.Form().RunCommand("StockControl");
  // Stock control is not modal: RunCommand returns with it shown, so the window is read directly
  // instead of through a watcher.
  QWidget* w = d.App->ToolWindows().Form8().window();
  QVERIFY(w->isVisible());
  QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
  QCOMPARE(w->size(), QSize(104, 303));
  auto number = [&](const char* name) { return Child<QLabel>(w, name); };
  auto colour = [&](const char* name) { return number(name)->palette().color(QPalette::WindowText); };
  // Row 2: standard straight; row 10: adaptation chicane; row 11: starting chicane.
  QCOMPARE(number("Ninco2")->text(), QString("-2"));
  QCOMPARE(colour("Ninco2"), QColor(128, 0, 0));
  QCOMPARE(number("Ninco10")->text(), QString("1"));
  QCOMPARE(colour("Ninco10"), QColor(0, 128, 0));
  QCOMPARE(number("Scx10")->text(), QString("-"));
  QCOMPARE(number("Ninco11")->text(), QString("-"));
  QCOMPARE(number("Scx11")->text(), QString("0"));
  // A change of the circuit shows at the next refresh while the window is up.
  d.Form().StockList.Counts[tsNINCO][tkStandardStraight] = 12;
  // FormActualize also refreshes the open stock control window, so no reopening is needed.
  d.Form().FormActualize();
  QCOMPARE(number("Ninco2")->text(), QString("0"));
  QCOMPARE(colour("Ninco2"), QColor(0, 0, 0));
}

// Each row adds one lane pair: 1 to 4 pairs are 2 to 8 lanes. Each added pair drops one more of
// the wider curves from the offer.
void ToolWindowsTest::closeDialogFollowsTheLanes_data() {
  QTest::addColumn<int>("lanePairs");
  QTest::addColumn<bool>("standard");
  QTest::addColumn<bool>("outer");
  QTest::addColumn<bool>("superOuter");
  QTest::newRow("2 lanes") << 1 << true << true << true;
  QTest::newRow("4 lanes") << 2 << true << true << false;
  QTest::newRow("6 lanes") << 3 << true << false << false;
  QTest::newRow("8 lanes") << 4 << false << false << false;
}

void ToolWindowsTest::closeDialogFollowsTheLanes() {
  QFETCH(int, lanePairs);
  QFETCH(bool, standard);
  QFETCH(bool, outer);
  QFETCH(bool, superOuter);
  Designer d(kEnglish);
  Build(d.Circuit(), lanePairs, {{tkStandardStraight, 0}, {tkStandardCurve, 0}});
  const auto before = Kinds(d.Circuit());
  WhenShown("Form5", [&](QWidget* w) {
    // The temporary byte array from toLatin1 lives until the end of the full expression, which is
    // long enough for the name lookup.
    auto box = [&](int n) { return Child<QCheckBox>(w, QString("CheckBox%1").arg(n).toLatin1()); };
    // Boxes 5, 6, 7: standard, outer and super outer curve.
    const std::pair<int, bool> expected[] = {{5, standard}, {6, outer}, {7, superOuter}};
    for (const auto& [n, available] : expected) {
      // A box that cannot be used is also unchecked, so it never takes part in the search.
      QCOMPARE(box(n)->isEnabled(), available);
      QCOMPARE(box(n)->isChecked(), available);
    }
    QVERIFY(box(4)->isEnabled() && box(4)->isChecked());  // inner curves always fit
    // Button1 cancels. The circuit must keep exactly the kinds it had.
    Child<QPushButton>(w, "Button1")->click();
  });
  d.Form().RunCommand("CloseCircuit");
  QVERIFY(Kinds(d.Circuit()) == before);
}

void ToolWindowsTest::closeDialogCancelRestoresAndBoxRules() {
  Designer d(kEnglish);
  Build(d.Circuit(), 1, {{tkStandardStraight, 0}});
  WhenShown("Form5", [&](QWidget* w) {
    auto box = [&](int n) { return Child<QCheckBox>(w, QString("CheckBox%1").arg(n).toLatin1()); };
    auto* ok = Child<QPushButton>(w, "Button2");
    auto* stock = box(8);
    auto* random = box(9);
    // The stock box (8) and the random box (9) exclude each other. Checking stock disables random,
    // and unchecking it enables random again.
    stock->click();
    QVERIFY(stock->isChecked() && !random->isEnabled());
    stock->click();
    QVERIFY(random->isEnabled());
    random->click();
    // Checking random disables the stock box and also clears its check, so the two options never
    // hold together.
    QVERIFY(!stock->isEnabled() && !stock->isChecked());
    random->click();
    // OK only while one piece box is checked.
    for (int n = 1; n <= 7; ++n) box(n)->setChecked(false);
    QVERIFY(!ok->isEnabled());
    box(3)->setChecked(true);
    QVERIFY(ok->isEnabled());
    // The slider is moved just before Cancel, to show below that Cancel undoes the change.
    Child<QSlider>(w, "TrackBar1")->setValue(4);
    Child<QPushButton>(w, "Button1")->click();
  });
  d.Form().RunCommand("CloseCircuit");
  TForm5& f = d.App->ToolWindows().Form5();
  // After Cancel, the dialog's saved state is back: the slider is at 1 and every piece box is
  // checked. The circuit still has its single piece.
  QCOMPARE(f.TrackBar1->value(), 1);
  for (QCheckBox* b : f.Pieces) QVERIFY(b->isChecked());
  QCOMPARE(d.Circuit().Count(), 1);
}

void ToolWindowsTest::exhaustiveCloseShowsProgressAndSelectsTheNewPieces() {
  Designer d(kEnglish);
  TCircuit& c = d.Circuit();
  // An oval short of its two straights on one side: two standard straights close it.
  const auto S = tkStandardStraight, C = tkStandardCurve;
  // The chain is four curves, two straights and four curves: 8 curves and 2 straights in all.
  Build(c, 1, {{C, 0}, {C, 0}, {C, 0}, {C, 0}, {S, 0}, {S, 0}, {C, 0}, {C, 0}, {C, 0}, {C, 0}});
  // Modified is cleared, so the check after the command sees only what the command itself changed.
  c.Modified = false;
  // The window shows while the search runs, and its bar moves.
  int shownSteps = 0;
  QProgressBar* bar = d.App->ToolWindows().Form6().ProgressBar1;
  // Changes of the bar are counted only while its window is visible, so a bar that moves while
  // hidden does not pass the test.
  QObject::connect(bar, &QProgressBar::valueChanged, [&] {
    if (bar->window()->isVisible()) ++shownSteps;
  });
  WhenShown("Form5", [](QWidget* w) {
    // Boxes 2 to 7 are unchecked, which leaves box 1 as the only piece box in the search.
    for (int n : {2, 3, 4, 5, 6, 7}) Child<QCheckBox>(w, QString("CheckBox%1").arg(n).toLatin1())->setChecked(false);
    Child<QPushButton>(w, "Button2")->click();
  });
  const int before = c.Count();
  d.Form().RunCommand("CloseCircuit");
  // The two closing pieces are appended at the end. They are indices before + 1 and before + 2,
  // both selected, while the last old piece is not.
  QCOMPARE(c.Count(), before + 2);
  QCOMPARE(c.SelFirst, before + 1);
  QCOMPARE(c.SelLast, before + 2);
  QVERIFY(c.Pieces[before + 1].Selected && !c.Pieces[before].Selected);
  QVERIFY(c.Modified);
  // The progress window is hidden again once the search ends.
  QVERIFY(!d.App->ToolWindows().Form6().isVisible());
  QVERIFY(shownSteps > 0);
  // Undo takes back the whole command.
  QCOMPARE(d.Form().UndoCircuit->Count(), before);
}

void ToolWindowsTest::exhaustiveSearchWithoutSolutionMovesTheBarWhileShown() {
  Designer d(kEnglish);
  TCircuit& c = d.Circuit();
  // The start lies behind the end: straights never get closer.
  Build(c, 1, {{tkStandardStraight, 0}});
  QProgressBar* bar = d.App->ToolWindows().Form6().ProgressBar1;
  QList<int> shown;
  QObject::connect(bar, &QProgressBar::valueChanged, [&](int v) {
    if (bar->window()->isVisible()) shown << v;
  });
  WhenShown("Form5", [](QWidget* w) {
    // Half and quarter straights only: every sequence is tried.
    for (int n : {1, 4, 5, 6, 7}) Child<QCheckBox>(w, QString("CheckBox%1").arg(n).toLatin1())->setChecked(false);
    Child<QPushButton>(w, "Button2")->click();
  });
  d.Form().RunCommand("CloseCircuit");
  // When no solution is found the circuit keeps its single piece.
  QCOMPARE(c.Count(), 1);
  QVERIFY2(shown.size() > 2, qPrintable(QString::number(shown.size())));
  // The readings shown start at 0, rise strictly at each step, and never go above 132.
  QCOMPARE(shown.front(), 0);
  for (int i = 1; i < shown.size(); ++i) QVERIFY(shown[i] > shown[i - 1]);
  QVERIFY(shown.back() <= 132);
  // The progress window is closed even when the search finds nothing.
  QVERIFY(!bar->window()->isVisible());
}

void ToolWindowsTest::randomQuestionYesReplacesExactlyThePreviousSolution() {
  Designer d(kEnglish);
  TCircuit& c = d.Circuit();
  Oval(c);
  // Without the last curve the end points 45 degrees off the start.
  Remove(c, c.Count(), c.Count());
  const auto base = Kinds(c);
  const int baseCount = c.Count();
  std::vector<int> solutions;
  int questions = 0;
  // answer is a std::function so that it can register itself again for the next question.
  std::function<void(QWidget*)> answer = [&](QWidget* w) {
    ++questions;
    // The shown solution is the selected end of the chain.
    QCOMPARE(c.SelLast, c.Count());
    QCOMPARE(c.SelFirst, baseCount + 1);
    QVERIFY(std::equal(base.begin(), base.end(), Kinds(c).begin()));
    // The number of pieces in this solution is recorded, so the final circuit can be matched to
    // the last one.
    solutions.push_back(c.Count() - baseCount);
    QCOMPARE(Child<QLabel>(w, "Label1")->text(), English(206));
    if (questions == 1) {
      // The next watcher is registered before Yes is clicked, because Yes may lead straight into
      // another modal question while click is still running.
      WhenShown("Form15", answer);
      Child<QPushButton>(w, "Button1")->click();  // Yes
    } else {
      Child<QPushButton>(w, "Button2")->click();  // No
    }
  };
  WhenShown("Form5", [&](QWidget* w) {
    Child<QCheckBox>(w, "CheckBox9")->click();
    Child<QPushButton>(w, "Button2")->click();
    // Form15 is watched from here on, once Form5 has been answered with the random box checked.
    WhenShown("Form15", answer);
  });
  d.Form().RunCommand("CloseCircuit");
  QCOMPARE(questions, 2);
  QVERIFY(solutions[0] > 0 && solutions[1] > 0);
  // The count equals base plus the second solution, so Yes replaced the first solution instead of
  // adding to it.
  QCOMPARE(c.Count(), baseCount + solutions[1]);
  QVERIFY(std::equal(base.begin(), base.end(), Kinds(c).begin()));
}

void ToolWindowsTest::convertOffersItemsByLaneCount_data() {
  QTest::addColumn<int>("lanePairs");
  QTest::addColumn<QStringList>("items");
  QTest::newRow("2 lanes") << 1 << QStringList{"Add 2 Outer Lanes", "Add 2 Inner Lanes"};
  QTest::newRow("4 lanes") << 2
                           << QStringList{"Add 2 Outer Lanes", "Add 2 Inner Lanes", "Delete 2 Outer Lanes",
                                          "Delete 2 Inner Lanes"};
  QTest::newRow("8 lanes") << 4 << QStringList{"Delete 2 Outer Lanes", "Delete 2 Inner Lanes"};
}

void ToolWindowsTest::convertOffersItemsByLaneCount() {
  QFETCH(int, lanePairs);
  QFETCH(QStringList, items);
  Designer d(kEnglish);
  Build(d.Circuit(), lanePairs, {{tkStandardStraight, 0}});
  QStringList shown;
  bool firstChosen = false;
  WhenShown("Form12", [&](QWidget* w) {
    for (QRadioButton* r : w->findChildren<QRadioButton*>()) shown << r->text();
    // The first item must be the one chosen when the dialog opens.
    firstChosen = Child<QRadioButton>(w, "Item1")->isChecked();
    // Button2 cancels, so the lane count must not change.
    Child<QPushButton>(w, "Button2")->click();
  });
  d.Form().RunCommand("Convert");
  QCOMPARE(shown, items);
  QVERIFY(firstChosen);
  QCOMPARE(d.Circuit().LanePairs, lanePairs);
}

void ToolWindowsTest::convertRefusals_data() {
  QTest::addColumn<int>("lanePairs");
  // Each piece is encoded as kind * 2 + orientation. message is the text entry expected, and scx
  // picks the track system.
  QTest::addColumn<QVector<int>>("pieces");  // kind * 2 + orientation
  QTest::addColumn<QString>("item");
  QTest::addColumn<int>("message");
  QTest::addColumn<bool>("scx");
  QTest::newRow("outer lanes need a curve beyond super outer")
      << 2 << QVector<int>{2 * tkOuterCurve, 2 * tkStandardStraight} << "Add 2 Outer Lanes" << 160 << false;
  QTest::newRow("two widths") << 1 << QVector<int>{2 * tkStandardStraight, 2 * tkAdaptationChicane + 1}
                              << "Add 2 Outer Lanes" << 159 << false;
  QTest::newRow("no curve inside the inner curve")
      << 1 << QVector<int>{2 * tkInnerCurve, 2 * tkStandardStraight} << "Add 2 Inner Lanes" << 163 << false;
  QTest::newRow("a lone outer curve") << 1 << QVector<int>{2 * tkOuterCurve, 2 * tkStandardStraight}
                                      << "Add 2 Inner Lanes" << 162 << false;
  QTest::newRow("curved chicanes") << 1 << QVector<int>{2 * tkStandardStraight, 2 * tkCurvedChicane}
                                   << "Add 2 Outer Lanes" << 161 << true;
}

void ToolWindowsTest::convertRefusals() {
  QFETCH(int, lanePairs);
  QFETCH(QVector<int>, pieces);
  QFETCH(QString, item);
  QFETCH(int, message);
  QFETCH(bool, scx);
  Designer d(kEnglish);
  TCircuit& c = d.Circuit();
  // p / 2 gives the kind back and p % 2 the orientation. For example, 2 * tkAdaptationChicane + 1
  // gives the adaptation chicane with orientation 1.
  for (int p : pieces) Build(c, lanePairs, {{static_cast<TTrackKind>(p / 2), p % 2}}, scx ? tsSCX : tsNINCO);
  const auto before = Kinds(c);
  WhenShown("Form12", [&](QWidget* w) {
    // The radio button is picked by its English text.
    for (QRadioButton* r : w->findChildren<QRadioButton*>())
      if (r->text() == item) r->click();
    Child<QPushButton>(w, "Button1")->click();
  });
  d.Form().RunCommand("Convert");
  // A refusal shows exactly one message, the text entry of that row.
  QCOMPARE(d.Prompts.Messages, std::vector<std::string>{Text(kEnglish, message)});
  // A refused conversion leaves the lane count, the pieces and the Modified flag as they were.
  QCOMPARE(c.LanePairs, lanePairs);
  QVERIFY(Kinds(c) == before);
  QVERIFY(!c.Modified);
}

void ToolWindowsTest::convertAndEquilibrateMarkTheCircuitChanged() {
  Designer d(kEnglish);
  TCircuit& c = d.Circuit();
  Oval(c);
  c.Modified = false;
  d.Form().RunCommand("Equilibrate");
  // On the oval, Equilibrate leaves 2 changeovers in the circuit.
  QCOMPARE(c.RequiredCount(tkChangeover, true), 2);
  QVERIFY(c.Modified);
  c.Modified = false;
  // Button1 confirms the item preselected when the dialog opens.
  WhenShown("Form12", [](QWidget* w) { Child<QPushButton>(w, "Button1")->click(); });
  d.Form().RunCommand("Convert");  // the first item: two outer lanes
  QCOMPARE(c.LanePairs, 2);
  QVERIFY(c.Modified);
  QVERIFY(d.Prompts.Messages.empty());
}

void ToolWindowsTest::dimensionsOfEmptyAndSingleRacingCircuits() {
  Designer d(kEnglish);
  QStringList texts;
  // read collects seven texts (length, distance, angle, compactness, lanes 1 to 3), then the
  // enabled state of lanes 2 and 3, nine entries in all.
  auto read = [&](QWidget* w) {
    texts.clear();
    for (const char* n : {"Label1", "Label12", "Label13", "Compactness", "Lane1", "Lane2", "Lane3"})
      texts << Child<QLabel>(w, n)->text();
    for (const char* n : {"Lane2", "Lane3"}) texts << (Child<QLabel>(w, n)->isEnabled() ? "on" : "off");
    Child<QPushButton>(w, "Button1")->click();
  };
  WhenShown("Form4", read);
  d.Form().RunCommand("Dimensions");
  // With no pieces, distance and angle show "-". With one lane pair, lane 3 has no figure and is
  // disabled.
  QCOMPARE(texts, QStringList({"Lenght: 0 cm", "Distance: -", "Angle: -", "Compactness: 0 %", "Lane 1: 0 cm",
                               "Lane 2: 0 cm", "Lane 3:", "on", "off"}));
  // On a closed oval with two lane pairs the end meets the start: distance 0 and angle 0. Lane 3
  // then gets a length and is enabled.
  Oval(d.Circuit(), 2);
  WhenShown("Form4", read);
  d.Form().RunCommand("Dimensions");
  QCOMPARE(texts[1], QString("Distance: 0 mm"));
  QCOMPARE(texts[2], QString("Angle: 0 °"));
  QVERIFY(texts[6].startsWith("Lane 3: ") && texts[6].endsWith(" cm"));
  QCOMPARE(texts[8], QString("on"));

  // Single racing joins the lanes: lane 1 holds the run, lane 2 is off.
  Designer single(kEnglish);
  Oval(single.Circuit());
  single.Form().RunCommand("SingleRacing");
  QVERIFY(single.Circuit().SingleRacing);
  WhenShown("Form4", read);
  single.Form().RunCommand("Dimensions");
  QCOMPARE(texts[5], QString("Lane 2: 0 cm"));
  QCOMPARE(texts[7], QString("off"));
  // The run is all in lane 1, so its length is not zero.
  QVERIFY(texts[4] != "Lane 1: 0 cm");
}

void ToolWindowsTest::lapTimesRecomputeAndRoundToHundredths() {
  Designer d(kEnglish);
  Oval(d.Circuit());
  QStringList seen;
  WhenShown("Form14", [&](QWidget* w) {
    auto* lane1 = Child<QLabel>(w, "Lane1");
    seen << lane1->text();
    // setValue emits valueChanged at once, so the label is recomputed before the next reading.
    Child<QSlider>(w, "TrackBar2")->setValue(4);  // more power
    seen << lane1->text();
    Child<QCheckBox>(w, "CheckBox1")->click();  // from standstill
    seen << lane1->text();
    // With one lane pair, Lane3 shows just its name and is disabled, while Lane2 stays enabled.
    seen << Child<QLabel>(w, "Lane3")->text();
    QVERIFY(!Child<QLabel>(w, "Lane3")->isEnabled());
    QVERIFY(Child<QLabel>(w, "Lane2")->isEnabled());
    Child<QPushButton>(w, "Button1")->click();
  });
  d.Form().RunCommand("LapTimes");
  QCOMPARE(seen.size(), 4);
  // The pattern allows whole seconds or at most two decimals, which shows the value is rounded to
  // hundredths.
  const QRegularExpression hundredths("^Lane 1: \\d+(\\.\\d{1,2})? s$");
  for (int i = 0; i < 3; ++i) QVERIFY2(hundredths.match(seen[i]).hasMatch(), qPrintable(seen[i]));
  // mid(8) skips "Lane 1: " and chopped(2) drops " s". For example, "Lane 1: 12.34 s" becomes
  // 12.34.
  auto seconds = [&](int i) { return seen[i].mid(8).chopped(2).toDouble(); };
  // The options {2, 2, false} must match the window's opening settings for the first reading to
  // agree. Element [1] is the time that the Lane 1 label shows.
  const double expected = EstimateLapTimes(d.Circuit(), {2, 2, false})[1];
  // The expected time is rounded to hundredths: multiplied by 100, rounded to the nearest integer
  // in the current rounding mode, then divided back.
  QCOMPARE(seconds(0), std::nearbyint(expected * 100) / 100);
  // More power shortens the lap, and starting from standstill lengthens it again.
  QVERIFY(seconds(1) < seconds(0));
  QVERIFY(seconds(2) > seconds(1));
  QCOMPARE(seen[3], QString("Lane 3"));
}

// Pictures of every window in both languages for a person to look at:
// only with TOOL_WINDOW_SHOTS naming a folder (run under a real X server).
void ToolWindowsTest::screenshots() {
  const QByteArray dir = qgetenv("TOOL_WINDOW_SHOTS");
  // Without the variable the test is skipped, so normal runs write no files.
  if (dir.isEmpty()) QSKIP("TOOL_WINDOW_SHOTS not set");
  for (int language : {kEnglish, kSpanish}) {
    Designer d(language);
    Oval(d.Circuit(), 2);
    d.Form().FormActualize();
    const QString suffix = language == kEnglish ? "_en.png" : "_es.png";
    TToolWindows& t = d.App->ToolWindows();
    // grab paints the widget into a pixmap, which is saved as the folder, then the file name, then
    // the _en or _es suffix.
    auto save = [&](QWidget* w, const QString& file) { w->grab().save(QString(dir) + "/" + file + suffix); };
    auto shoot = [&](const QString& name, const QString& file, const char* command, const char* close) {
      WhenShown(name, [=](QWidget* w) {
        // The short wait lets the window finish layout and painting before it is grabbed.
        QTest::qWait(100);
        save(w, file);
        Child<QPushButton>(w, close)->click();
      });
      d.Form().RunCommand(command);
    };
    shoot("Form3", "track_list", "TrackList", "Button1");
    shoot("Form4", "dimensions", "Dimensions", "Button1");
    shoot("Form12", "convert", "Convert", "Button2");
    shoot("Form14", "lap_times", "LapTimes", "Button1");
    shoot("Form5", "close", "CloseCircuit", "Button1");
    for (int page = 0; page < 5; ++page) {
      // The page is set before opening, because opening fills the fields but keeps the current
      // page. Five openings give one picture per page.
      t.Form1().PageControl1->setCurrentIndex(page);
      // Filling the fields happens on opening; the page stays.
      shoot("Form1", QString("stock_page%1").arg(page + 1), "Stock", "Button2");
    }
    // Stock control is not modal, so it is grabbed directly after a short wait and then hidden.
    d.Form().RunCommand("StockControl");
    QTest::qWait(100);
    save(&t.Form8(), "stock_control");
    t.Form8().hide();
    // The progress window is shown by hand and stepped once, so the picture has a bar in it.
    t.Form6().show();
    t.Form6().Step(60);
    QTest::qWait(100);
    save(&t.Form6(), "progress");
    t.Form6().hide();
    // The random question is shown without its modal loop, only for the picture.
    t.Form15().show();
    QTest::qWait(100);
    save(&t.Form15(), "random_question");
    t.Form15().hide();
  }
}

// QTEST_MAIN creates the application and runs the slots in declaration order, each _data slot
// before its test.
QTEST_MAIN(ToolWindowsTest)
#include "tool_windows_uitest.moc"
