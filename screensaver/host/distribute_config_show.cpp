// The settings dialog's handlers: filling the controls from the settings,
// the enabling rule of the exit boxes, the links, OK and Cancel.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QProxyStyle>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/cp1252.h"
#include "screensaver/host/colour_combo.h"
#include "screensaver/host/distribute_config_form.h"
#include "screensaver/host/link_label.h"

namespace glimmo {

namespace {

// Hints show after 100 ms instead of the style's own delay.
class QuickHintStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  // Only the tooltip wake-up delay is replaced; every other hint goes to the wrapped style.
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return kHintDelayMs;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
  static constexpr int kHintDelayMs = 100;
};

// Returns an empty string when the path is missing, is not a regular file or cannot be checked,
// because the error code is swallowed. The caller can therefore test emptiness alone. The bytes
// are read unchanged in binary mode.
std::string ReadFile(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return {};
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool StartsWithHttp(const QString& text) { return text.startsWith("http://", Qt::CaseInsensitive); }

}  // namespace

// Qt sends a show event on every show; shown_ lets FormShow run only the first time, so later
// shows keep the controls as they are.
void TDistributeConfigForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!shown_) {
    shown_ = true;
    FormShow();
  }
}

void TDistributeConfigForm::FormShow() {
  const TSaverSetting& s = setting_;
  PageControl1->setCurrentIndex(0);
  AuthorLabel->setText(QString::fromStdString(s.Author));
  WebsiteLabel->setText(QString::fromStdString(s.Website));
  title_label->setText(QString::fromStdString(s.ScrName));
  // installDir_ is joined with no separator, so it must end in a slash.
  const std::string readme = ReadFile(installDir_ + "readme.txt");
  // The read-me is decoded from Windows-1252 into UTF-8; an empty or missing file leaves the
  // memo's text as it was.
  if (!readme.empty()) memo1->setPlainText(QString::fromStdString(common::Cp1252ToUtf8(readme)));

  // Auto-exclusion is switched off so that a checked button can be unchecked. If ImageSize matches
  // none of the three, all stay unchecked when exclusion comes back.
  OptimizationRadio->setAutoExclusive(false);
  OriginalRadio->setAutoExclusive(false);
  StretchRadio->setAutoExclusive(false);
  OptimizationRadio->setChecked(s.ImageSize == isOptimization);
  OriginalRadio->setChecked(s.ImageSize == isOriginalSize);
  StretchRadio->setChecked(s.ImageSize == isStretchToScreen);
  for (QRadioButton* r : {OptimizationRadio, OriginalRadio, StretchRadio}) r->setAutoExclusive(true);
  // The two order radios get opposite values, so exactly one is checked.
  NormalizeRadio->setChecked(!s.RandomImage);
  RandomizeRadio->setChecked(s.RandomImage);

  // BackgroundColor is an int reinterpreted as a 32-bit colour for the combo; OK converts back the
  // same way.
  SelectColour(BackcolorCb, static_cast<uint32_t>(s.BackgroundColor));
  IntervalEdit->setValue(s.ImageInterval);
  SpeedEdit->setValue(s.EffectSpeed2);

  // A disabled box shows unchecked, so OK stores false for it.
  PlayMusicCheck->setEnabled(!s.Music.empty());
  // With no music file the box is disabled and unchecked whatever PlayMusic says.
  PlayMusicCheck->setChecked(!s.Music.empty() && s.PlayMusic);
  CaptionCheck->setEnabled(s.Position != cpNone);
  CaptionCheck->setChecked(s.Position != cpNone && !s.ForceHide);

  MouseMoveCheck->setChecked(s.MouseMove);
  MousePressCheck->setChecked(s.MousePress);
  KeyboardCheck->setChecked(s.KeyboardPress);
  ShowCursorCheck->setChecked(s.ShowCursor);
  EscKeyCheck->setChecked(s.OnlyEscKeyExit);
  // Runs the enabling rule once so the exit boxes start enabled or disabled to match the loaded
  // cursor and Esc settings.
  ShowCursorCheckClick();

  _Text2glimmo->setVisible(!s.Hide2GlimmoText);
  _TextWebsite->setVisible(!s.Hide2GlimmoText);

  // The options and exit pages are hidden and the read-me page is selected. If the memo is empty
  // that page is hidden too, and no page is left visible.
  if (s.NoUserSetting) {
    PageControl1->setTabVisible(0, false);
    PageControl1->setTabVisible(1, false);
    if (memo1->toPlainText().isEmpty()) PageControl1->setTabVisible(2, false);
    PageControl1->setCurrentIndex(2);
  }

  // The style is installed for the whole application only once, so a second dialog does not wrap
  // it again.
  if (!dynamic_cast<QuickHintStyle*>(QApplication::style())) QApplication::setStyle(new QuickHintStyle);
  ApplyLinks();
}

void TDistributeConfigForm::ApplyLinks() {
  const TSaverSetting& s = setting_;
  // Reads the text FormShow put in the label, so ApplyLinks must run after it.
  const QString website = WebsiteLabel->text();
  WebsiteLabel->setToolTip(website);
  if (StartsWithHttp(website)) WebsiteLabel->setText(website.mid(7, 100));

  const QString mail = "mailto:" + QString::fromStdString(s.ScrEmail);
  // With both mail and website, the author's name becomes a mail link styled like the website
  // label. With mail only, the website label shows and opens the mail address. With neither, the
  // author label moves up into the empty website line.
  if (!s.ScrEmail.empty() && !s.Website.empty()) {
    AuthorLabel->setFont(WebsiteLabel->font());
    AuthorLabel->setPalette(WebsiteLabel->palette());
    AuthorLabel->setCursor(WebsiteLabel->cursor());
    AuthorLabel->OnClick = [this] { _TextWebsiteClick(AuthorLabel); };
    AuthorLabel->setToolTip(mail);
  } else if (!s.ScrEmail.empty()) {
    WebsiteLabel->setText(QString::fromStdString(s.ScrEmail));
    WebsiteLabel->setToolTip(mail);
  } else if (s.Website.empty()) {
    AuthorLabel->move(AuthorLabel->x(), WebsiteLabel->y());
  }
}

void TDistributeConfigForm::_TextWebsiteClick(QWidget* label) {
  // Only web and mail addresses are opened; the services refuse the rest.
  const std::string address = label->toolTip().toStdString();
  // An empty tooltip, such as the author label's without a mail address, does nothing.
  if (!address.empty()) services_.OpenUrl(address);
}

void TDistributeConfigForm::ShowCursorCheckClick() {
  // The three input boxes are enabled only when neither Show cursor nor Esc only is checked,
  // because TExitRules ignores those three settings in either case.
  const bool mouseRules = !ShowCursorCheck->isChecked() && !EscKeyCheck->isChecked();
  MouseMoveCheck->setEnabled(mouseRules);
  MousePressCheck->setEnabled(mouseRules);
  KeyboardCheck->setEnabled(mouseRules);
}

void TDistributeConfigForm::_BtnOKClick() {
  TSaverSetting& s = setting_;
  s.MouseMove = MouseMoveCheck->isChecked();
  s.MousePress = MousePressCheck->isChecked();
  s.KeyboardPress = KeyboardCheck->isChecked();
  s.ShowCursor = ShowCursorCheck->isChecked();
  s.OnlyEscKeyExit = EscKeyCheck->isChecked();
  s.BackgroundColor = static_cast<int>(SelectedColour(BackcolorCb));
  s.ImageInterval = IntervalEdit->value();
  // The tests run in order; if no size radio is checked, ImageSize keeps its previous value.
  if (OptimizationRadio->isChecked()) s.ImageSize = isOptimization;
  if (OriginalRadio->isChecked()) s.ImageSize = isOriginalSize;
  if (StretchRadio->isChecked()) s.ImageSize = isStretchToScreen;
  s.RandomImage = RandomizeRadio->isChecked();
  s.EffectSpeed2 = SpeedEdit->value();
  s.PlayMusic = PlayMusicCheck->isChecked();
  // With no caption position the box was unchecked, so ForceHide is stored as true.
  s.ForceHide = !CaptionCheck->isChecked();
  // Settings are written before the dialog closes; without a save function they stay in memory
  // only.
  if (save_) save_();
  accept();
}

// Cancel leaves the settings object untouched, since only OK copies the controls back.
void TDistributeConfigForm::Button1Click() { reject(); }

}  // namespace glimmo
