// The Options dialog, the shape dialog, the notes window and the template
// picture, through the window's commands.

#include <QDir>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "designer/circuit/circuit_file.h"
#include "designer/tests/designer_window_fixture.h"
#include "designer/ui/notes_window.h"
#include "designer/ui/printing.h"
#include "designer/ui/settings_dialog.h"
#include "designer/ui/shape_dialog.h"
#include "designer/ui/texts.h"

using namespace corvane;
using corvane::testing::Designer;

namespace {

// Sends a synthetic focus-out event straight to the widget, so the check a field runs when it
// loses focus happens without moving the real keyboard focus or needing an active window.
void LoseFocus(QWidget* w) {
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(w, &out);
}

// Runs the Options command; `fill` works on the shown dialog, then OK is
// clicked (the dialog stays open when OK is refused, and is then cancelled).
void Options(Designer& d, const std::function<void(TForm2&)>& fill, bool* refused = nullptr) {
  TForm2& dialog = d.App->EditCommands().SettingsDialog();
  // The zero-delay timer is queued before the command is triggered, so it fires from the event
  // loop that runs while the dialog is shown: `fill` and the clicks then act on the open dialog
  // rather than after the command has returned.
  QTimer::singleShot(0, &dialog, [&] {
    fill(dialog);
    dialog.Button1->click();
    // Still visible after OK means the dialog refused the values; this is read before the cancel
    // below hides it.
    if (refused) *refused = dialog.isVisible();
    // Closes a refused dialog so the command can return to the test.
    if (dialog.isVisible()) dialog.Button2->click();
  });
  d.Item("WorkingArea1")->trigger();
}

// Picture files of the test's own folder.
std::string WritePicture(Designer& d, const char* name, QSize size) {
  // A solid blue picture lets the template tests find the picture on screen by its colour.
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  const std::string path = d.Path(name);
  // Written as BMP whatever the name's extension; the returned path is what the tests queue as the
  // answer of the template file dialog.
  picture.save(QString::fromStdString(path), "BMP");
  return path;
}


}  // namespace

// Each private slot is one Qt Test case, run in declaration order; a slot ending in _data fills
// the row table for the slot of the same name, which then runs once per row.
class SettingsNotesTest : public QObject {
  Q_OBJECT
 private slots:
  void sizeFieldsAreCheckedWhenTheyLoseTheFocus();
  void okAppliesEverySetting();
  void aWideGridFromAFileIsShownWhole();
  void emptyFieldsAndAZeroGridAreRefused();
  void greenSwatchComesBack();
  void lanesAreLockedWithPiecesAndSingleRacing();
  void languageChangeRecaptionsEveryWindow();
  void cancelChangesNothing();
  void shapeDialogShowsTheShapeAndStoresNothing();
  void notesRefuseThe513thCharacterAndKeepTheText();
  void notesFollowNewAndOpen();
  void openTemplateDrawsThePictureWithItsProportions();
  void aTemplateThatFailsToLoadIsReportedAndRemembered_data();
  void aTemplateThatFailsToLoadIsReportedAndRemembered();
  void openingACircuitLoadsItsTemplateOrSaysItIsMissing();
  void longNotesFromAFileStayWholeAndOnlyShrink();
  void anUnreadableTemplateOfAnOpenedCircuitIsKept_data();
  void anUnreadableTemplateOfAnOpenedCircuitIsKept();
  void aTemplateBesideTheOpenedCircuitIsFound();
};

// Edits the three size fields as a user would, checks each correction made on focus loss, then
// checks what OK stores.
void SettingsNotesTest::sizeFieldsAreCheckedWhenTheyLoseTheFocus() {
  Designer d(kEnglish);
  Options(d, [](TForm2& f) {
    f.Edit1->clear();
    QTest::keyClicks(f.Edit1, "5x0a00");  // letters are discarded
    QCOMPARE(f.Edit1->text(), QString("5000"));
    // The range check is run by the focus loss, not by typing: until then the field still holds
    // 5000.
    LoseFocus(f.Edit1);
    // 5000 is above the length field's range and is replaced by 1200.
    QCOMPARE(f.Edit1->text(), QString("1200"));
    f.Edit2->setText("0");
    LoseFocus(f.Edit2);
    QCOMPARE(f.Edit2->text(), QString("200"));  // the current width
    f.Edit2->setText("0075");
    LoseFocus(f.Edit2);
    // Leading zeros are dropped; 75 is kept in the field although OK later raises it.
    QCOMPARE(f.Edit2->text(), QString("75"));
    // The grid field takes at most two typed digits.
    QCOMPARE(f.Edit3->maxLength(), 2);
  });
  // The form keeps ten times the field value: 1200 in the field is stored as 12000.
  QCOMPARE(d.Form().WorkAreaLength, 12000);
  QCOMPARE(d.Form().WorkAreaWidth, 1000);  // 75 cm is raised to 100
}

// A file may hold a grid of up to 1200 cm; the two-digit field must not
// cut it to "10" and store a tenth of it on OK.
void SettingsNotesTest::aWideGridFromAFileIsShownWhole() {
  Designer d(kEnglish);
  // GridSize holds ten times the field value, so 10000 must be shown as the four digits "1000" in
  // a field whose typing limit is two.
  d.Circuit().GridSize = 10000;
  Options(d, [](TForm2& f) {
    QCOMPARE(f.Edit3->text(), QString("1000"));
    // Typing still stops at two digits.
    f.Edit3->selectAll();
    QTest::keyClicks(f.Edit3, "123");
    QCOMPARE(f.Edit3->text(), QString("12"));
    // The full value is put back before OK, so the stored grid should come out unchanged.
    f.Edit3->setText("1000");
  });
  QCOMPARE(d.Circuit().GridSize, 10000);
  // Reopening must show the four digits again, and OK must again leave 10000.
  Options(d, [](TForm2& f) { QCOMPARE(f.Edit3->text(), QString("1000")); });
  QCOMPARE(d.Circuit().GridSize, 10000);
}

// Every control of the dialog is changed and OK pressed; the stored values are then read from the
// form and the circuit.
void SettingsNotesTest::okAppliesEverySetting() {
  Designer d(kEnglish);
  d.Circuit().Modified = false;
  Options(d, [](TForm2& f) {
    // 50 is under the minimum of 100, so OK stores 1000, not 500.
    f.Edit1->setText("50");
    f.Edit2->setText("450");
    f.Edit3->setText("25");
    // Button ids count from zero: id 2 is stored as three lane pairs.
    f.lanes->button(2)->setChecked(true);
    // Id 1 of the start group stores StartWithNinco as false.
    f.startWith->button(1)->setChecked(true);
    f.TrackBar1->setValue(5);
    f.CheckBox1->setChecked(true);
  });
  const TCircuit& c = d.Circuit();
  QCOMPARE(d.Form().WorkAreaLength, 1000);
  QCOMPARE(d.Form().WorkAreaWidth, 4500);
  QCOMPARE(c.WorkShape.WorkLength, 1000);
  QCOMPARE(c.WorkShape.WorkWidth, 4500);
  QCOMPARE(c.GridSize, 250);
  QCOMPARE(c.LanePairs, 3);
  QVERIFY(!c.StartWithNinco);
  QCOMPARE(c.DetailLevel, 5);
  QVERIFY(c.ShowColorCode);
  // Changing the settings does not mark the circuit as modified.
  QVERIFY(!c.Modified);
  // The next opening shows the stored values.
  Options(d, [](TForm2& f) {
    // The raised length is shown on reopening, not the typed 50.
    QCOMPARE(f.Edit1->text(), QString("100"));
    QCOMPARE(f.Edit3->text(), QString("25"));
    QCOMPARE(f.lanes->checkedId(), 2);
    QCOMPARE(f.startWith->checkedId(), 1);
  });
}

// Each refusal keeps the dialog open, adds one message and leaves the stored value at its default:
// grid 200, length 3000.
void SettingsNotesTest::emptyFieldsAndAZeroGridAreRefused() {
  Designer d(kEnglish);
  bool refused = false;
  Options(d, [](TForm2& f) { f.Edit3->setText("0"); }, &refused);
  QVERIFY(refused);
  QCOMPARE(d.Circuit().GridSize, 200);
  QCOMPARE(d.Prompts.Messages.size(), size_t{1});
  // Only checks that the English message mentions the grid, not its full wording.
  QVERIFY(QString::fromStdString(d.Prompts.Messages[0]).contains("grid"));

  // An empty length field is refused too, and the message count grows to two.
  Options(d, [](TForm2& f) { f.Edit1->clear(); }, &refused);
  QVERIFY(refused);
  QCOMPARE(d.Form().WorkAreaLength, 3000);
  QCOMPARE(d.Prompts.Messages.size(), size_t{2});
}

void SettingsNotesTest::greenSwatchComesBack() {
  Designer d(kEnglish);
  // Swatch 2 is stored as the colour 0x60A060 in the circuit's background colour.
  Options(d, [](TForm2& f) { f.ComboBox2->setCurrentIndex(2); });
  QCOMPARE(d.Circuit().BackgroundColor, TColor{0x60A060});
  // The combo box is moved directly, without OK, to check that opening the dialog reloads the
  // swatch from the circuit.
  d.App->EditCommands().SettingsDialog().ComboBox2->setCurrentIndex(0);
  Options(d, [](TForm2& f) { QCOMPARE(f.ComboBox2->currentIndex(), 2); });
  // The swatches are colours, not texts.
  TForm2& f = d.App->EditCommands().SettingsDialog();
  // Four swatches with no item text; each colour is held in the item's user-role data.
  QCOMPARE(f.ComboBox2->count(), 4);
  QVERIFY(f.ComboBox2->itemText(2).isEmpty());
  QCOMPARE(f.ComboBox2->itemData(3, Qt::UserRole).value<QColor>(), QColor(0xA0, 0x90, 0x70));
}

void SettingsNotesTest::lanesAreLockedWithPiecesAndSingleRacing() {
  Designer d(kEnglish);
  Options(d, [](TForm2& f) {
    // Both radio groups start enabled.
    QVERIFY(f.RadioGroup1->isEnabled());
    QVERIFY(f.RadioGroup2->isEnabled());
  });
  d.StartWith("ToolButton24");
  d.Press("ToolButton24", 2);
  // After the fixture's StartWith and Press on ToolButton24, the lane group is disabled and the
  // circuit keeps one lane pair.
  Options(d, [](TForm2& f) { QVERIFY(!f.RadioGroup1->isEnabled()); });
  QCOMPARE(d.Circuit().LanePairs, 1);
  // After ToolButton59 the circuit is in single racing, which disables the second group and leaves
  // lane id 0 checked.
  d.Press("ToolButton59");
  QVERIFY(d.Circuit().SingleRacing);
  Options(d, [](TForm2& f) {
    QVERIFY(!f.RadioGroup2->isEnabled());
    QCOMPARE(f.lanes->checkedId(), 0);
  });
}

void SettingsNotesTest::languageChangeRecaptionsEveryWindow() {
  Designer d;  // Spanish
  QCOMPARE(d.Form().Language, kSpanish);
  const std::string untitled = d.Circuit().Title;
  // Combo index 1 selects English.
  Options(d, [](TForm2& f) { f.ComboBox1->setCurrentIndex(1); });
  QCOMPARE(d.Form().Language, kEnglish);
  // The expected captions are taken from the text table entry by entry, so no caption is written
  // out in the test.
  auto text = [](int entry) { return QString::fromStdString(Text(kEnglish, entry)); };
  QCOMPARE(d.Form().findChild<QMenu*>("File1")->title(), text(43));
  QCOMPARE(d.App->EditCommands().SettingsDialog().windowTitle(), text(59));
  QCOMPARE(d.App->EditCommands().PrintDialog().windowTitle(), text(146));
  QCOMPARE(d.App->EditCommands().NotesWindow().windowTitle(), text(141));
  // The save question dialog is only checked to have a caption on its second button.
  QCOMPARE(d.App->SaveQuestionDialog().Button2->text().isEmpty(), false);
  // The circuit title is switched only while it is still the Spanish untitled text, entry 73; any
  // other title is left as it was.
  if (untitled == Text(kSpanish, 73)) QCOMPARE(d.Circuit().Title, Text(kEnglish, 73));
  // The main window's title ends with the circuit title, whether or not it was switched.
  QVERIFY(d.Form().windowTitle().endsWith(QString::fromStdString(d.Circuit().Title)));
}

// Drives the dialog with its own timer, because the Options helper always presses OK; here Escape
// closes it.
void SettingsNotesTest::cancelChangesNothing() {
  Designer d(kEnglish);
  TForm2& dialog = d.App->EditCommands().SettingsDialog();
  QTimer::singleShot(0, &dialog, [&] {
    dialog.Edit1->setText("500");
    dialog.ComboBox2->setCurrentIndex(1);
    // Escape rejects the dialog, so the edited length and swatch are dropped.
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  d.Item("WorkingArea1")->trigger();
  // The defaults are untouched: length 3000 and a white background.
  QCOMPARE(d.Form().WorkAreaLength, 3000);
  QCOMPARE(d.Circuit().BackgroundColor, TColor{0xFFFFFF});
}

void SettingsNotesTest::shapeDialogShowsTheShapeAndStoresNothing() {
  Designer d(kEnglish);
  TForm2& settings = d.App->EditCommands().SettingsDialog();
  // The settings dialog's Button3 is both disabled and hidden.
  QVERIFY(!settings.Button3->isEnabled());
  QVERIFY(settings.Button3->isHidden());
  TForm16& shape = d.App->EditCommands().ShapeDialog();
  d.Circuit().WorkShape = TWorkAreaShape{3000, 2000, 500, 400, 0, 0, 0};
  // SetCircuit and then Activate fill the fields from the circuit's shape, in the same tenth units
  // as the other sizes: 3000 shows as "300".
  shape.SetCircuit(&d.Circuit());
  shape.Activate();
  QCOMPARE(shape.Edit[0]->text(), QString("300"));
  QVERIFY(shape.Edit[2]->isHidden());
  // Shape kind 1 shows the third field, filled from the third shape value (500 as "50"); the fifth
  // field stays hidden.
  shape.ComboBox1->setCurrentIndex(1);
  QVERIFY(!shape.Edit[2]->isHidden());
  QCOMPARE(shape.Edit[2]->text(), QString("50"));
  QVERIFY(shape.Edit[4]->isHidden());
  // The preview picture is drawn at 105 x 65 pixels.
  QCOMPARE(shape.Image1->pixmap().size(), QSize(105, 65));
  shape.Edit[2]->setText("300");  // not less than a
  LoseFocus(shape.Edit[2]);
  // On focus loss 300 is brought down to 290.
  QCOMPARE(shape.Edit[2]->text(), QString("290"));
  shape.Edit[3]->clear();
  LoseFocus(shape.Edit[3]);
  // An emptied field becomes 0.
  QCOMPARE(shape.Edit[3]->text(), QString("0"));
  // Accepting the dialog stores nothing: the circuit keeps shape kind 0 and its third value 500
  // despite the edits.
  shape.accept();
  QCOMPARE(d.Circuit().WorkShape.ShapeKind, 0);
  QCOMPARE(d.Circuit().WorkShape.C, 500);
}

void SettingsNotesTest::notesRefuseThe513thCharacterAndKeepTheText() {
  Designer d(kEnglish);
  d.Circuit().Modified = false;
  // ToolButton55 shows the notes window.
  d.Press("ToolButton55");
  TForm11& notes = d.App->EditCommands().NotesWindow();
  QVERIFY(notes.isVisible());
  // It stays on top and is not modal, so the designer can still be used while it is open.
  QVERIFY(notes.windowFlags() & Qt::WindowStaysOnTopHint);
  QVERIFY(!notes.isModal());
  // 513 characters are typed against a limit of 512, so the last keystroke, "c", is refused and
  // the text ends "ab".
  QTest::keyClicks(notes.Memo1, QString(511, 'a') + "bc");
  QCOMPARE(notes.Memo1->toPlainText().size(), 512);
  QVERIFY(notes.Memo1->toPlainText().endsWith("ab"));
  // A paste that would pass the limit is refused whole.
  notes.Memo1->insertPlainText("xyz");
  QCOMPARE(notes.Memo1->toPlainText().size(), 512);
  // The form's notes follow each accepted edit, yet the circuit is not marked modified.
  QCOMPARE(d.Form().Notes.size(), size_t{512});
  QVERIFY(!d.Circuit().Modified);
  // Button1 only hides the window; the Notes1 menu item shows it again with the text kept.
  notes.Button1->click();
  QVERIFY(!notes.isVisible());
  d.Item("Notes1")->trigger();
  QVERIFY(notes.isVisible());
  QCOMPARE(notes.Memo1->toPlainText().size(), 512);
}

void SettingsNotesTest::notesFollowNewAndOpen() {
  Designer d(kEnglish);
  d.Press("ToolButton55");
  TForm11& notes = d.App->EditCommands().NotesWindow();
  QTest::keyClicks(notes.Memo1, "first notes");
  // The save prompt answers with c.cir, so the save writes the typed notes into it.
  d.Prompts.SaveFiles.push_back(d.Path("c.cir"));
  d.Press("ToolButton2");
  d.Press("ToolButton9");  // New empties them
  // QTRY_COMPARE polls while processing events, so the window may take in New through a queued
  // update.
  QTRY_COMPARE(notes.Memo1->toPlainText(), QString());
  // Opening the file saved above restores the notes it held.
  d.Prompts.OpenFiles.push_back(d.Path("c.cir"));
  d.Press("ToolButton1");  // Open brings them back
  QTRY_COMPARE(notes.Memo1->toPlainText(), QString("first notes"));
}

void SettingsNotesTest::openTemplateDrawsThePictureWithItsProportions() {
  Designer d(kEnglish);
  // ToolButton42 stays disabled until a template is loaded.
  QVERIFY(!d.Button("ToolButton42")->isEnabled());
  d.Circuit().GridVisible = false;
  d.Circuit().Modified = false;
  d.Prompts.TemplateFiles.push_back(WritePicture(d, "plan.bmp", {200, 100}));
  d.Item("OpenTemplate1")->trigger();
  // No message: the picture loaded, and the bitmap keeps the picture's own width of 200.
  QVERIFY(d.Prompts.Messages.empty());
  QCOMPARE(d.Form().TemplateBitmap.Width(), 200);
  QCOMPARE(d.Circuit().TemplateFile, d.Path("plan.bmp"));
  QVERIFY(d.Circuit().ShowTemplate);
  // Loading a template does not mark the circuit modified, and it turns the template button on and
  // checked.
  QVERIFY(!d.Circuit().Modified);
  QVERIFY(d.Button("ToolButton42")->isEnabled());
  QVERIFY(d.Button("ToolButton42")->isChecked());
  // 300 x 200 cm at 5 mm per pixel: the picture covers 600 x 300 pixels.
  const QImage shown = d.Form().findChild<TImage*>("Image1")->Picture();
  // The image is 600 x 400, so the 300-pixel-high picture leaves background below it: row 294 lies
  // inside the picture and row 306 below it.
  QCOMPARE(shown.size(), QSize(600, 400));
  QCOMPARE(QColor(shown.pixel(5, 5)), QColor(Qt::blue));
  QCOMPARE(QColor(shown.pixel(594, 294)), QColor(Qt::blue));
  QVERIFY(QColor(shown.pixel(594, 306)) != QColor(Qt::blue));
  // Pressing the button again turns ShowTemplate off, and the redrawn area no longer shows the
  // picture.
  d.Press("ToolButton42");  // hides it
  QVERIFY(!d.Circuit().ShowTemplate);
  const QImage hidden = d.Form().findChild<TImage*>("Image1")->Picture();
  QVERIFY(QColor(hidden.pixel(5, 5)) != QColor(Qt::blue));
}

// Each row gives a language and the start of its load-failure text, so the message is checked in
// both languages.
void SettingsNotesTest::aTemplateThatFailsToLoadIsReportedAndRemembered_data() {
  QTest::addColumn<int>("language");
  QTest::addColumn<QString>("leadIn");
  QTest::newRow("Spanish") << kSpanish << "No se puede leer la plantilla: ";
  QTest::newRow("English") << kEnglish << "The template cannot be read: ";
}

void SettingsNotesTest::aTemplateThatFailsToLoadIsReportedAndRemembered() {
  QFETCH(int, language);
  QFETCH(QString, leadIn);
  Designer d(language);
  const std::string broken = d.Path("broken.bmp");
  // The file holds text, not picture data, so loading it fails even though it exists.
  std::ofstream(broken) << "not a picture";
  d.Prompts.TemplateFiles.push_back(broken);
  d.Item("OpenTemplate1")->trigger();
  QCOMPARE(d.Prompts.Messages.size(), size_t{1});
  // The message is the path, a colon and a line break, then the language's lead-in; whatever
  // follows is not checked.
  QVERIFY(QString::fromStdString(d.Prompts.Messages[0])
              .startsWith(QString::fromStdString(broken + ":\n") + leadIn));
  // The failed file is still recorded as the circuit's template, with an empty bitmap.
  QCOMPARE(d.Circuit().TemplateFile, broken);
  QVERIFY(d.Form().TemplateBitmap.Empty());
  // Cancelling the file dialog changes nothing.
  d.Item("OpenTemplate1")->trigger();
  QCOMPARE(d.Circuit().TemplateFile, broken);
}

void SettingsNotesTest::openingACircuitLoadsItsTemplateOrSaysItIsMissing() {
  Designer d(kEnglish);
  d.StartWith("ToolButton24");
  const std::string picture = WritePicture(d, "room.bmp", {120, 60});
  d.Prompts.TemplateFiles.push_back(picture);
  d.Item("OpenTemplate1")->trigger();
  d.Prompts.SaveFiles.push_back(d.Path("with template.cir"));
  d.Press("ToolButton2");

  // A second fixture opens the saved file as a fresh designer would.
  Designer e(kEnglish);
  e.Prompts.OpenFiles.push_back(d.Path("with template.cir"));
  e.Press("ToolButton1");
  QVERIFY(e.Prompts.Messages.empty());
  // On Open the template is loaded from its stored path, without any message.
  QCOMPARE(e.Form().TemplateBitmap.Width(), 120);
  QCOMPARE(e.Circuit().TemplateFile, picture);
  QVERIFY(e.Button("ToolButton42")->isEnabled());

  // With the picture deleted, a third fixture opens the same file.
  QVERIFY(QFile::remove(QString::fromStdString(picture)));
  Designer f(kEnglish);
  f.Prompts.OpenFiles.push_back(d.Path("with template.cir"));
  f.Press("ToolButton1");
  QCOMPARE(f.Prompts.Messages.size(), size_t{1});
  // The message is entry 195 followed by the file name only, not the full path.
  QCOMPARE(f.Prompts.Messages[0], Text(kEnglish, 195) + "room.bmp");
  // A missing template is dropped from the circuit: no file name, not shown, button disabled.
  QVERIFY(f.Circuit().TemplateFile.empty());
  QVERIFY(!f.Circuit().ShowTemplate);
  QVERIFY(f.Form().TemplateBitmap.Empty());
  QVERIFY(!f.Button("ToolButton42")->isEnabled());
}

// Notes read from a file may be longer than anyone could type: they are
// shown and saved whole; typing may not make them longer, deleting works.
void SettingsNotesTest::longNotesFromAFileStayWholeAndOnlyShrink() {
  Designer d(kEnglish);
  // 600 characters, over the 512 typing limit, ending in digits that the edits below remove.
  const std::string long600 = std::string(590, 'n') + "0123456789";
  // Set on the form directly, past the notes window's limit, and then saved.
  d.Form().Notes = long600;
  d.Prompts.SaveFiles.push_back(d.Path("long.cir"));
  d.Press("ToolButton2");

  Designer e(kEnglish);
  e.Prompts.OpenFiles.push_back(d.Path("long.cir"));
  e.Press("ToolButton1");
  QCOMPARE(e.Form().Notes, long600);
  e.Press("ToolButton55");
  TForm11& notes = e.App->EditCommands().NotesWindow();
  QCOMPARE(notes.Memo1->toPlainText(), QString::fromStdString(long600));
  notes.Memo1->moveCursor(QTextCursor::End);
  // One more character at the end is refused while the text is over the limit.
  QTest::keyClicks(notes.Memo1, "x");
  QCOMPARE(e.Form().Notes, long600);
  // Deleting is accepted: the notes drop to 599 characters.
  QTest::keyClick(notes.Memo1, Qt::Key_Backspace);
  const std::string shorter = long600.substr(0, 599);
  QCOMPARE(e.Form().Notes, shorter);
  QTest::keyClicks(notes.Memo1, "x");  // back to 600 would be longer than now
  QCOMPARE(e.Form().Notes, shorter);
  // A paste of two characters over three is taken.
  QTextCursor cursor = notes.Memo1->textCursor();
  // Selecting the last three characters and pasting two lowers the length, so the paste is taken:
  // 599 − 3 + 2 = 598, the first 596 characters plus "ab".
  cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 3);
  notes.Memo1->setTextCursor(cursor);
  notes.Memo1->insertPlainText("ab");
  const std::string edited = long600.substr(0, 596) + "ab";
  QCOMPARE(e.Form().Notes, edited);

  e.Prompts.SaveFiles.push_back(e.Path("again.cir"));
  e.Press("ToolButton2");
  TCircuit read(1500, 1000);
  // The new save is read back with LoadFromFile, not through the window, to check that the edited
  // notes were written.
  const TLoadReport report = LoadFromFile(read, e.Path("again.cir"));
  QVERIFY(report.Loaded);
  QCOMPARE(report.Context.Notes, edited);
}

// Runs the unreadable-template case once per language.
void SettingsNotesTest::anUnreadableTemplateOfAnOpenedCircuitIsKept_data() {
  QTest::addColumn<int>("language");
  QTest::newRow("Spanish") << kSpanish;
  QTest::newRow("English") << kEnglish;
}

// A template file that is there but is no picture: the circuit opens, the
// user reads what Open Template says of such a file, and the circuit still
// names it (a later save keeps it).
void SettingsNotesTest::anUnreadableTemplateOfAnOpenedCircuitIsKept() {
  QFETCH(int, language);
  Designer d(language);
  d.StartWith("ToolButton24");
  const std::string broken = d.Path("broken.bmp");
  std::ofstream(broken) << "not a picture";
  d.Prompts.TemplateFiles.push_back(broken);
  d.Item("OpenTemplate1")->trigger();
  QCOMPARE(d.Prompts.Messages.size(), size_t{1});
  // The message Open Template gave is kept, to compare with the one Open gives.
  const std::string unreadable = d.Prompts.Messages[0];
  d.Prompts.SaveFiles.push_back(d.Path("plan.cir"));
  d.Press("ToolButton2");

  Designer e(language);
  e.Prompts.OpenFiles.push_back(d.Path("plan.cir"));
  e.Press("ToolButton1");
  // Opening the circuit gives exactly that one message and no other.
  QCOMPARE(e.Prompts.Messages, std::vector<std::string>{unreadable});
  // The circuit still opens with its one piece.
  QCOMPARE(e.Circuit().Count(), 1);
  QCOMPARE(e.Circuit().TemplateFile, broken);
  QVERIFY(e.Circuit().ShowTemplate);
  QVERIFY(e.Form().TemplateBitmap.Empty());
  // The template stays named and shown and its button enabled, though the bitmap is empty.
  QVERIFY(e.Button("ToolButton42")->isEnabled());

  e.Prompts.SaveFiles.push_back(e.Path("again.cir"));
  e.Press("ToolButton2");
  // The file saved from the reopened circuit still names the broken template and still shows it.
  TCircuit read(1500, 1000);
  QVERIFY(LoadFromFile(read, e.Path("again.cir")).Loaded);
  QCOMPARE(read.TemplateFile, broken);
  QVERIFY(read.ShowTemplate);
}

// The template's stored folder is gone (a circuit from another machine);
// a picture of that name beside the circuit chosen in Open is taken, as the
// open dialog makes that folder the current one.
void SettingsNotesTest::aTemplateBesideTheOpenedCircuitIsFound() {
  Designer d(kEnglish);
  // The picture and the circuit share the plans folder.
  QVERIFY(QDir().mkpath(QString::fromStdString(d.Path("plans"))));
  const std::string picture = WritePicture(d, "plans/track.bmp", QSize(40, 20));
  TCircuit c(1500, 1000);
  c.AppendPiece(tkStandardStraight, 0, tsNINCO);
  // A stored template path whose folder does not exist here.
  c.TemplateFile = "C:\\gone\\track.bmp";
  c.ShowTemplate = true;
  // The circuit is written directly with SaveToFile and then opened through the window.
  QVERIFY(SaveToFile(c, d.Path("plans/plan.CVC"), {}).Saved);
  d.Prompts.OpenFiles.push_back(d.Path("plans/plan.CVC"));
  d.Press("ToolButton1");
  // On failure the first message is printed.
  QVERIFY2(d.Prompts.Messages.empty(), d.Prompts.Messages.empty() ? "" : d.Prompts.Messages[0].c_str());
  // The stored path is kept as it was, even though the picture came from the circuit's own folder.
  QCOMPARE(d.Circuit().TemplateFile, c.TemplateFile);
  QVERIFY(!d.Form().TemplateBitmap.Empty());
}

// QTEST_MAIN supplies main(), which creates the application object the widgets need and runs every
// test slot of the class.
QTEST_MAIN(SettingsNotesTest)
#include "settings_notes_uitest.moc"
