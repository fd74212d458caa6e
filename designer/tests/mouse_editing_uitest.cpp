// The mouse on the drawing: selection and ranges, reversing, measuring,
// accessory icons, the work-area handle, rulers.

#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QtTest>

#include "designer/tests/designer_window_fixture.h"
#include "designer/ui/texts.h"

using corvane::testing::Designer;

namespace {

// A NINCO chain of `n` standard straights, piece 1 selected afterwards.
void Straights(Designer& d, int n) {
  // StartWith lays the first straight and each of the n - 1 presses adds one more, so n = 3 gives
  // three pieces; clicking piece 1's centre leaves it as the selection, which later tests read as
  // SelFirst == 1.
  d.StartWith("ToolButton24");
  d.Press("ToolButton24", n - 1);
  d.Click(d.PieceCentre(1));
}

// copy() gives a copy detached from the widget's picture, so later painting cannot change a saved
// image; the pixel ratio is set to 1 so every copy taken this way carries the same ratio when two
// images are compared.
QImage Drawing(Designer& d) {
  QImage copy = static_cast<corvane::TImage*>(d.Image1())->Picture().copy();
  copy.setDevicePixelRatio(1);
  return copy;
}

}  // namespace

// QtTest runs each private slot as a test; a slot ending in _data fills the rows for the slot of
// the same name without it, which then reads them with QFETCH.
class MouseEditingTest : public QObject {
  Q_OBJECT
 private slots:
  void clickingEmptySpotDeselectsAndShowsPosition();
  void shiftClickRanges();
  void shiftClickKeepsChicanesWhole();
  void selectThenReplacingThenReverse();
  void secondClickOnChicaneReverses();
  void fixAndOrientation();
  void measuringShowsDistanceAndLeavesNoTrace();
  void measuringStopsWhileTheDragIsOffTheDrawing_data();
  void measuringStopsWhileTheDragIsOffTheDrawing();
  void iconsArePlacedPickedAndStopAtTheEdges();
  void fortyIconsAreTheMost();
  void resizeHandleKeepsTheLimits_data();
  void resizeHandleKeepsTheLimits();
  void rulersShiftTheDrawing();
  void rulerMarkersFollowADragAndGoAway();
};

// At 5 mm per pixel the click at (20, 30) becomes 100 mm by 150 mm, shown in the panel as 10 cm
// and 15 cm, and since it hits no piece the selection falls to 0.
void MouseEditingTest::clickingEmptySpotDeselectsAndShowsPosition() {
  Designer d;
  Straights(d, 2);
  QCOMPARE(d.Circuit().SelFirst, 1);
  d.Click({20, 30});
  QCOMPARE(d.Circuit().SelFirst, 0);
  QVERIFY(!d.Circuit().Pieces[1].Selected);
  QCOMPARE(d.Panel(0), QString("x = 10 cm; y = 15 cm"));  // at 5 mm per pixel
}

// A plain click sets the anchor and a shift-click on a piece sets the other end of the range:
// clicking the current last or first piece shrinks the range by one from that side, a piece before
// the range extends it backwards, and an empty spot clears both ends to 0.
void MouseEditingTest::shiftClickRanges() {
  Designer d;
  Straights(d, 6);
  d.Click(d.PieceCentre(2));
  d.Click(d.PieceCentre(4), Qt::ShiftModifier);
  QCOMPARE(d.Circuit().SelFirst, 2);
  QCOMPARE(d.Circuit().SelLast, 4);
  // Exactly pieces 2 to 4 carry Selected; 1, 5 and 6 must not.
  for (int i = 1; i <= 6; ++i) QCOMPARE(d.Circuit().Pieces[i].Selected, i >= 2 && i <= 4);
  d.Click(d.PieceCentre(4), Qt::ShiftModifier);  // the last shrinks the range
  QCOMPARE(d.Circuit().SelLast, 3);
  QVERIFY(!d.Circuit().Pieces[4].Selected);
  d.Click(d.PieceCentre(2), Qt::ShiftModifier);  // the first too, from the front
  QCOMPARE(d.Circuit().SelFirst, 3);
  QCOMPARE(d.Circuit().SelLast, 3);
  // Piece 1 lies before the one-piece range 3..3, so the range grows back to start at 1.
  d.Click(d.PieceCentre(1), Qt::ShiftModifier);
  QCOMPARE(d.Circuit().SelFirst, 1);
  d.Click({5, 5}, Qt::ShiftModifier);  // an empty spot clears it
  QCOMPARE(d.Circuit().SelFirst, 0);
  QCOMPARE(d.Circuit().SelLast, 0);
}

// Here piece 1 is a straight, pieces 2 and 3 are one chicane and piece 4 a straight; a shift-click
// on either half pulls in its partner, so 1 then shift 2 gives 1..3, and 4 then shift 3 gives
// 2..4.
void MouseEditingTest::shiftClickKeepsChicanesWhole() {
  Designer d;
  d.Circuit().StartWithNinco = false;
  d.StartWith("ToolButton24");
  d.Press("ToolButton28");  // pieces 2 and 3
  d.Press("ToolButton24");  // piece 4
  d.Click(d.PieceCentre(1));
  d.Click(d.PieceCentre(2), Qt::ShiftModifier);
  QCOMPARE(d.Circuit().SelFirst, 1);
  QCOMPARE(d.Circuit().SelLast, 3);  // widened to the partner after it
  d.Click(d.PieceCentre(4));
  d.Click(d.PieceCentre(3), Qt::ShiftModifier);
  QCOMPARE(d.Circuit().SelFirst, 2);  // the partner before it comes first
  QCOMPARE(d.Circuit().SelLast, 4);
}

// Three clicks on the same piece step through select, then Replacing, then reversing the whole
// circuit; the three pieces come from buttons 24, 25 and 26, so after reversing the last-added
// piece sits first.
void MouseEditingTest::selectThenReplacingThenReverse() {
  Designer d;
  d.StartWith("ToolButton24");
  d.Press("ToolButton25");
  d.Press("ToolButton26");
  // Point 10 of the last piece is taken as the circuit's end; after reversing it must be the new
  // origin, checked against OriginX and OriginY below.
  const corvane::TRealPoint oldEnd = d.Circuit().Pieces[3].Points[10];
  const QPoint at = d.PieceCentre(1);
  d.Click(at);
  QCOMPARE(d.Circuit().SelFirst, 1);
  QVERIFY(!d.Circuit().Pieces[1].Replacing);
  d.Click(at);
  QVERIFY(d.Circuit().Pieces[1].Replacing);
  d.Click(at);
  // Reversed: the old first piece is last and still selected.
  QCOMPARE(d.Circuit().Pieces[1].Kind, corvane::tkQuarterStraight);
  QCOMPARE(d.Circuit().Pieces[3].Kind, corvane::tkStandardStraight);
  QCOMPARE(d.Circuit().SelFirst, 3);
  QVERIFY(d.Circuit().Pieces[3].Selected);
  QVERIFY(!d.Circuit().Pieces[3].Replacing);
  QCOMPARE(d.Circuit().OriginX, oldEnd.X);
  QCOMPARE(d.Circuit().OriginY, oldEnd.Y);
  // A new piece now goes on from the old start.
  d.Press("ToolButton24");
  QCOMPARE(d.Circuit().Count(), 4);
  QCOMPARE(d.Circuit().Pieces[4].Kind, corvane::tkStandardStraight);
}

// On a chicane the second click reverses at once: piece 3, the chicane's second half, moves to
// position 1 and stays selected, while the old first straight becomes piece 3.
void MouseEditingTest::secondClickOnChicaneReverses() {
  Designer d;
  d.Circuit().StartWithNinco = false;
  d.StartWith("ToolButton24");
  d.Press("ToolButton28");
  d.Click(d.PieceCentre(1));
  const QPoint at = d.PieceCentre(3);
  d.Click(at);
  QCOMPARE(d.Circuit().SelFirst, 3);
  d.Click(at);
  QCOMPARE(d.Circuit().Pieces[3].Kind, corvane::tkStandardStraight);
  QCOMPARE(d.Circuit().SelFirst, 1);
}

// The first piece starts fixed; button 20 moves the fix to the selected piece 2, and button 36
// then sets orientation 0 on the range 2..3, which must leave the fixed piece's X and Y as they
// were.
void MouseEditingTest::fixAndOrientation() {
  Designer d;
  d.StartWith("ToolButton24");
  d.Curve("ToolButton30", Qt::LeftButton);
  d.Curve("ToolButton30", Qt::LeftButton);
  QVERIFY(d.Circuit().Pieces[1].Fixed);  // the first piece is placed fixed
  d.Click(d.PieceCentre(2));
  d.Press("ToolButton20");
  QVERIFY(d.Circuit().Pieces[2].Fixed);
  QVERIFY(!d.Circuit().Pieces[1].Fixed);
  // A copy of piece 2 taken before the change, so its X and Y can be compared afterwards.
  const corvane::TTrack fixedBefore = d.Circuit().Pieces[2];
  d.Click(d.PieceCentre(3), Qt::ShiftModifier);
  QCOMPARE(d.Circuit().SelLast, 3);
  d.Press("ToolButton36");
  QCOMPARE(int(d.Circuit().Pieces[2].Orientation), 0);
  QCOMPARE(int(d.Circuit().Pieces[3].Orientation), 0);
  // The fixed piece kept its place while the others moved round it.
  QCOMPARE(d.Circuit().Pieces[2].X, fixedBefore.X);
  QCOMPARE(d.Circuit().Pieces[2].Y, fixedBefore.Y);
  // The undo copy still holds orientation 1 for piece 2, so the change took it from 1 to 0.
  QCOMPARE(int(d.Form().UndoCircuit->Pieces[2].Orientation), 1);
}

// The English texts make the panel read "Distance: ..."; a right-button drag from (60, 70) to (90,
// 70) covers 30 px, which at 5 mm per pixel is 150 mm, shown as 15 cm.
void MouseEditingTest::measuringShowsDistanceAndLeavesNoTrace() {
  Designer d(corvane::kEnglish);
  Straights(d, 3);
  const QImage before = Drawing(d);
  const QPoint start(60, 70);
  Designer::Mouse(d.Image1(), QEvent::MouseButtonPress, start, Qt::RightButton, Qt::RightButton);
  // One move event per pixel with the right button held, as a real drag would send.
  for (int x = 61; x <= 90; ++x)
    Designer::Mouse(d.Image1(), QEvent::MouseMove, {x, 70}, Qt::NoButton, Qt::RightButton);
  QCOMPARE(d.Panel(0), QString("Distance: 15 cm"));
  QVERIFY(Drawing(d) != before);  // the line is on the drawing now
  Designer::Mouse(d.Image1(), QEvent::MouseButtonRelease, {90, 70}, Qt::RightButton,
                  Qt::NoButton);
  // Releasing removes the line completely, but the panel keeps the last distance and the selection
  // from Straights is untouched.
  QVERIFY(Drawing(d) == before);
  QCOMPARE(d.Panel(0), QString("Distance: 15 cm"));
  QCOMPARE(d.Circuit().SelFirst, 1);  // measuring selects nothing
}

// Each row gives a point the drag moves to that the user cannot see; an empty size keeps the
// window as it is.
void MouseEditingTest::measuringStopsWhileTheDragIsOffTheDrawing_data() {
  QTest::addColumn<QSize>("window");  // empty: the usual size
  QTest::addColumn<QPoint>("off");
  QTest::newRow("right of it") << QSize() << QPoint(650, 70);
  QTest::newRow("above it") << QSize() << QPoint(70, -30);
  QTest::newRow("left of it") << QSize() << QPoint(-20, 90);
  // Still inside the picture, but scrolled out of the window's view.
  QTest::newRow("hidden by the scroll box") << QSize(300, 300) << QPoint(450, 70);
}

void MouseEditingTest::measuringStopsWhileTheDragIsOffTheDrawing() {
  QFETCH(QSize, window);
  QFETCH(QPoint, off);
  Designer d(corvane::kEnglish);
  Straights(d, 3);
  d.Item("Reglas1")->trigger();  // the ruler markers stop with the line
  // Only the last row shrinks the window; processEvents lets the resize take effect, and the two
  // checks confirm the row's premise: the point is inside Image1 but maps outside the scroll box's
  // viewport.
  if (!window.isEmpty()) {
    d.Form().resize(window);
    QApplication::processEvents();
    const QWidget* view = d.Form().findChild<QScrollArea*>("ScrollBox1")->viewport();
    QVERIFY(d.Image1()->rect().contains(off));
    QVERIFY(!view->rect().contains(d.Image1()->mapTo(view, off)));
  }
  const QImage before = Drawing(d);
  Designer::Mouse(d.Image1(), QEvent::MouseButtonPress, {60, 70}, Qt::RightButton,
                  Qt::RightButton);
  Designer::Mouse(d.Image1(), QEvent::MouseMove, {75, 70}, Qt::NoButton, Qt::RightButton);
  Designer::Mouse(d.Image1(), QEvent::MouseMove, {90, 70}, Qt::NoButton, Qt::RightButton);
  QCOMPARE(d.Panel(0), QString("Distance: 15 cm"));
  const QImage withLine = Drawing(d);
  // Off the drawing nothing follows: the panel, the line and the ruler marks all stay at the last
  // visible point (90, 70).
  Designer::Mouse(d.Image1(), QEvent::MouseMove, off, Qt::NoButton, Qt::RightButton);
  QCOMPARE(d.Panel(0), QString("Distance: 15 cm"));
  QVERIFY(Drawing(d) == withLine);  // the line still ends where it did
  QCOMPARE(d.Form().RulerMarkX, 90);
  QCOMPARE(d.Form().RulerMarkY, 70);
  // Back over the drawing the line follows again.
  Designer::Mouse(d.Image1(), QEvent::MouseMove, {60, 110}, Qt::NoButton, Qt::RightButton);
  QCOMPARE(d.Panel(0), QString("Distance: 20 cm"));
  QCOMPARE(d.Form().RulerMarkX, 60);
  // Releasing while off the drawing still clears the line.
  Designer::Mouse(d.Image1(), QEvent::MouseButtonRelease, off, Qt::RightButton, Qt::NoButton);
  QVERIFY(Drawing(d) == before);
}

// The menu action asd3 turns on InsertIconMode and a click places an icon and turns the mode off;
// a click at (100, 80) stores (100 - 16) * 5 = 420 mm and (80 - 16) * 5 = 320 mm, so the click
// marks the icon's centre.
void MouseEditingTest::iconsArePlacedPickedAndStopAtTheEdges() {
  Designer d;
  auto* start = d.Form().findChild<QMenu*>("PopupMenu1")->findChild<QAction*>("asd3");
  start->trigger();
  QVERIFY(d.Form().InsertIconMode);
  d.Click({100, 80});
  QVERIFY(!d.Form().InsertIconMode);
  // A reference into Icons, so it sees the changes the later drags make.
  const corvane::TCircuitIcon& icon = d.Circuit().Icons[1];
  QCOMPARE(icon.Kind, 2);  // start
  QCOMPARE(icon.X, 84 * 5.0);
  QCOMPARE(icon.Y, 64 * 5.0);
  QVERIFY(d.Circuit().Modified);

  const QImage withIcon = Drawing(d);
  // Dragging far past the corner clamps the icon so all of it stays inside 3000 by 2000 mm: 3000 -
  // 32 * 5 = 2840, 2000 - 160 = 1840.
  d.Drag(d.Image1(), {100, 80}, {1500, 1500});
  QCOMPARE(icon.X, 3000 - 32 * 5.0);
  QCOMPARE(icon.Y, 2000 - 32 * 5.0);
  QVERIFY(icon.Selected);  // stays picked after the drag
  QVERIFY(Drawing(d) != withIcon);
  // The clamped icon's centre is now at (584, 384) px; dragging it far up-left clamps both
  // coordinates to 0.
  d.Drag(d.Image1(), {600 - 16, 400 - 16}, {-500, -500});
  QCOMPARE(icon.X, 0.0);
  QCOMPARE(icon.Y, 0.0);
  // A click elsewhere drops the pick.
  d.Click({300, 300});
  QVERIFY(!icon.Selected);
}

// Every entry is filled with kind 1 at (10, 10) before the insert; the click still sets Modified,
// but the used count stays 40 and entry 40 keeps its X of 10.
void MouseEditingTest::fortyIconsAreTheMost() {
  Designer d;
  for (corvane::TCircuitIcon& icon : d.Circuit().Icons) icon = {1, 10, 10, false};
  d.Button("ToolButton23")->click();
  QVERIFY(d.Form().InsertIconMode);
  d.Click({300, 300});
  QVERIFY(d.Circuit().Modified);
  int used = 0;
  for (const corvane::TCircuitIcon& icon : d.Circuit().Icons) used += icon.Kind != 0;
  QCOMPARE(used, 40);
  QCOMPARE(d.Circuit().Icons[40].X, 10.0);
}

// The work area starts at 3000 by 2000 mm; (40, 20) px adds 200 and 100 mm, giving 3200 by 2100,
// while the other rows show the lower limit of 1000 and the upper limit of 12000 on both sides.
void MouseEditingTest::resizeHandleKeepsTheLimits_data() {
  QTest::addColumn<QPoint>("by");
  QTest::addColumn<int>("length");
  QTest::addColumn<int>("width");
  QTest::addColumn<QString>("outline");
  QTest::newRow("a little bigger") << QPoint(40, 20) << 3200 << 2100 << "320 cm x 210 cm";
  QTest::newRow("far up-left") << QPoint(-2000, -2000) << 1000 << 1000 << "100 cm x 100 cm";
  QTest::newRow("far down-right") << QPoint(4000, 4000) << 12000 << 12000 << "1200 cm x 1200 cm";
}

void MouseEditingTest::resizeHandleKeepsTheLimits() {
  QFETCH(QPoint, by);
  QFETCH(int, length);
  QFETCH(int, width);
  QFETCH(QString, outline);
  Designer d;
  QWidget* handle = d.Widget("Image4");
  // Before the drag and again after it, the handle's bottom-right corner sits exactly on Image1's.
  QCOMPARE(handle->geometry().bottomRight(), d.Image1()->geometry().bottomRight());
  const QPoint press(2, 2);
  Designer::Mouse(handle, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
  Designer::Mouse(handle, QEvent::MouseMove, press + by, Qt::NoButton, Qt::LeftButton);
  // During the drag the panel shows the outline in cm; after release it is empty again, the resize
  // flag is off, and the circuit is not marked modified.
  QCOMPARE(d.Panel(0), outline);
  Designer::Mouse(handle, QEvent::MouseButtonRelease, press + by, Qt::LeftButton, Qt::NoButton);
  QCOMPARE(d.Form().WorkAreaLength, length);
  QCOMPARE(d.Form().WorkAreaWidth, width);
  QVERIFY(d.Panel(0).isEmpty());
  QVERIFY(!d.Form().ResizingWorkArea);
  QVERIFY(!d.Circuit().Modified);
  QCOMPARE(d.Widget("Shape1")->geometry(), d.Image1()->geometry());
  QCOMPARE(handle->geometry().bottomRight(), d.Image1()->geometry().bottomRight());
}

// Turning the rulers on moves Image1 and Shape1 16 px right and down, puts the left ruler Image3
// at (0, 16) and shows the top ruler Image2.
void MouseEditingTest::rulersShiftTheDrawing() {
  Designer d;
  Straights(d, 2);
  QCOMPARE(d.Image1()->pos(), QPoint(0, 0));
  QVERIFY(!d.Widget("Image2")->isVisible());
  d.Item("Reglas1")->trigger();
  QVERIFY(d.Item("Reglas1")->isChecked());
  QVERIFY(d.Circuit().ShowRulers);
  QCOMPARE(d.Image1()->pos(), QPoint(16, 16));
  QCOMPARE(d.Widget("Shape1")->pos(), QPoint(16, 16));
  QCOMPARE(d.Widget("Image3")->pos(), QPoint(0, 16));
  QVERIFY(d.Widget("Image2")->isVisible());

  // Ticks at 5 mm per pixel: small every 20 px, large every 100 px, both 16 px in.
  QImage top = static_cast<corvane::TImage*>(d.Widget("Image2"))->Picture();
  // Row 12 is black at the small tick at 20 px and white between ticks at 10 px; row 7 is reached
  // only by the large tick at 100 px; the left ruler shows the same pattern down its side.
  QCOMPARE(top.height(), 16);
  QCOMPARE(QColor(top.pixel(16 + 20, 12)), QColor(Qt::black));
  QCOMPARE(QColor(top.pixel(16 + 10, 12)), QColor(Qt::white));
  QCOMPARE(QColor(top.pixel(16 + 20, 7)), QColor(Qt::white));
  QCOMPARE(QColor(top.pixel(16 + 100, 7)), QColor(Qt::black));
  QImage left = static_cast<corvane::TImage*>(d.Widget("Image3"))->Picture();
  QCOMPARE(QColor(left.pixel(12, 40)), QColor(Qt::black));
  QCOMPARE(QColor(left.pixel(7, 40)), QColor(Qt::white));
  QCOMPARE(QColor(left.pixel(7, 100)), QColor(Qt::black));

  // The same point of the scroll box is now 16 pixels up-left on the drawing.
  const QPoint inBox(200, 300);
  // With rulers on, scroll-box point (200, 300) is drawing point (184, 284), or 920 by 1420 mm,
  // shown as 92 and 142 cm; with them off it is (200, 300), or 100 and 150 cm.
  d.Click(inBox - d.Image1()->pos());
  QCOMPARE(d.Panel(0), QString("x = 92 cm; y = 142 cm"));
  d.Item("Reglas1")->trigger();
  QCOMPARE(d.Image1()->pos(), QPoint(0, 0));
  d.Click(inBox - d.Image1()->pos());
  QCOMPARE(d.Panel(0), QString("x = 100 cm; y = 150 cm"));
  QVERIFY(!d.Widget("Image2")->isVisible());
  // New hides them again.
  d.Item("Reglas1")->trigger();
  // Modified is cleared before New is triggered; after New the rulers are hidden and Image1 is
  // back at (0, 0).
  d.Form().Circuit->Modified = false;
  d.Item("FileNewItem")->trigger();
  QVERIFY(!d.Widget("Image2")->isVisible());
  QCOMPARE(d.Image1()->pos(), QPoint(0, 0));
}

// While measuring, the top ruler shows a marker at the current x, offset 16 px by the left ruler;
// moving to 60 must leave the pixel at 55 exactly as in the clean copy.
void MouseEditingTest::rulerMarkersFollowADragAndGoAway() {
  Designer d;
  d.Item("Reglas1")->trigger();
  auto* top = static_cast<corvane::TImage*>(d.Widget("Image2"));
  const QImage clean = top->Picture().copy();
  Designer::Mouse(d.Image1(), QEvent::MouseButtonPress, {50, 50}, Qt::RightButton,
                  Qt::RightButton);
  Designer::Mouse(d.Image1(), QEvent::MouseMove, {55, 50}, Qt::NoButton, Qt::RightButton);
  Designer::Mouse(d.Image1(), QEvent::MouseMove, {60, 50}, Qt::NoButton, Qt::RightButton);
  QCOMPARE(d.Form().RulerMarkX, 60);
  // Only the marker at 60 is there: the one at 55 was drawn again and went away.
  QImage now = top->Picture();
  QVERIFY(now.pixel(16 + 60, 5) != clean.pixel(16 + 60, 5));
  QCOMPARE(now.pixel(16 + 55, 5), clean.pixel(16 + 55, 5));
  Designer::Mouse(d.Image1(), QEvent::MouseButtonRelease, {60, 50}, Qt::RightButton,
                  Qt::NoButton);
}

// QTEST_MAIN supplies main, which runs every test slot; the moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(MouseEditingTest)
#include "mouse_editing_uitest.moc"
