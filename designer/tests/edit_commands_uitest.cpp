// The edit commands driven through the window's buttons and menu items:
// undo, select all, the track clipboard, delete, borders, barriers,
// surfaces, single racing, moving and copying the picture.

#include <QClipboard>
#include <QMenu>
#include <QScrollArea>
#include <QtTest>

#include "designer/tests/designer_window_fixture.h"
#include "designer/ui/edit_commands.h"
#include "designer/ui/texts.h"

using namespace corvane;
using corvane::testing::Designer;

namespace {

// A chain of n NINCO standard straights, the last one selected.
void Straights(Designer& d, int n) {
  // StartWith lays the first piece, and each further press adds one more, so n - 1 presses give n
  // pieces.
  d.StartWith("ToolButton24");
  d.Press("ToolButton24", n - 1);
  QCOMPARE(d.Circuit().Count(), n);
}

// Selects piece i alone, by clicking the empty corner and then the piece.
void Select(Designer& d, int i) {
  // The first click clears any earlier selection, so the second one selects piece i on its own
  // instead of adding it to a range.
  d.Click({1, 1});
  d.Click(d.PieceCentre(i));
  QCOMPARE(d.Circuit().SelFirst, i);
}

// An SCX circuit of the given pieces (kind, orientation), nothing selected.
void ScxPieces(Designer& d, std::initializer_list<std::pair<TTrackKind, uint8_t>> pieces) {
  // Pieces are appended straight to the circuit rather than through the buttons; Relink chains
  // them, and the second FormActualize brings the window up to date with the new pieces.
  d.Form().FormActualize();  // places the empty circuit's origin
  for (const auto& [kind, orientation] : pieces) d.Circuit().AppendPiece(kind, orientation, tsSCX);
  d.Circuit().Relink(false);
  d.Form().FormActualize();
}

// Messages are stored as rendered strings, so the entry is looked up in the language's text table
// and compared as text, not as a number.
bool Has(const std::vector<std::string>& messages, int entry, int language = kEnglish) {
  return std::find(messages.begin(), messages.end(), Text(language, entry)) != messages.end();
}

}  // namespace

// Each slot builds its own Designer window, so no state carries from one test to the next; prompts
// are collected in Prompts.Messages instead of being shown.
class EditCommandsTest : public QObject {
  Q_OBJECT
 private slots:
  void commandsOfThisWindowAreEnabled();
  void undoTwiceIsRedoAndAMoveInBetweenGoesWithTheChange();
  void selectAllLeavesTheSingleRacingSetsOut();
  void singleRacingOffRestoresTheOwnPieces();
  void cutAndPasteCarryBordersAndBarriersButNotTheSurface();
  void pasteOfAnotherSystemIsRefused();
  void pasteBeyondThePieceLimitIsRefusedWhole();
  void deleteRangeSingleAndChicanePairs();
  void deleteAChicanePairAtTheStartSelectsThePieceAfterIt_data();
  void deleteAChicanePairAtTheStartSelectsThePieceAfterIt();
  void deleteAChicaneWithoutItsPartnerIsRefused();
  void deleteRemovesAPickedIconFirst();
  void outerBorderCyclesOnAStraightAndTogglesOnACurve();
  void borderWithoutSelectionFlipsTheDefault();
  void borderButtonsShowAFlagWhereNoneFlips();
  void borderOnALoneChicaneOrStartingPiece_data();
  void borderOnALoneChicaneOrStartingPiece();
  void rangeBordersAndDeletingThem();
  void automaticBordersFollowTheCurves();
  void crashBarriersCycleAndDeleteOnlyOuter();
  void surfacesFromTheMenuAndTheButton();
  void moveUpStopsAtTheEdge();
  void centerAndFit();
  void copyCircuitPutsTheDrawingOnTheClipboard();
};

// After two pieces exist, every listed button and menu item must be enabled, as must the Snow1
// item of PopupMenu2's surface menu.
void EditCommandsTest::commandsOfThisWindowAreEnabled() {
  Designer d(kEnglish);
  Straights(d, 2);
  for (const char* name : {"ToolButton44", "ToolButton19", "ToolButton56", "ToolButton39",
                           "ToolButton38", "ToolButton62", "ToolButton11", "ToolButton15",
                           "ToolButton43", "ToolButton57", "ToolButton53", "ToolButton49"})
    QVERIFY2(d.Button(name)->isEnabled(), name);
  for (const char* name : {"Undo1", "SelectAll1", "CopyTrack1", "CutTrack1", "Delete1",
                           "OpenTemplate1", "Print1", "Notes1", "WorkingArea1"})
    QVERIFY2(d.Item(name)->isEnabled(), name);
  // The text-field copy has nothing to copy on this window.
  QVERIFY(!d.Item("CopyItem")->isEnabled());
  QVERIFY(d.Form().findChild<QMenu*>("PopupMenu2")->findChild<QAction*>("Snow1")->isEnabled());
}

// One added piece followed by a move of one GridSize in X, then undo and a second undo press,
// which the test reads as redo.
void EditCommandsTest::undoTwiceIsRedoAndAMoveInBetweenGoesWithTheChange() {
  Designer d(kEnglish);
  Straights(d, 1);
  const double x0 = d.Circuit().Pieces[1].X;
  d.Press("ToolButton24");  // the change
  d.Press("ToolButton17");  // a move, no undo copy of its own
  QCOMPARE(d.Circuit().Count(), 2);
  QCOMPARE(d.Circuit().Pieces[1].X, x0 + d.Circuit().GridSize);

  // Undo goes back to the state before the added piece, so the move made after it is undone too,
  // and Modified returns to false.
  d.Item("Undo1")->trigger();
  QCOMPARE(d.Circuit().Count(), 1);
  QCOMPARE(d.Circuit().Pieces[1].X, x0);  // the move went too
  QVERIFY(!d.Circuit().Modified);

  d.Press("ToolButton44");  // again: redo, move included
  QCOMPARE(d.Circuit().Count(), 2);
  QCOMPARE(d.Circuit().Pieces[1].X, x0 + d.Circuit().GridSize);
}

// Single racing adds sets of pieces around the own pieces; with four straights the count becomes
// 20, so the own pieces are 9 to 12, with the sets filling 1 to 8 and 13 to 20.
void EditCommandsTest::selectAllLeavesTheSingleRacingSetsOut() {
  Designer d(kEnglish);
  Straights(d, 4);
  QVERIFY(d.Button("ToolButton59")->isEnabled());
  d.Press("ToolButton59");
  TCircuit& c = d.Circuit();
  QVERIFY(c.SingleRacing);
  QCOMPARE(c.Count(), 20);
  for (int i : {1, 8, 13, 20}) QVERIFY(IsSingleRacingKind(c.Pieces[i].Kind));
  d.Item("SelectAll1")->trigger();
  // Select All takes only the own pieces, never the added sets.
  QCOMPARE(c.SelFirst, 9);
  QCOMPARE(c.SelLast, 12);
  for (int i = 1; i <= 20; ++i) QCOMPARE(c.Pieces[i].Selected, i >= 9 && i <= 12);

  // Without single racing every piece.
  Designer plain(kEnglish);
  Straights(plain, 3);
  plain.Item("SelectAll1")->trigger();
  QCOMPARE(plain.Circuit().SelFirst, 1);
  QCOMPARE(plain.Circuit().SelLast, 3);
}

// With three straights the count is 19, giving 8 + 3 + 8, and the own pieces again start at 9.
void EditCommandsTest::singleRacingOffRestoresTheOwnPieces() {
  Designer d(kEnglish);
  Straights(d, 3);
  TCircuit& c = d.Circuit();
  const TRealPoint start = c.Pieces[1].Points[1];
  const double angle = c.Pieces[1].Angle;
  d.Press("ToolButton59");
  QCOMPARE(c.Count(), 19);
  // The own pieces keep their direction between the two sets.
  QCOMPARE(d.Circuit().Pieces[9].Kind, tkStandardStraight);
  // Angles are compared modulo a full turn, as either may have been wrapped by 2π.
  QVERIFY(std::abs(d.Circuit().Pieces[9].Angle - angle) < 1e-9 ||
          std::abs(std::abs(d.Circuit().Pieces[9].Angle - angle) - 2 * M_PI) < 1e-9);
  // A second press turns single racing off, leaving only the three straights, with piece 1
  // starting where it did before.
  d.Press("ToolButton59");
  TCircuit& back = d.Circuit();
  QVERIFY(!back.SingleRacing);
  QCOMPARE(back.Count(), 3);
  for (const TTrack& t : back.Pieces) QCOMPARE(t.Kind, tkStandardStraight);
  QVERIFY(std::abs(back.Pieces[1].Points[1].X - start.X) < 1e-6);
  QVERIFY(std::abs(back.Pieces[1].Points[1].Y - start.Y) < 1e-6);
}

// Piece 2 gets an outer border, an inner half border, an inner barrier and snow, so the paste can
// show which of these travel with it.
void EditCommandsTest::cutAndPasteCarryBordersAndBarriersButNotTheSurface() {
  Designer d(kEnglish);
  Straights(d, 4);
  TTrack& second = d.Circuit().Pieces[2];
  second.OuterBorder = true;
  second.InnerHalfBorderStart = true;
  second.InnerBarrier = true;
  second.Surface = sfSnow;
  Select(d, 2);
  QVERIFY(d.Item("CutTrack1")->isEnabled());
  d.Item("CutTrack1")->trigger();
  TCircuit& c = d.Circuit();
  QCOMPARE(c.Count(), 3);
  // After the cut nothing is selected, which is why Paste is disabled until a piece is chosen.
  QCOMPARE(c.SelFirst, 0);
  QVERIFY(c.Modified);
  QCOMPARE(d.Form().ClipboardCircuit->Count(), 1);
  QVERIFY(!d.Item("PasteTrack1")->isEnabled());  // nothing selected

  // The cut renumbered the pieces, so piece 3 is now the last one and the paste lands after it as
  // piece 4.
  Select(d, 3);
  QVERIFY(d.Item("PasteTrack1")->isEnabled());
  d.Item("PasteTrack1")->trigger();
  QCOMPARE(c.Count(), 4);
  const TTrack& pasted = c.Pieces[4];
  QVERIFY(pasted.OuterBorder);
  QVERIFY(pasted.InnerHalfBorderStart);
  QVERIFY(pasted.InnerBarrier);
  // The surface does not travel: the pasted piece comes back as asphalt, while the borders and the
  // barrier keep their values.
  QCOMPARE(pasted.Surface, sfAsphalt);
  QVERIFY(pasted.Selected);
  QCOMPARE(c.SelFirst, 4);
  QCOMPARE(c.SelLast, 4);
  // Joined on: it starts where piece 3 ends.
  QVERIFY(std::abs(pasted.X - c.Pieces[3].EndPoint().X) < 1e-6);
  QVERIFY(std::abs(pasted.Y - c.Pieces[3].EndPoint().Y) < 1e-6);

  // Copy leaves the circuit alone; a second paste adds another piece.
  d.Item("CopyTrack1")->trigger();
  QCOMPARE(c.Count(), 4);
  d.Item("PasteTrack1")->trigger();
  QCOMPARE(c.Count(), 5);
}

// An SCX piece goes onto the clipboard of a NINCO circuit; Modified is reset so the check
// afterwards shows that the refused paste changed nothing.
void EditCommandsTest::pasteOfAnotherSystemIsRefused() {
  Designer d(kEnglish);
  Straights(d, 2);
  d.Form().ClipboardCircuit->AppendPiece(tkStandardStraight, 1, tsSCX);
  d.Circuit().Modified = false;
  d.Form().FormActualize();
  d.Item("PasteTrack1")->trigger();
  QCOMPARE(d.Circuit().Count(), 2);
  QVERIFY(!d.Circuit().Modified);
  // The refusal is reported through entry 237 of the English texts.
  QVERIFY(Has(d.Prompts.Messages, 237));
}

// kMaxPieces - 1 pieces on the clipboard plus the two in the circuit make one more than
// kMaxPieces.
void EditCommandsTest::pasteBeyondThePieceLimitIsRefusedWhole() {
  Designer d(kEnglish);
  Straights(d, 2);
  TCircuit& clip = *d.Form().ClipboardCircuit;
  for (int i = 0; i < kMaxPieces - 1; ++i) clip.AppendPiece(tkStandardStraight, 1, tsNINCO);
  d.Form().FormActualize();
  d.Item("PasteTrack1")->trigger();
  // None of the clipboard is added, not even the part that would fit, and exactly one message is
  // shown, its text containing 300.
  QCOMPARE(d.Circuit().Count(), 2);
  QCOMPARE(d.Prompts.Messages.size(), size_t{1});
  QVERIFY(QString::fromStdString(d.Prompts.Messages[0]).contains("300"));
}

void EditCommandsTest::deleteRangeSingleAndChicanePairs() {
  Designer d(kEnglish);
  Straights(d, 5);
  TCircuit* c = &d.Circuit();
  Select(d, 2);
  // Shift-click extends the selection from piece 2 to piece 4, so ToolButton19 deletes three of
  // the five pieces.
  d.Click(d.PieceCentre(4), Qt::ShiftModifier);
  QCOMPARE(c->SelFirst, 2);
  QCOMPARE(c->SelLast, 4);
  d.Press("ToolButton19");
  QCOMPARE(c->Count(), 2);
  QVERIFY(c->Modified);

  Select(d, 2);
  d.Item("Delete1")->trigger();
  QCOMPARE(c->Count(), 1);
  QCOMPARE(c->SelFirst, 1);
  QVERIFY(c->Pieces[1].Selected);
  // Deleting the only piece leaves SelFirst and SelLast at 0, rather than pointing at a piece that
  // is gone.
  d.Item("Delete1")->trigger();  // the last piece: no selection is left naming it
  QCOMPARE(c->Count(), 0);
  QCOMPARE(c->SelFirst, 0);
  QCOMPARE(c->SelLast, 0);

  // A starting chicane pair goes as a whole, from either piece.
  for (int which : {0, 1}) {
    Designer e(kEnglish);
    // This must be set before Straights so that the first piece is SCX; ToolButton28 then inserts
    // a chicane pair, which makes 1 + 2 + 1 = 4 pieces with the next straight.
    e.Circuit().StartWithNinco = false;  // chicanes are SCX pieces
    Straights(e, 1);
    e.Press("ToolButton28");
    e.Press("ToolButton24");
    TCircuit& k = e.Circuit();
    QCOMPARE(k.Count(), 4);
    QCOMPARE(k.Pieces[2].Kind, tkStartingChicane);
    // Both rows select one piece of the pair, piece 2 or piece 3; either way both go and no
    // message is shown.
    Select(e, 2 + which);
    e.Press("ToolButton19");
    QCOMPARE(k.Count(), 2);
    QCOMPARE(k.Pieces[1].Kind, tkStandardStraight);
    QCOMPARE(k.Pieces[2].Kind, tkStandardStraight);
    QVERIFY(e.Prompts.Messages.empty());
  }
  // A pair at the very start, its second piece selected: the deletion of
  // piece 2 selects the piece after it, yet the partner is what goes next.
  Designer f(kEnglish);
  f.Form().FormActualize();
  TCircuit& s = f.Circuit();
  for (TTrackKind kind : {tkStartingChicane, tkStartingChicane, tkStandardStraight, tkHalfStraight})
    s.AppendPiece(kind, kind == tkStartingChicane ? 0 : 1, tsSCX);
  s.Pieces[2].Orientation = 1;
  s.Relink(false);
  f.Form().FormActualize();
  Select(f, 2);
  // Deleting with piece 2 of the pair selected takes piece 1 as well, leaving the straight and the
  // half straight.
  f.Press("ToolButton19");
  QCOMPARE(s.Count(), 2);
  QCOMPARE(s.Pieces[1].Kind, tkStandardStraight);
  QCOMPARE(s.Pieces[2].Kind, tkHalfStraight);
}

void EditCommandsTest::deleteAChicanePairAtTheStartSelectsThePieceAfterIt_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<int>("clicked");
  QTest::addColumn<QByteArray>("insert");
  // Each row names the chicane kind, which piece of the pair is clicked, and the button that
  // inserts a new pair of that kind.
  const QByteArray starting("ToolButton28"), adaptation("ToolButton34");
  QTest::newRow("starting chicane, piece 1") << int(tkStartingChicane) << 1 << starting;
  QTest::newRow("starting chicane, piece 2") << int(tkStartingChicane) << 2 << starting;
  QTest::newRow("adaptation chicane, piece 1") << int(tkAdaptationChicane) << 1 << adaptation;
  QTest::newRow("adaptation chicane, piece 2") << int(tkAdaptationChicane) << 2 << adaptation;
}

void EditCommandsTest::deleteAChicanePairAtTheStartSelectsThePieceAfterIt() {
  QFETCH(int, kind);
  QFETCH(int, clicked);
  QFETCH(QByteArray, insert);
  Designer d(kEnglish);
  TCircuit& c = d.Circuit();
  const auto pair = static_cast<TTrackKind>(kind);
  // A starting chicane's first piece has orientation 0 and an adaptation chicane's has 1; the
  // second piece of the pair has 1 in both rows.
  ScxPieces(d, {{pair, pair == tkStartingChicane ? 0 : 1},
                {pair, 1},
                {tkStandardStraight, 1},
                {tkHalfStraight, 1}});
  Select(d, clicked);
  d.Press("ToolButton19");
  QCOMPARE(c.Count(), 2);
  QCOMPARE(c.Pieces[1].Kind, tkStandardStraight);
  // After the pair goes, the straight becomes piece 1 and is selected on its own, with SelFirst
  // and SelLast both 1.
  QCOMPARE(c.SelFirst, 1);
  QCOMPARE(c.SelLast, 1);
  QVERIFY(c.Pieces[1].Selected);
  QVERIFY(!c.Pieces[2].Selected);
  // The selection is a real one: a new pair goes in after it.
  QVERIFY(d.Button(insert.constData())->isEnabled());
  d.Press(insert.constData());
  QCOMPARE(c.Count(), 4);
  QCOMPARE(c.Pieces[2].Kind, pair);
  QCOMPARE(c.Pieces[3].Kind, pair);
  QVERIFY(d.Prompts.Messages.empty());
}

// A single starting chicane between two straights: its partner is missing, so the deletion is
// refused with entry 198 and all three pieces stay.
void EditCommandsTest::deleteAChicaneWithoutItsPartnerIsRefused() {
  Designer d(kEnglish);
  d.Form().FormActualize();  // places the empty circuit's origin
  TCircuit& c = d.Circuit();
  c.AppendPiece(tkStandardStraight, 1, tsSCX);
  c.AppendPiece(tkStartingChicane, 0, tsSCX);
  c.AppendPiece(tkStandardStraight, 1, tsSCX);
  c.Relink(false);
  d.Form().FormActualize();
  Select(d, 2);
  d.Press("ToolButton19");
  QCOMPARE(c.Count(), 3);
  QCOMPARE(c.Pieces[2].Kind, tkStartingChicane);
  QVERIFY(Has(d.Prompts.Messages, 198));
}

void EditCommandsTest::deleteRemovesAPickedIconFirst() {
  Designer d(kEnglish);
  Straights(d, 2);
  TCircuit& c = d.Circuit();
  // An icon is placed in slot 3 while piece 2 stays selected; the press empties that slot to a
  // default TCircuitIcon and leaves both pieces in place.
  c.Icons[3] = TCircuitIcon{2, 100, 100, true};
  d.Press("ToolButton19");
  QCOMPARE(c.Icons[3], TCircuitIcon{});
  QCOMPARE(c.Count(), 2);
  d.Press("ToolButton44");  // undo brings the icon back
  QCOMPARE(d.Circuit().Icons[3].Kind, 2);
}

// On the selected straight the outer border cycles over four presses: full, half at the end, half
// at the start, then none, and the button is checked only in the full state.
void EditCommandsTest::outerBorderCyclesOnAStraightAndTogglesOnACurve() {
  Designer d(kEnglish);
  Straights(d, 2);
  TCircuit& c = d.Circuit();
  QToolButton* button = d.Button("ToolButton39");
  struct State {
    bool full, end, start;
  };
  const State cycle[] = {{true, false, false}, {false, true, false}, {false, false, true},
                         {false, false, false}};
  for (const State& s : cycle) {
    d.Press("ToolButton39");
    const TTrack& t = c.Pieces[2];
    QCOMPARE(t.OuterBorder, s.full);
    QCOMPARE(t.OuterHalfBorderEnd, s.end);
    QCOMPARE(t.OuterHalfBorderStart, s.start);
    QCOMPARE(button->isChecked(), s.full);
    QVERIFY(!t.InnerBorder && !t.InnerHalfBorderEnd && !t.InnerHalfBorderStart);
  }
  // A left click on ToolButton30 appends a standard curve, on which ToolButton38 simply toggles
  // the inner border.
  d.Curve("ToolButton30", Qt::LeftButton);
  QCOMPARE(c.Pieces[3].Kind, tkStandardCurve);
  const bool before = c.Pieces[3].InnerBorder;
  d.Press("ToolButton38");
  QCOMPARE(c.Pieces[3].InnerBorder, !before);
  d.Press("ToolButton38");
  QCOMPARE(c.Pieces[3].InnerBorder, before);
}

// With pieces present but none selected, ToolButton39 flips DefaultOuterBorder instead of any
// piece's flag, and the next new piece takes it.
void EditCommandsTest::borderWithoutSelectionFlipsTheDefault() {
  Designer d(kEnglish);
  Straights(d, 1);
  d.Click({1, 1});  // nothing selected
  QVERIFY(!d.Circuit().DefaultOuterBorder);
  d.Press("ToolButton39");
  QVERIFY(d.Circuit().DefaultOuterBorder);
  QVERIFY(d.Button("ToolButton39")->isChecked());
  QVERIFY(!d.Circuit().Pieces[1].OuterBorder);
  Select(d, 1);
  d.Press("ToolButton24");  // new pieces take the default
  QVERIFY(d.Circuit().Pieces[2].OuterBorder);
}

// The buttons are checkable, so every click flips their look; an empty
// circuit or a range flips no flag, and the look must not drift from them.
void EditCommandsTest::borderButtonsShowAFlagWhereNoneFlips() {
  // On an empty circuit the presses change neither the defaults nor the button's look.
  Designer d(kEnglish);
  for (const char* name : {"ToolButton39", "ToolButton38"}) {
    d.Press(name);
    QVERIFY2(!d.Button(name)->isChecked(), name);
  }
  QVERIFY(!d.Circuit().DefaultOuterBorder && !d.Circuit().DefaultInnerBorder);
  Straights(d, 3);
  d.Item("SelectAll1")->trigger();
  // On a range the button sets the outer border instead of toggling it, so two presses leave every
  // piece bordered and the button still checked.
  for (int round = 0; round < 2; ++round) {
    d.Press("ToolButton39");
    QVERIFY(d.Button("ToolButton39")->isChecked());
  }
  for (const TTrack& t : d.Circuit().Pieces) QVERIFY(t.OuterBorder);
}

void EditCommandsTest::borderOnALoneChicaneOrStartingPiece_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<bool>("outer");
  QTest::addColumn<bool>("takesPiece");
  // Inner Border takes a piece of any kind; Outer Border passes these by.
  QTest::newRow("inner, adaptation chicane") << int(tkAdaptationChicane) << false << true;
  QTest::newRow("inner, starting straight") << int(tkStartingStraight) << false << true;
  QTest::newRow("outer, adaptation chicane") << int(tkAdaptationChicane) << true << false;
  QTest::newRow("outer, starting straight") << int(tkStartingStraight) << true << false;
}

void EditCommandsTest::borderOnALoneChicaneOrStartingPiece() {
  QFETCH(int, kind);
  QFETCH(bool, outer);
  QFETCH(bool, takesPiece);
  Designer d(kEnglish);
  TCircuit& c = d.Circuit();
  const auto lone = static_cast<TTrackKind>(kind);
  ScxPieces(d, {{tkStandardStraight, 1}, {lone, 1}, {tkStandardStraight, 1}});
  Select(d, 2);
  c.Modified = false;
  // These references pick the flag of either the piece or the default for the button under test,
  // so the same checks cover both columns.
  bool& pieceFlag = outer ? c.Pieces[2].OuterBorder : c.Pieces[2].InnerBorder;
  bool& defaultFlag = outer ? c.DefaultOuterBorder : c.DefaultInnerBorder;
  const bool pieceBefore = pieceFlag, defaultBefore = defaultFlag;
  QToolButton* button = d.Button(outer ? "ToolButton39" : "ToolButton38");
  d.Press(outer ? "ToolButton39" : "ToolButton38");
  // Exactly one of the two flips: the piece's flag when the border takes the piece, otherwise the
  // default. The button shows whichever flipped, and Modified follows only a change to a piece.
  QCOMPARE(pieceFlag, takesPiece ? !pieceBefore : pieceBefore);
  QCOMPARE(defaultFlag, takesPiece ? defaultBefore : !defaultBefore);
  QCOMPARE(button->isChecked(), takesPiece ? pieceFlag : defaultFlag);
  QCOMPARE(c.Modified, takesPiece);
  for (int i : {1, 3}) QVERIFY(!c.Pieces[i].OuterBorder && !c.Pieces[i].InnerBorder);
}

void EditCommandsTest::rangeBordersAndDeletingThem() {
  Designer d(kEnglish);
  Straights(d, 1);
  d.Press("ToolButton22");  // a starting straight: Outer Border passes it by
  d.Press("ToolButton24");
  TCircuit& c = d.Circuit();
  QCOMPARE(c.Pieces[2].Kind, tkStartingStraight);
  d.Item("SelectAll1")->trigger();
  // Over the selected range, the outer border skips piece 2, the starting straight, while the
  // inner border on the next press covers it.
  d.Press("ToolButton39");
  QVERIFY(c.Pieces[1].OuterBorder && c.Pieces[3].OuterBorder);
  QVERIFY(!c.Pieces[2].OuterBorder);
  d.Press("ToolButton38");
  QVERIFY(c.Pieces[2].InnerBorder);
  // ToolButton64 removes only outer borders; DeleteAllBorders then clears the inner ones as well.
  d.Press("ToolButton64");  // outer ones go, inner ones stay
  for (const TTrack& t : c.Pieces) QVERIFY(!t.OuterBorder && t.InnerBorder);
  d.Form().RunCommand("DeleteAllBorders");
  for (const TTrack& t : c.Pieces) QVERIFY(!t.InnerBorder);
}

void EditCommandsTest::automaticBordersFollowTheCurves() {
  Designer d(kEnglish);
  Straights(d, 2);
  // Two straights, three curves and one straight give 6 pieces; piece 4 sits in the middle of the
  // run of curves.
  for (int i = 0; i < 3; ++i) d.Curve("ToolButton30", Qt::LeftButton);
  d.Press("ToolButton24");
  TCircuit& c = d.Circuit();
  QCOMPARE(c.Count(), 6);
  Select(d, 4);
  // AutoBorders borders the whole run of curves around the selected one, here pieces 3 to 5, but
  // not piece 1, which lies beyond the straight next to the run.
  d.Form().RunCommand("AutoBorders");
  for (int i : {3, 4, 5}) QVERIFY(c.Pieces[i].OuterBorder);
  // The straights next to the run get the half that touches it.
  const TTrack& before = c.Pieces[2];
  const TTrack& after = c.Pieces[6];
  QVERIFY(before.OuterHalfBorderEnd || before.InnerHalfBorderEnd);
  QVERIFY(after.OuterHalfBorderStart || after.InnerHalfBorderStart);
  QVERIFY(!c.Pieces[1].OuterBorder && !c.Pieces[1].InnerBorder);
  // Again on the bordered curve: they go away.
  d.Form().RunCommand("AutoBorders");
  for (const TTrack& t : c.Pieces)
    QVERIFY(!t.OuterBorder && !t.OuterHalfBorderEnd && !t.InnerHalfBorderEnd &&
            !t.OuterHalfBorderStart && !t.InnerHalfBorderStart);
  // A straight is no curve.
  Select(d, 1);
  d.Form().RunCommand("AutoBorders");
  // On a straight, AutoBorders answers with entry 209, and DeleteAutoBorders, with no automatic
  // borders left, answers with entry 127.
  QVERIFY(Has(d.Prompts.Messages, 209));
  d.Form().RunCommand("DeleteAutoBorders");
  QVERIFY(Has(d.Prompts.Messages, 127));
}

void EditCommandsTest::crashBarriersCycleAndDeleteOnlyOuter() {
  Designer d(kEnglish);
  Straights(d, 2);
  TCircuit& c = d.Circuit();
  // On a straight, the barriers cycle over four presses as outer only, inner only, both, then
  // none.
  const std::pair<bool, bool> cycle[] = {{true, false}, {false, true}, {true, true}, {false, false}};
  for (const auto& [outer, inner] : cycle) {
    d.Press("ToolButton62");
    QCOMPARE(c.Pieces[2].OuterBarrier, outer);
    QCOMPARE(c.Pieces[2].InnerBarrier, inner);
  }
  d.Curve("ToolButton30", Qt::LeftButton);
  // On a curve only the outer barrier toggles, and the inner one stays off.
  for (bool outer : {true, false}) {
    d.Press("ToolButton62");
    QCOMPARE(c.Pieces[3].OuterBarrier, outer);
    QVERIFY(!c.Pieces[3].InnerBarrier);
  }
  for (int i = 1; i <= 3; ++i) c.Pieces[i].OuterBarrier = c.Pieces[i].InnerBarrier = true;
  d.Item("SelectAll1")->trigger();
  // With every barrier set and all pieces selected, ToolButton63 removes the outer barriers and
  // keeps the inner ones.
  d.Press("ToolButton63");
  for (const TTrack& t : c.Pieces) QVERIFY(!t.OuterBarrier && t.InnerBarrier);
}

void EditCommandsTest::surfacesFromTheMenuAndTheButton() {
  Designer d(kEnglish);
  Straights(d, 2);
  TCircuit& c = d.Circuit();
  QMenu* menu = d.Form().findChild<QMenu*>("PopupMenu2");
  menu->findChild<QAction*>("Snow1")->trigger();
  QCOMPARE(c.Pieces[2].Surface, sfSnow);
  menu->findChild<QAction*>("Water1")->trigger();
  QCOMPARE(c.Pieces[2].Surface, sfWater);
  // Without a selection the item only changes the button's image...
  d.Click({1, 1});
  menu->findChild<QAction*>("Sand1")->trigger();
  QCOMPARE(c.Pieces[2].Surface, sfWater);
  // ...which the button then applies.
  Select(d, 1);
  // The surface the button applies here is sfEarth, the one chosen through the menu item while
  // nothing was selected.
  d.Press("ToolButton33");
  QCOMPARE(c.Pieces[1].Surface, sfEarth);
}

void EditCommandsTest::moveUpStopsAtTheEdge() {
  Designer d(kEnglish);
  Straights(d, 2);
  TCircuit& c = d.Circuit();
  QCOMPARE(c.GridSize, 200);
  // Moves the circuit so that its top edge lies 50 below the work area's edge; Relink recomputes
  // MinY from the new origin.
  c.OriginY += 50 - c.MinY;  // 5 cm below the top edge
  c.Relink(false);
  QCOMPARE(c.MinY, 50);
  c.Modified = false;
  // A full step of GridSize 200 would go to -150, so the move stops at 0 instead; a second press
  // finds no room and leaves the pieces where they are.
  d.Press("ToolButton15");
  QCOMPARE(c.MinY, 0);
  QVERIFY(c.Modified);
  const double y = c.Pieces[1].Y;
  d.Press("ToolButton15");
  QCOMPARE(c.Pieces[1].Y, y);
  QCOMPARE(c.MinY, 0);
}

void EditCommandsTest::centerAndFit() {
  Designer d(kEnglish);
  Straights(d, 3);
  TCircuit& c = d.Circuit();
  d.Press("ToolButton43");
  // Centring puts the midpoint of the circuit's box within 1 of the work area's midpoint, on both
  // axes.
  QVERIFY(std::abs((c.MinX + c.MaxX) / 2.0 - d.Form().WorkAreaLength / 2.0) <= 1);
  QVERIFY(std::abs((c.MinY + c.MaxY) / 2.0 - d.Form().WorkAreaWidth / 2.0) <= 1);

  c.Modified = false;
  d.Press("ToolButton57");
  auto* box = d.Form().findChild<QScrollArea*>("ScrollBox1");
  // The scale fits the larger ratio of work area to box size less 4 pixels; a work area 3000 long
  // in a box 604 wide gives 3000 / 600 = 5. The scale never goes below MinScale, and fitting does
  // not mark the circuit as modified.
  const double expected = std::max(d.Form().WorkAreaLength / double(box->width() - 4),
                                   d.Form().WorkAreaWidth / double(box->height() - 4));
  QCOMPARE(c.Scale, std::max<double>(expected, d.Form().MinScale));
  QVERIFY(!c.Modified);
}

void EditCommandsTest::copyCircuitPutsTheDrawingOnTheClipboard() {
  Designer d(kEnglish);
  Straights(d, 2);
  // The clipboard is cleared first, so the comparison cannot pass on an image left there earlier.
  QGuiApplication::clipboard()->clear();
  d.Press("ToolButton56");
  const QImage copied = QGuiApplication::clipboard()->image();
  auto* image1 = d.Form().findChild<TImage*>("Image1");
  QCOMPARE(copied.size(), image1->Picture().size());
  QVERIFY(!copied.isNull());
  // Both images are converted to RGB32 so that a difference only in pixel format does not fail the
  // comparison.
  QCOMPARE(copied.convertToFormat(QImage::Format_RGB32),
           image1->Picture().convertToFormat(QImage::Format_RGB32));
}

// QTEST_MAIN creates the application and runs every private slot in the order they are declared.
QTEST_MAIN(EditCommandsTest)
#include "edit_commands_uitest.moc"
