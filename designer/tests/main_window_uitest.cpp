// The main window driven by object name: start-up, texts, inserting from
// the tool bar, command states, zoom and the file commands.

#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <cmath>
#include <QtTest>
#include <filesystem>
#include <set>
#include <fstream>

#include "designer/tests/designer_window_fixture.h"
#include "designer/circuit/circuit_file.h"
#include "designer/ui/texts.h"

using corvane::TSaveAnswer;
using corvane::testing::Designer;

// Qt Test runs each private slot as one test. Every slot builds its own Designer fixture, so
// windows and temporary folders do not pass from one test to the next.
class MainWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void startsInSpanishWithoutStockFile();
  void rightButtonCurveSurvivesTheContextMenuEvent();
  void startsInEnglishFromStockFileAndWritesItBackOnClose();
  void everyControlExistsWithItsHintAndShortcut_data();
  void everyControlExistsWithItsHintAndShortcut();
  void commandsOfLaterWindowsStayDisabled();
  void altEightTogglesSurfaceButtonAndLapTimes();
  void toolBarInsertsBuildTheChainAndFillThePanels();
  void curveButtonsInsertOnReleaseOverTheButton();
  void zoomStopsAtMinScaleAndTwenty();
  void largeWorkAreaRaisesTheScale();
  void firstPieceStartsNearTheMiddleOfTheView();
  void emptyCircuitOriginFollowsTheScrolling();
  void pieceLimitWarningAndFullChain();
  void insideAChicaneOnlyChicanePiecesAndChangeoverFit();
  void newNumbersTheTitles();
  void closeQuestionYesThenCancelledSaveKeepsTheWindow();
  void saveAndOpenRoundTrip();
  void openAfterYesAndCancelledSaveKeepsTheWork();
  void brokenFileLeavesTheCircuitAsItWas();
  void unstorableCharactersAreAnnouncedBeforeSaving();
  void failedSaveSaysWhyAndKeepsModified();
  void closingWritesTheStockBeforeTheCircuit();
  void rulersAfterOpenFitTheOpenedDrawing();
};

// With no stock file the window starts in Spanish. Both the circuit title and the window title,
// which is "SlotCorvane - " plus the title, come from the Spanish text table.
void MainWindowTest::startsInSpanishWithoutStockFile() {
  Designer d;
  QCOMPARE(d.Form().Language, corvane::kSpanish);
  QCOMPARE(d.Circuit().Title, corvane::Text(corvane::kSpanish, 73));
  QCOMPARE(d.Form().windowTitle(),
           QString::fromStdString("SlotCorvane - " + corvane::Text(corvane::kSpanish, 73)));
  auto* file = d.Form().findChild<QMenu*>("File1");
  QCOMPARE(file->title(), QString::fromStdString(corvane::Text(corvane::kSpanish, 43)));
  // Fails if the menu kept the English caption instead of the translated one.
  QVERIFY(file->title() != "File");
}

// The braces end the fixture once the stock file has been read back after a successful close.
void MainWindowTest::startsInEnglishFromStockFileAndWritesItBackOnClose() {
  std::string stockPath;
  {
    Designer d(corvane::kEnglish);
    stockPath = d.Path("stock.CVs");
    QCOMPARE(d.Form().Language, corvane::kEnglish);
    QCOMPARE(d.Circuit().Title, std::string("Untitled"));
    QCOMPARE(d.Form().findChild<QMenu*>("File1")->title(), QString("File"));
    QCOMPARE(d.Button("ToolButton24")->toolTip(), QString("Standard Straight"));
    QCOMPARE(d.Button("ToolButton24")->statusTip(), QString("Inserts a Standard Straight"));
    // The dialogs that exist take the language too.
    QCOMPARE(d.App->AboutBox().windowTitle(), QString("About SlotCorvane"));
    QCOMPARE(d.App->SaveQuestionDialog().Label1->text(), QString("Do you wish to save changes?"));
    QCOMPARE(d.App->SaveQuestionDialog().Button3->text(), QString("Cancel"));
    QVERIFY(d.Form().close());
    std::ifstream in(stockPath, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // The language line again, and the stock lines exactly as they were.
    QVERIFY(bytes.rfind("2\r\n0\r\n0\r\n0\r\n7\r\n", 0) == 0);
    // 55 line ends, the same line count the stock tests build with StockLines(2, 55, ...).
    QCOMPARE(std::count(bytes.begin(), bytes.end(), '\n'), 55);
  }
}

// Each row gives an object name, its English status-bar hint, its shortcut text and whether it is
// visible.
void MainWindowTest::everyControlExistsWithItsHintAndShortcut_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("tip");  // English status-bar hint
  QTest::addColumn<QString>("shortcut");
  QTest::addColumn<bool>("visible");
  QTest::newRow("New button") << "ToolButton9" << "Creates a new circuit" << "" << true;
  QTest::newRow("Zoom In") << "ToolButton10" << "Ampliates the image" << "" << true;
  QTest::newRow("Stock hidden") << "ToolButton50" << "Shows the stock dialog" << "" << false;
  QTest::newRow("Close hidden") << "ToolButton6" << "Closes the circuit with new tracks" << ""
                                << false;
  QTest::newRow("Fit") << "ToolButton57" << "Fit to Window" << "" << true;
  QTest::newRow("Curved chicane") << "ToolButton46" << "Inserts a curved chicane" << "" << true;
  QTest::newRow("Surface hidden") << "ToolButton33" << "" << "" << false;
  QTest::newRow("Auto borders hidden") << "ToolButton52"
                                       << "Adds borders to a multiple tracks curve" << "" << false;
  QTest::newRow("menu New") << "FileNewItem" << "Creates a new circuit" << "Ctrl+N" << true;
  QTest::newRow("menu Undo") << "Undo1" << "Undoes the last action" << "Ctrl+Z" << true;
  QTest::newRow("menu Cut") << "CutTrack1" << "Cuts the selected tracks" << "Ctrl+X" << true;
  QTest::newRow("menu Delete") << "Delete1" << "Deletes the selected track" << "Ctrl+Del" << true;
  QTest::newRow("menu Copy") << "CopyItem" << "Copies the circuit to the clipboard"
                             << "Ctrl+Alt+C" << true;
  QTest::newRow("lap times hidden") << "TiemposEstimados1" << "" << "" << false;
  QTest::newRow("action Save") << "FileSave1" << "Saves current circuit" << "Ctrl+S" << true;
  QTest::newRow("action About") << "HelpAbout1" << "Displays program information" << "" << true;
}

void MainWindowTest::everyControlExistsWithItsHintAndShortcut() {
  QFETCH(QString, name);
  QFETCH(QString, tip);
  QFETCH(QString, shortcut);
  QFETCH(bool, visible);
  Designer d(corvane::kEnglish);
  const QByteArray id = name.toLatin1();
  // Tool buttons are looked up first; any other name is taken as an action through Item, and only
  // actions have their shortcut checked. isVisibleTo measures visibility relative to the form,
  // whether or not the form itself is shown.
  if (auto* b = d.Form().findChild<QToolButton*>(name)) {
    QCOMPARE(b->statusTip(), tip);
    QCOMPARE(b->isVisibleTo(&d.Form()), visible);
    return;
  }
  QAction* a = d.Item(id.constData());
  QCOMPARE(a->statusTip(), tip);
  QCOMPARE(a->shortcut().toString(), shortcut);
  QCOMPARE(a->isVisible(), visible);
}

// A range of two pieces is selected so that most command conditions hold. Even so, every
// ToolButton and every action whose command has no registered handler must stay disabled.
void MainWindowTest::commandsOfLaterWindowsStayDisabled() {
  Designer d(corvane::kEnglish);
  d.StartWith("ToolButton24");
  d.Press("ToolButton24");
  d.Click(d.PieceCentre(1));
  d.Click(d.PieceCentre(2), Qt::ShiftModifier);  // a range: most commands would apply
  int withoutHandler = 0;
  for (QToolButton* b : d.Form().findChildren<QToolButton*>()) {
    const std::string name = b->objectName().toStdString();
    if (name.rfind("ToolButton", 0) != 0 || d.Form().HasCommand(d.Form().CommandOf(name))) continue;
    ++withoutHandler;
    QVERIFY2(!b->isEnabled(), name.c_str());
  }
  for (QAction* a : d.Form().findChildren<QAction*>()) {
    const std::string command = d.Form().CommandOf(a->objectName().toStdString());
    if (command.empty() || d.Form().HasCommand(command)) continue;
    ++withoutHandler;
    QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
  }
  // Guarantees that the loops above actually checked at least one control.
  QVERIFY(withoutHandler > 0);  // at least the text-field copy never has one
  QVERIFY(!d.Item("CopyItem")->isEnabled());
  // A command that arrives later drives its menu item.
  bool ran = false;
  // Registering a handler and refreshing the form enables Print1, and triggering the item runs
  // that handler.
  d.Form().RegisterCommand("Print", [&ran] { ran = true; });
  d.Form().FormActualize();
  QVERIFY(d.Item("Print1")->isEnabled());
  d.Item("Print1")->trigger();
  QVERIFY(ran);
}

void MainWindowTest::altEightTogglesSurfaceButtonAndLapTimes() {
  Designer d;
  QAction* lapTimes = d.Item("TiemposEstimados1");
  QVERIFY(!lapTimes->isVisible());
  // The window must be active for the Alt+8 key press to reach its shortcut.
  QApplication::setActiveWindow(&d.Form());
  QVERIFY(QTest::qWaitForWindowActive(&d.Form()));
  QTest::keyClick(&d.Form(), Qt::Key_8, Qt::AltModifier);
  QVERIFY(lapTimes->isVisible());
  // QTRY_VERIFY keeps polling until the surface button's visibility follows the toggle.
  QTRY_VERIFY(d.Button("ToolButton33")->isVisibleTo(&d.Form()));
  QTest::keyClick(&d.Form(), Qt::Key_8, Qt::AltModifier);
  QVERIFY(!lapTimes->isVisible());
  QTRY_VERIFY(!d.Button("ToolButton33")->isVisibleTo(&d.Form()));
}

// One NINCO straight gives a 400 x 180 mm footprint and 400 mm per lane. After a standard and a
// half straight the panels read 1000 mm: 400 + 400 + 200.
void MainWindowTest::toolBarInsertsBuildTheChainAndFillThePanels() {
  Designer d(corvane::kEnglish);
  d.Press("ToolButton24");
  QCOMPARE(d.Circuit().Count(), 1);
  QCOMPARE(d.Panel(2), QString("40 x 18 cm"));  // one NINCO straight, 400 x 180 mm
  QCOMPARE(d.Panel(3), QString("40 + 40 cm"));
  QVERIFY(d.Circuit().Modified);
  // The first piece is placed, not selected: a second insert needs a click.
  d.Press("ToolButton24");
  QCOMPARE(d.Circuit().Count(), 1);
  QCOMPARE(d.Prompts.Messages.size(), size_t(1));
  d.Click(d.PieceCentre(1));
  d.Press("ToolButton24");
  d.Press("ToolButton25");
  QCOMPARE(d.Circuit().Count(), 3);
  QCOMPARE(d.Circuit().Pieces[3].Kind, corvane::tkHalfStraight);
  QCOMPARE(d.Circuit().SelFirst, 3);
  // The undo copy holds the two pieces that existed before the half straight was inserted.
  QCOMPARE(d.Form().UndoCircuit->Count(), 2);  // each insert keeps the state before it
  QCOMPARE(d.Panel(2), QString("100 x 18 cm"));
  QCOMPARE(d.Panel(3), QString("100 + 100 cm"));
  // Hovering over the tool bar puts the circuit state into panel 1.
  d.HoverToolBar1();
  QCOMPARE(d.Panel(1), QString("Circuit opened "));
  // One starting straight per circuit.
  QVERIFY(d.Button("ToolButton22")->isEnabled());
  d.Press("ToolButton22");
  QVERIFY(!d.Button("ToolButton22")->isEnabled());
}

// On X11 a right press is followed by a context-menu event before the
// release; no menu may open and take the release away.
void MainWindowTest::rightButtonCurveSurvivesTheContextMenuEvent() {
  // For the curve button and then for its tool bar, a right press, a context-menu event and a
  // release are sent by hand. A timer closes any popup and records it. Only the press on the
  // button inserts a piece, so two pieces remain.
  Designer d(corvane::kEnglish);
  d.StartWith("ToolButton24");
  bool menuShown = false;
  for (const char* name : {"ToolButton30", "ToolBar2"}) {
    QWidget* w = d.Widget(name);
    const QPoint mid = w->rect().center();
    QTimer::singleShot(100, [&] {
      if (QWidget* popup = QApplication::activePopupWidget()) {
        menuShown = true;
        popup->close();
      }
    });
    Designer::Mouse(w, QEvent::MouseButtonPress, mid, Qt::RightButton, Qt::RightButton);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, mid, w->mapToGlobal(mid));
    QApplication::sendEvent(w, &menu);
    Designer::Mouse(w, QEvent::MouseButtonRelease, mid, Qt::RightButton, Qt::NoButton);
    // Waits past the 100 ms timer so that a popup would have been seen.
    QTest::qWait(150);
    QVERIFY2(!menuShown, name);
  }
  QCOMPARE(d.Circuit().Count(), 2);
  QCOMPARE(d.Circuit().Pieces[2].Kind, corvane::tkStandardCurve);
  QCOMPARE(int(d.Circuit().Pieces[2].Orientation), 0);
}

// A left click on ToolButton30 inserts orientation 1 and a right click orientation 0. A right
// click on ToolButton29 gives an inner curve with orientation 0.
void MainWindowTest::curveButtonsInsertOnReleaseOverTheButton() {
  Designer d(corvane::kEnglish);
  d.StartWith("ToolButton24");
  d.Curve("ToolButton30", Qt::LeftButton);
  QCOMPARE(d.Circuit().Count(), 2);
  QCOMPARE(d.Circuit().Pieces[2].Kind, corvane::tkStandardCurve);
  QCOMPARE(int(d.Circuit().Pieces[2].Orientation), 1);
  d.Curve("ToolButton29", Qt::RightButton);
  QCOMPARE(d.Circuit().Count(), 3);
  QCOMPARE(d.Circuit().Pieces[3].Kind, corvane::tkInnerCurve);
  QCOMPARE(int(d.Circuit().Pieces[3].Orientation), 0);
  // Released away from the button: nothing, and the pressed look is gone.
  QToolButton* b = d.Button("ToolButton31");
  Designer::Mouse(b, QEvent::MouseButtonPress, b->rect().center(), Qt::LeftButton, Qt::LeftButton);
  QVERIFY(b->isDown());
  const QPoint away(b->width() + 40, b->height() / 2);
  Designer::Mouse(b, QEvent::MouseMove, away, Qt::NoButton, Qt::LeftButton);
  QVERIFY(!b->isDown());
  Designer::Mouse(b, QEvent::MouseButtonRelease, away, Qt::LeftButton, Qt::NoButton);
  QCOMPARE(d.Circuit().Count(), 3);
}

// Scale is in millimetres per pixel, and zooming in lowers it by 1 down to MinScale 3: 3000 mm / 3
// = 1000 pixels wide. Seventeen zoom-outs from 3 reach the top of 20, giving 150 pixels. The
// commands check their limits themselves.
void MainWindowTest::zoomStopsAtMinScaleAndTwenty() {
  Designer d;
  d.StartWith("ToolButton24");
  QCOMPARE(d.Form().MinScale, 3);
  QCOMPARE(d.Circuit().Scale, 5.0);
  QVERIFY(d.Button("ToolButton10")->isEnabled());
  d.Press("ToolButton10");
  QCOMPARE(d.Circuit().Scale, 4.0);
  d.Press("ToolButton10");
  QCOMPARE(d.Circuit().Scale, 3.0);
  QVERIFY(!d.Button("ToolButton10")->isEnabled());
  d.Form().ZoomIn();  // the command checks its limit too
  QCOMPARE(d.Circuit().Scale, 3.0);
  // The drawing follows: 3000 mm at 3 mm per pixel.
  QCOMPARE(d.Image1()->width(), 1000);
  for (int i = 0; i < 17; ++i) d.Press("ToolButton8");
  QCOMPARE(d.Circuit().Scale, 20.0);
  QVERIFY(!d.Button("ToolButton8")->isEnabled());
  d.Form().ZoomOut();
  QCOMPARE(d.Circuit().Scale, 20.0);
  QCOMPARE(d.Image1()->width(), 150);
}

void MainWindowTest::largeWorkAreaRaisesTheScale() {
  Designer d;
  d.StartWith("ToolButton24");
  d.Form().WorkAreaLength = d.Form().WorkAreaWidth = 10000;
  d.Form().FormActualize();
  QCOMPARE(d.Form().MinScale, 6);  // trunc(sqrt(25)) + 1
  QCOMPARE(d.Circuit().Scale, 6.0);
  // 10000 mm at 6 mm per pixel is 1666.7, which rounds to 1667 pixels.
  QCOMPARE(d.Image1()->width(), 1667);
  // New measures the old area by the plain product: 12000 x 12000 gives 37.
  d.Form().WorkAreaLength = d.Form().WorkAreaWidth = 12000;
  // Answering No to the save question lets New discard the circuit.
  d.Prompts.SaveAnswers = {TSaveAnswer::No};
  d.Item("FileNewItem")->trigger();
  // After New the work area is back at 3000 x 2000, yet the scale is 37. That is its upper limit
  // here, since ZoomOut leaves it at 37 and ZoomIn lowers it to 36.
  QCOMPARE(d.Circuit().Scale, 37.0);
  QCOMPARE(d.Form().WorkAreaLength, 3000);
  QCOMPARE(d.Form().WorkAreaWidth, 2000);
  d.Form().ZoomOut();
  QCOMPARE(d.Circuit().Scale, 37.0);
  d.Form().ZoomIn();
  QCOMPARE(d.Circuit().Scale, 36.0);
}

void MainWindowTest::firstPieceStartsNearTheMiddleOfTheView() {
  Designer d;
  // The whole 600 x 400 pixel drawing is in view: its centre is 1500, 1000 mm,
  // snapped down to the 200 mm grid.
  d.Press("ToolButton24");
  // The centre of 1500 mm snaps down to 1400 on the 200 mm grid, while 1000 is already on the
  // grid.
  QCOMPARE(d.Circuit().Pieces[1].X, 1400.0);
  QCOMPARE(d.Circuit().Pieces[1].Y, 1000.0);
}

// Scrolling to the far corner moves where the first piece goes: the grid point at or up-left of
// the centre of what is in view, at 5 mm per pixel.
void MainWindowTest::emptyCircuitOriginFollowsTheScrolling() {
  Designer d;
  d.Form().resize(500, 400);  // smaller than the 600 x 400 pixel drawing
  auto* box = d.Form().findChild<QScrollArea*>("ScrollBox1");
  QTRY_VERIFY(box->horizontalScrollBar()->maximum() > 0);
  box->horizontalScrollBar()->setValue(box->horizontalScrollBar()->maximum());
  box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
  d.Form().FormActualize();
  d.Press("ToolButton24");
  // The grid point at or up-left of the centre of what is in view.
  const double centreX = (box->horizontalScrollBar()->value() + box->viewport()->width() / 2.0) * 5;
  const double centreY = (box->verticalScrollBar()->value() + box->viewport()->height() / 2.0) * 5;
  const corvane::TTrack& first = d.Circuit().Pieces[1];
  QVERIFY2(first.X <= centreX && first.X > centreX - 200, qPrintable(QString::number(first.X)));
  QVERIFY2(first.Y <= centreY && first.Y > centreY - 200, qPrintable(QString::number(first.Y)));
  QCOMPARE(std::fmod(first.X, 200.0), 0.0);
  QVERIFY(first.X > 1400);  // further right than without scrolling
}

// At 284 pieces the status panel shows the limit warning while inserting still works. At 300 every
// insert button is disabled and the panel returns to its usual text. Deleting the last piece
// enables the starting straight, its tool bar slot and the separator before it again.
void MainWindowTest::pieceLimitWarningAndFullChain() {
  Designer d(corvane::kEnglish);
  d.StartWith("ToolButton24");
  corvane::TCircuit& c = d.Circuit();
  while (c.Count() < 284) c.AppendPiece(corvane::tkQuarterStraight, 1, corvane::tsNINCO);
  // The pieces were appended straight onto the circuit, so FormActualize is called to bring the
  // command states up to date.
  d.Form().FormActualize();
  d.HoverToolBar1();
  QCOMPARE(d.Panel(1), QString("Tracks Limit "));
  QVERIFY(d.Button("ToolButton24")->isEnabled());
  while (c.Count() < 300) c.AppendPiece(corvane::tkQuarterStraight, 1, corvane::tsNINCO);
  d.Form().FormActualize();
  d.HoverToolBar1();
  QCOMPARE(d.Panel(1), QString("Circuit opened "));
  for (const char* name : {"ToolButton22", "ToolButton24", "ToolButton25", "ToolButton26",
                           "ToolButton27", "ToolButton28", "ToolButton29", "ToolButton30",
                           "ToolButton31", "ToolButton32", "ToolButton34", "ToolButton45",
                           "ToolButton46"})
    QVERIFY2(!d.Button(name)->isEnabled(), name);
  // The separator before the starting straight goes with it; the button's
  // own toolbar slot (its entry when the bar overflows) comes back with it.
  auto* bar = d.Form().findChild<QToolBar*>("ToolBar2");
  QAction* separator = bar->findChild<QAction*>("ToolButton21");
  QAction* slot = nullptr;
  for (QAction* a : bar->actions())
    if (bar->widgetForAction(a) == d.Button("ToolButton22")) slot = a;
  QVERIFY(separator && slot);
  QVERIFY(!separator->isEnabled());
  // The last piece is selected by hand so that DeleteSelectedPiece removes it.
  c.SelFirst = c.SelLast = c.Count();
  c.Pieces[c.Count()].Selected = true;
  c.DeleteSelectedPiece();
  d.Form().FormActualize();
  QVERIFY(d.Button("ToolButton22")->isEnabled());
  QVERIFY(slot->isEnabled());
  QVERIFY(separator->isEnabled());
}

// A starting chicane inserts two pieces. With the first of them selected, only ToolButton27, 45
// and 46 stay enabled. The straight chicane is inserted after piece 2, so it lands at 3 and the
// count becomes 4.
void MainWindowTest::insideAChicaneOnlyChicanePiecesAndChangeoverFit() {
  Designer d;
  d.Circuit().StartWithNinco = false;  // chicanes are SCX pieces
  d.StartWith("ToolButton24");
  QVERIFY(d.Button("ToolButton28")->isEnabled());
  QVERIFY(!d.Button("ToolButton45")->isEnabled());
  d.Press("ToolButton28");
  QCOMPARE(d.Circuit().Count(), 3);
  QCOMPARE(d.Circuit().Pieces[2].Kind, corvane::tkStartingChicane);
  QCOMPARE(d.Circuit().Pieces[3].Kind, corvane::tkStartingChicane);
  d.Click(d.PieceCentre(2));
  QCOMPARE(d.Circuit().SelFirst, 2);
  const std::set<std::string> open = {"ToolButton27", "ToolButton45", "ToolButton46"};
  for (const char* name : {"ToolButton22", "ToolButton24", "ToolButton25", "ToolButton26",
                           "ToolButton27", "ToolButton28", "ToolButton29", "ToolButton30",
                           "ToolButton31", "ToolButton32", "ToolButton34", "ToolButton45",
                           "ToolButton46"})
    QVERIFY2(d.Button(name)->isEnabled() == (open.count(name) > 0), name);
  d.Press("ToolButton45");
  QCOMPARE(d.Circuit().Pieces[3].Kind, corvane::tkStraightChicane);
  QCOMPARE(d.Circuit().Count(), 4);
}

// Titles are numbered on each New. An unchanged circuit is replaced without a question. Cancel
// keeps the work but still uses up number 3, so the next New, answered No, gets 4.
void MainWindowTest::newNumbersTheTitles() {
  Designer d(corvane::kEnglish);
  QCOMPARE(d.Circuit().Title, std::string("Untitled"));
  d.Item("FileNewItem")->trigger();
  QCOMPARE(d.Circuit().Title, std::string("Untitled 1"));
  d.Button("ToolButton9")->click();
  QCOMPARE(d.Circuit().Title, std::string("Untitled 2"));
  QCOMPARE(d.Form().windowTitle(), QString("SlotCorvane - Untitled 2"));
  QCOMPARE(d.Prompts.Questions, 0);
  // A changed circuit asks; Cancel keeps it, and the number is used up all the same.
  d.StartWith("ToolButton24");
  d.Prompts.SaveAnswers = {TSaveAnswer::Cancel, TSaveAnswer::No};
  d.Item("FileNewItem")->trigger();
  QCOMPARE(d.Circuit().Count(), 1);
  d.Item("FileNewItem")->trigger();
  QCOMPARE(d.Circuit().Count(), 0);
  QCOMPARE(d.Circuit().Title, std::string("Untitled 4"));
  QCOMPARE(d.Prompts.Questions, 2);
}

// Yes followed by a cancelled file dialog (nullopt) refuses the close and keeps the work. The
// stock file is written only on a close that goes through.
void MainWindowTest::closeQuestionYesThenCancelledSaveKeepsTheWindow() {
  Designer d;
  d.StartWith("ToolButton24");
  d.Prompts.SaveAnswers = {TSaveAnswer::Yes};
  d.Prompts.SaveFiles = {std::nullopt};
  QVERIFY(!d.Form().close());
  QVERIFY(d.Form().isVisible());
  QCOMPARE(d.Circuit().Count(), 1);
  QVERIFY(d.Circuit().Modified);
  QVERIFY(!std::filesystem::exists(d.Path("stock.CVs")));  // written only when closing
  d.Prompts.SaveAnswers = {TSaveAnswer::Cancel};
  QVERIFY(!d.Form().close());
  d.Prompts.SaveAnswers = {TSaveAnswer::No};
  QVERIFY(d.Form().close());
  QVERIFY(std::filesystem::exists(d.Path("stock.CVs")));
}

// Saving takes the title from the file name without its extension. Reopening restores the three
// pieces and the last orientation, and shows no messages.
void MainWindowTest::saveAndOpenRoundTrip() {
  Designer d(corvane::kEnglish);
  d.StartWith("ToolButton24");
  d.Curve("ToolButton30", Qt::LeftButton);
  d.Curve("ToolButton30", Qt::RightButton);
  const std::string file = d.Path("oval.CVC");
  d.Prompts.SaveFiles = {file};
  d.Item("FileSaveItem")->trigger();
  QVERIFY(std::filesystem::exists(file));
  QVERIFY(!d.Circuit().Modified);
  QCOMPARE(d.Circuit().Title, std::string("oval"));

  d.Item("FileNewItem")->trigger();
  QCOMPARE(d.Circuit().Count(), 0);
  d.Prompts.OpenFiles = {file};
  d.Item("FileOpenItem")->trigger();
  QCOMPARE(d.Circuit().Count(), 3);
  QCOMPARE(int(d.Circuit().Pieces[3].Orientation), 0);
  QCOMPARE(d.Form().windowTitle(), QString("SlotCorvane - oval"));
  // The loaded circuit is also the undo copy.
  QCOMPARE(d.Form().UndoCircuit->Count(), 3);
  QVERIFY(d.Prompts.Messages.empty());
}

// Yes with a cancelled save dialog stops Open before its own file dialog, so the one queued answer
// stays unused.
void MainWindowTest::openAfterYesAndCancelledSaveKeepsTheWork() {
  Designer d;
  d.StartWith("ToolButton24");
  d.Prompts.SaveAnswers = {TSaveAnswer::Yes};
  d.Prompts.SaveFiles = {std::nullopt};
  d.Prompts.OpenFiles = {d.Path("never-asked.CVC")};
  d.Item("FileOpenItem")->trigger();
  QCOMPARE(d.Prompts.OpenFiles.size(), size_t(1));  // the open dialog never came
  QCOMPARE(d.Circuit().Count(), 1);
  QVERIFY(d.Circuit().Modified);
}

// The file fails on its second line. One message names the file, and the two pieces and the title
// stay as they were.
void MainWindowTest::brokenFileLeavesTheCircuitAsItWas() {
  Designer d(corvane::kEnglish);
  d.StartWith("ToolButton24");
  d.Press("ToolButton25");
  const std::string bad = d.Path("bad.CVC");
  std::ofstream(bad, std::ios::binary) << "5\r\nnot a number\r\n";
  d.Prompts.SaveAnswers = {TSaveAnswer::No};
  d.Prompts.OpenFiles = {bad};
  d.Item("FileOpenItem")->trigger();
  QCOMPARE(d.Prompts.Messages.size(), size_t(1));
  QVERIFY(d.Prompts.Messages[0].find("bad.CVC") != std::string::npos);
  QCOMPARE(d.Circuit().Count(), 2);
  QCOMPARE(d.Circuit().Title, std::string("Untitled"));
}

// Ω in the notes makes the save ask first. Declining writes nothing and keeps Modified; the second
// attempt is confirmed and saves. The save dialog runs on each attempt, hence the file name is
// queued twice.
void MainWindowTest::unstorableCharactersAreAnnouncedBeforeSaving() {
  Designer d(corvane::kEnglish);
  d.StartWith("ToolButton24");
  d.Form().Notes = "Curva Ω";  // no such letter in the file's code page
  const std::string file = d.Path("notes.CVC");
  d.Prompts.SaveFiles = {file, file};
  d.Prompts.ConfirmAnswers = {false, true};
  d.Item("FileSaveItem")->trigger();
  QCOMPARE(d.Prompts.Confirms, 1);
  QVERIFY(!std::filesystem::exists(file));
  QVERIFY(d.Circuit().Modified);
  d.Item("FileSaveItem")->trigger();
  QCOMPARE(d.Prompts.Confirms, 2);
  QVERIFY(std::filesystem::exists(file));
  QVERIFY(!d.Circuit().Modified);
}

// The message names the missing folder, and the circuit stays modified under its old title.
// Closing with Yes hits the same failure, adds a second message and leaves the window open.
void MainWindowTest::failedSaveSaysWhyAndKeepsModified() {
  Designer d(corvane::kEnglish);
  d.StartWith("ToolButton24");
  const std::string file = d.Path("no-such-folder/a.CVC");
  d.Prompts.SaveFiles = {file};
  d.Item("FileSaveItem")->trigger();
  QCOMPARE(d.Prompts.Messages.size(), size_t(1));
  QVERIFY(d.Prompts.Messages[0].find("no-such-folder") != std::string::npos);
  QVERIFY(d.Circuit().Modified);
  QCOMPARE(d.Circuit().Title, std::string("Untitled"));
  // Closing with Yes and the same failure keeps the window open.
  d.Prompts.SaveAnswers = {TSaveAnswer::Yes};
  d.Prompts.SaveFiles = {file};
  QVERIFY(!d.Form().close());
  QCOMPARE(d.Prompts.Messages.size(), size_t(2));
}

namespace {

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

}  // namespace

// Closing with Yes writes the stock first: a failed circuit save keeps the
// window open with the stock already on disk, and a circuit saved over the
// stock file is what remains there.
void MainWindowTest::closingWritesTheStockBeforeTheCircuit() {
  Designer d(corvane::kEnglish);
  d.StartWith("ToolButton24");
  const std::string stock = d.Path("stock.CVs");
  // Changing one NINCO count makes the expected stock bytes differ from what is on disk.
  d.Form().StockList.Counts[corvane::tsNINCO][0] = 12;
  const std::string expected = corvane::StockFileBytes(d.Form().StockList, corvane::kEnglish);
  QVERIFY(FileBytes(stock) != expected);
  d.Prompts.SaveAnswers = {TSaveAnswer::Yes};
  d.Prompts.SaveFiles = {d.Path("no-such-folder/a.CVC")};
  // The circuit save fails and the close is refused, yet the stock file already holds the new
  // bytes.
  QVERIFY(!d.Form().close());
  QVERIFY(d.Circuit().Modified);
  QCOMPARE(FileBytes(stock), expected);

  d.Prompts.SaveAnswers = {TSaveAnswer::Yes};
  // The circuit is now saved over the stock path. Reading that file back as a one-piece circuit
  // shows the circuit was written after the stock.
  d.Prompts.SaveFiles = {stock};
  QVERIFY(d.Form().close());
  corvane::TCircuit read(1500, 1000);
  QVERIFY(corvane::LoadFromFile(read, stock).Loaded);
  QCOMPARE(read.Count(), 1);
}

// Open shows the rulers for the opened drawing, as a fresh redraw does.
void MainWindowTest::rulersAfterOpenFitTheOpenedDrawing() {
  // A 12000 x 8000 drawing is saved with its rulers shown. A second window, already showing rulers
  // over its default drawing, opens it. The ruler images must match the new drawing width and
  // equal what a fresh reDrawRuler produces.
  Designer d(corvane::kEnglish);
  d.StartWith("ToolButton24");
  d.Item("Reglas1")->trigger();
  QVERIFY(d.Circuit().ShowRulers);
  d.Form().WorkAreaLength = 12000;
  d.Form().WorkAreaWidth = 8000;
  d.Form().FormActualize();
  const std::string big = d.Path("big.CVC");
  d.Prompts.SaveFiles = {big};
  d.Item("FileSaveItem")->trigger();

  Designer e(corvane::kEnglish);
  e.Item("Reglas1")->trigger();  // shown over the small default drawing
  e.Prompts.OpenFiles = {big};
  e.Item("FileOpenItem")->trigger();
  QCOMPARE(e.Form().WorkAreaLength, 12000);
  QVERIFY(e.Circuit().ShowRulers);
  auto picture = [&](const char* name) { return e.Form().findChild<corvane::TImage*>(name)->Picture(); };
  // The QImage values are taken before the redraw, so the later comparison is against the new
  // pictures.
  const QImage top = picture("Image2"), left = picture("Image3");
  QCOMPARE(top.width(), picture("Image1").width());
  e.Form().reDrawRuler();
  QCOMPARE(top, picture("Image2"));
  QCOMPARE(left, picture("Image3"));
}

// QTEST_MAIN supplies main, which creates the application object and runs every test slot.
QTEST_MAIN(MainWindowTest)
#include "main_window_uitest.moc"
