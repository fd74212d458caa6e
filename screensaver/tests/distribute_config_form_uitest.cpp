// The settings dialog against a settings file in a scratch folder: what it
// shows, the enabling rule, what OK stores and saves, what Cancel leaves.

#include <QApplication>
#include <QCheckBox>
#include <QStyle>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

#include <memory>

#include "screensaver/host/distribute_config_form.h"
#include "screensaver/host/link_label.h"
#include "screensaver/host/settings_file.h"
#include "screensaver/tests/fake_system_services.h"
#include "screensaver/tests/settings_fixtures.h"

using namespace glimmo;
using glimmo::testing::ReadBytes;
using glimmo::testing::ScratchFolder;

namespace {

// Settings text shared by every test, with CRLF line ends. Open inserts its extra keys just before
// [Caption], so they land at the end of section Set and must carry their own CRLF. The listed
// picture is never written to the folder. showsTheSettings expects BackgroundColor=255 to show as
// "Red".
const char* const kBaseFile =
    "[Set]\r\nScrName=My Show\r\nAuthor=Ann Author\r\nuseeffects=5,6,\r\nImageSize=1\r\nRandomImage=0\r\n"
    "ImageInterval=7\r\nEffectSpeed2=2\r\nBackgroundColor=255\r\nMouseMove=1\r\nMousePress=0\r\n"
    "[Caption]\r\nPosition=3\r\n[Pictures]\r\nmissing.jpg=1\r\n";

// The fixture for one test. form is declared last, so it is destroyed first, before the record,
// the services and the folder it was built from.
struct Dialog {
  ScratchFolder folder;
  FakeSystemServices services;
  TSaverPaths paths;
  ProfileFile ini;
  TSaverSetting setting;
  std::string file;
  std::unique_ptr<TDistributeConfigForm> form;

  // `extraSet` goes into section Set, `music` (when set) is a file of the
  // Music list, `readme` the read-me's text (none when empty).
  void Open(const std::string& extraSet = "", bool music = false, const std::string& readme = "") {
    std::string text = kBaseFile;
    // Inserting at the first "[Caption]" keeps the base keys of Set ahead of the extra ones.
    text.insert(text.find("[Caption]"), extraSet);
    // The Music section goes after Pictures. Its key is the path that Put returns for a small file
    // starting with "RIFF".
    if (music) text += "[Music]\r\n" + folder.Put("song.wav", "RIFF") + "=1\r\n";
    file = folder.Put("glimmosaver.002", text);
    if (!readme.empty()) folder.Put("install/readme.txt", readme);
    paths.ProgramDir = folder.Path();
    paths.InstallDir = folder.Path() + "install/";
    // Load and save share one file, so what OK saves is what Saved reads back.
    paths.SettingsFile = paths.SettingsSaveFile = file;
    ini.Open(file, file);
    // The record must be filled from the file before Reopen builds the dialog on it.
    LoadSettingsFrom(ini, paths, setting);
    Reopen();
  }
  // A fresh dialog on the current record, for values a file cannot give.
  void Reopen() {
    // The callback handed to the form writes the record into ini. A fresh form replaces the old
    // one, so tests can change fields of setting that the file cannot express and then reopen.
    form = std::make_unique<TDistributeConfigForm>(setting, paths.InstallDir, services,
                                                   [this] { SaveSettings(setting, ini); });
    // The dialog must be shown for the visibility checks and the mouse clicks to mean anything.
    form->show();
  }
  template <class T>
  T* Find(const char* name) const {
    T* w = form->findChild<T*>(name);
    // qFatal stops the whole run rather than failing one check, so a renamed control is noticed at
    // once.
    if (!w) qFatal("no control %s", name);
    return w;
  }
  void Click(const char* name) const { QTest::mouseClick(Find<QWidget>(name), Qt::LeftButton); }
  // Looks in the raw bytes on disk for the key line plus CRLF. The CRLF stops "MouseMove=1" from
  // matching a line such as "MouseMove=10".
  bool Saved(const std::string& line) const { return ReadBytes(file).find(line + "\r\n") != std::string::npos; }
};

}  // namespace

// Each slot builds its own Dialog in its own scratch folder, so no state passes between tests.
class DistributeConfigFormTest : public QObject {
  Q_OBJECT
 private slots:
  void showsTheSettings() {
    Dialog d;
    d.Open();
    QCOMPARE(d.form->windowTitle(), QString("Image Saver Setting"));
    QCOMPARE(d.form->size(), QSize(438, 334));
    QCOMPARE(d.Find<QLabel>("title_label")->text(), QString("My Show"));
    QCOMPARE(d.Find<QLabel>("AuthorLabel")->text(), QString("Ann Author"));
    // ImageSize=1 shows as the Original radio, and RandomImage=0 as Normalize.
    QVERIFY(d.Find<QRadioButton>("OriginalRadio")->isChecked());
    QVERIFY(!d.Find<QRadioButton>("OptimizationRadio")->isChecked());
    QVERIFY(d.Find<QRadioButton>("NormalizeRadio")->isChecked());
    QCOMPARE(d.Find<QSpinBox>("IntervalEdit")->value(), 7);
    QCOMPARE(d.Find<QSpinBox>("SpeedEdit")->value(), 2);
    QCOMPARE(d.Find<QComboBox>("BackcolorCb")->currentText(), QString("Red"));
    QCOMPARE(d.Find<QTabWidget>("PageControl1")->currentIndex(), 0);
    // With caption Position=3, the caption box is both enabled and checked.
    QVERIFY(d.Find<QCheckBox>("CaptionCheck")->isEnabled());
    QVERIFY(d.Find<QCheckBox>("CaptionCheck")->isChecked());
    QVERIFY(d.Find<QLabel>("_TextWebsite")->isVisible());
    // This style hint applies to the whole application, and it reads 100 while the dialog is open.
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 100);
  }

  // Values outside the spin ranges are clamped when shown: an interval of 5000 shows as 1000, and
  // a speed of 0 as 1.
  void spinEditsKeepTheirRanges() {
    Dialog d;
    d.Open();
    d.setting.ImageInterval = 5000;
    d.setting.EffectSpeed2 = 0;
    d.Reopen();
    QCOMPARE(d.Find<QSpinBox>("IntervalEdit")->value(), 1000);
    QCOMPARE(d.Find<QSpinBox>("SpeedEdit")->value(), 1);
  }

  // Which exit boxes are enabled for each state of the two switches; marks
  // never change and OK stores them as shown.
  void enablingRule_data() {
    // Four rows cover every combination of the two switches.
    QTest::addColumn<bool>("showCursor");
    QTest::addColumn<bool>("escOnly");
    QTest::newRow("neither") << false << false;
    QTest::newRow("show cursor") << true << false;
    QTest::newRow("esc only") << false << true;
    QTest::newRow("both") << true << true;
  }
  void enablingRule() {
    QFETCH(bool, showCursor);
    QFETCH(bool, escOnly);
    Dialog d;
    // KeyboardPress=1 is added so the three exit marks start at 1, 0, 1 (move, press, keyboard).
    d.Open("KeyboardPress=1\r\n");
    // The exit boxes live on page 1, so that page is brought forward before clicking.
    d.Find<QTabWidget>("PageControl1")->setCurrentIndex(1);
    if (showCursor) d.Click("ShowCursorCheck");
    if (escOnly) d.Click("EscKeyCheck");
    // The exit boxes are enabled only when neither switch is checked.
    const bool enabled = !showCursor && !escOnly;
    for (const char* name : {"MouseMoveCheck", "MousePressCheck", "KeyboardCheck"})
      QCOMPARE(d.Find<QCheckBox>(name)->isEnabled(), enabled);
    QVERIFY(d.Find<QCheckBox>("MouseMoveCheck")->isChecked());
    QVERIFY(!d.Find<QCheckBox>("MousePressCheck")->isChecked());
    QVERIFY(d.Find<QCheckBox>("KeyboardCheck")->isChecked());
    // Even when its box is disabled, each mark is stored as it is shown, unlike the boxes in
    // disabledBoxesStoreFalse.
    d.Click("_BtnOK");
    QVERIFY(d.setting.MouseMove && !d.setting.MousePress && d.setting.KeyboardPress);
    QCOMPARE(d.setting.ShowCursor, showCursor);
    QCOMPARE(d.setting.OnlyEscKeyExit, escOnly);
    QVERIFY(d.Saved("MouseMove=1"));
    QVERIFY(d.Saved("MousePress=0"));
    QVERIFY(d.Saved(std::string("ShowCursor=") + (showCursor ? "1" : "0")));
    // OK closes the dialog after saving.
    QVERIFY(!d.form->isVisible());
  }

  void disabledBoxesStoreFalse() {
    Dialog d;
    // With no Music section the music box is disabled and unchecked. OK then stores false, even
    // though the file said PlayMusic=1.
    d.Open("PlayMusic=1\r\n");
    auto* music = d.Find<QCheckBox>("PlayMusicCheck");
    QVERIFY(!music->isEnabled());
    QVERIFY(!music->isChecked());
    d.Click("_BtnOK");
    QVERIFY(!d.setting.PlayMusic);
    QVERIFY(d.Saved("PlayMusic=0"));

    Dialog withMusic;
    // Once a music file is listed, the same key leaves the box enabled and checked.
    withMusic.Open("PlayMusic=1\r\n", true);
    QVERIFY(withMusic.Find<QCheckBox>("PlayMusicCheck")->isEnabled());
    QVERIFY(withMusic.Find<QCheckBox>("PlayMusicCheck")->isChecked());

    Dialog noCaption;
    noCaption.Open();
    // A caption position of cpNone disables the caption box, and OK then saves ForceHide=1.
    noCaption.setting.Position = cpNone;
    noCaption.Reopen();
    QVERIFY(!noCaption.Find<QCheckBox>("CaptionCheck")->isEnabled());
    noCaption.Click("_BtnOK");
    QVERIFY(noCaption.setting.ForceHide);
    QVERIFY(noCaption.Saved("ForceHide=1"));
  }

  // Every caption of the Options page fits its control, and every control
  // its group, in the font this machine gives the dialog.
  void optionCaptionsFit() {
    Dialog d;
    d.Open();
    // The Options page is reached as the parent of one of its groups.
    QWidget* page = d.Find<QWidget>("FlatGroupBox1")->parentWidget();
    for (QAbstractButton* b : page->findChildren<QAbstractButton*>()) {
      // Each button is at least as wide as its size hint in the current font.
      QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->objectName() + QString(" %1 < %2").arg(b->width()).arg(b->sizeHint().width())));
      // Each button's bottom-right corner lies inside the page.
      QVERIFY2(page->rect().contains(b->mapTo(page, b->rect().bottomRight())), qPrintable(b->objectName()));
      // A button inside a group must end within the group's contents rectangle.
      if (auto* group = qobject_cast<QGroupBox*>(b->parentWidget()))
        QVERIFY2(b->geometry().right() <= group->contentsRect().right(), qPrintable(b->objectName() + QString(" %1 > %2").arg(b->geometry().right()).arg(group->contentsRect().right())));
    }
  }

  void okStoresTheControlsAndLeavesTheRest() {
    Dialog d;
    d.Open();
    const std::string before = ReadBytes(d.file);
    // "Navy" is stored as 0x800000, which the file writes in decimal as 8388608.
    d.Find<QComboBox>("BackcolorCb")->setCurrentText("Navy");
    d.Find<QSpinBox>("IntervalEdit")->setValue(12);
    d.Find<QSpinBox>("SpeedEdit")->setValue(5);
    // The stretch radio saves ImageSize=2 (isStretchToScreen), and the randomize radio saves
    // RandomImage=1.
    d.Click("StretchRadio");
    d.Click("RandomizeRadio");
    d.Click("_BtnOK");
    QCOMPARE(d.setting.BackgroundColor, 0x800000);
    QCOMPARE(d.setting.ImageSize, isStretchToScreen);
    QVERIFY(d.setting.RandomImage);
    // The keys after "RandomImage=1" are not controls in the dialog. They must come through the
    // rewrite unchanged.
    for (const char* line : {"BackgroundColor=8388608", "ImageInterval=12", "EffectSpeed2=5", "ImageSize=2",
                             "RandomImage=1", "useeffects=5,6,", "Author=Ann Author", "missing.jpg=1"})
      QVERIFY2(d.Saved(line), line);
    QVERIFY(ReadBytes(d.file) != before);
  }

  // Button1 is the cancel button. Afterwards the bytes on disk and the record equal what they were
  // before the edits.
  void cancelLeavesTheFileAlone() {
    Dialog d;
    d.Open();
    const std::string before = ReadBytes(d.file);
    const TSaverSetting setting = d.setting;
    d.Find<QSpinBox>("IntervalEdit")->setValue(99);
    d.Click("StretchRadio");
    d.Click("Button1");
    QVERIFY(!d.form->isVisible());
    QCOMPARE(ReadBytes(d.file), before);
    QVERIFY(d.setting == setting);
  }

  void noUserSettingShowsOnlyTheReadme() {
    Dialog d;
    // NoUserSetting hides the settings pages. The read-me page stays only because a read-me
    // exists.
    d.Open("NoUserSetting=1\r\n", false, "Read me first.\r\n");
    auto* pages = d.Find<QTabWidget>("PageControl1");
    QVERIFY(!pages->isTabVisible(0));
    QVERIFY(!pages->isTabVisible(1));
    QVERIFY(pages->isTabVisible(2));
    QCOMPARE(pages->currentIndex(), 2);
    // The memo shows the CRLF line end of the read-me as a single "\n".
    QCOMPARE(d.Find<QTextEdit>("memo1")->toPlainText(), QString("Read me first.\n"));

    Dialog bare;
    // With no read-me file all three pages are hidden and the memo is empty.
    bare.Open("NoUserSetting=1\r\n");
    auto* none = bare.Find<QTabWidget>("PageControl1");
    for (int i = 0; i < 3; ++i) QVERIFY(!none->isTabVisible(i));
    QVERIFY(bare.Find<QTextEdit>("memo1")->toPlainText().isEmpty());
  }

  void creditLineHides() {
    Dialog d;
    // Hide2GlimmoText hides both the credit line and the website label.
    d.Open("Hide2GlimmoText=1\r\n");
    QVERIFY(!d.Find<QLabel>("_Text2glimmo")->isVisible());
    QVERIFY(!d.Find<QLabel>("_TextWebsite")->isVisible());
    // Clicking the hidden label must not reach the services, so the call log stays empty.
    d.Click("_TextWebsite");  // inert: no address is opened
    QVERIFY(d.services.calls.empty());
  }

  void webAndMailLinks_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("websiteText");
    QTest::addColumn<QString>("websiteOpens");
    QTest::addColumn<QString>("authorOpens");  // empty: the author is no link
    QTest::addColumn<int>("authorTop");
    QTest::newRow("http prefix hidden") << "Website=HTTP://www.example.com/show\r\n"
                                        << "www.example.com/show" << "HTTP://www.example.com/show" << "" << 36;
    QTest::newRow("https shown whole") << "Website=https://example.org\r\n"
                                       << "https://example.org" << "https://example.org" << "" << 36;
    QTest::newRow("web and mail") << "Website=http://example.org\r\nScrEmail=me@example.org\r\n"
                                  << "example.org" << "http://example.org" << "mailto:me@example.org" << 36;
    QTest::newRow("mail only") << "ScrEmail=me@example.org\r\n"
                               << "me@example.org" << "mailto:me@example.org" << "" << 36;
    QTest::newRow("neither") << "" << "" << "" << "" << 51;
  }
  void webAndMailLinks() {
    QFETCH(QString, keys);
    QFETCH(QString, websiteText);
    QFETCH(QString, websiteOpens);
    QFETCH(QString, authorOpens);
    QFETCH(int, authorTop);
    Dialog d;
    d.Open(keys.toStdString());
    QCOMPARE(d.Find<QLabel>("WebsiteLabel")->text(), websiteText);
    QCOMPARE(d.Find<QLabel>("AuthorLabel")->y(), authorTop);
    d.Click("WebsiteLabel");
    d.Click("AuthorLabel");
    std::vector<std::string> expected;
    // The log must hold the website call first, then the author call. An empty column adds no
    // call.
    if (!websiteOpens.isEmpty()) expected.push_back("OpenUrl(" + websiteOpens.toStdString() + ")");
    if (!authorOpens.isEmpty()) expected.push_back("OpenUrl(" + authorOpens.toStdString() + ")");
    QCOMPARE(d.services.calls, expected);
  }
};

QTEST_MAIN(DistributeConfigFormTest)
#include "distribute_config_form_uitest.moc"
