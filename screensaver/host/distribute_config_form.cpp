/*
 * Builds the screensaver's settings dialog by hand at fixed pixel positions. It has a header with
 * an outline frame, a title and link labels, a three-page tab control (transition and image
 * options, exit conditions, readme), and OK and Cancel buttons with a credit line. The constructor
 * sets the small font before building anything, so every control inherits it. It then creates
 * PageControl1 before the three page builders that add tabs to it. The builders create controls
 * with their starting values and connect clicks to the dialog's handler methods.
 */
#include "screensaver/host/distribute_config_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

#include "screensaver/host/colour_combo.h"
#include "screensaver/host/link_label.h"

namespace glimmo {

namespace {

// Windows colour values keep red in the low byte: 8421440 is 0x808040, giving QColor(64, 128,
// 128).
QColor FromWindowsColour(uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The header's outline: a rectangle, no fill.
class TShape : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(FromWindowsColour(8421440));
    // The rectangle is shrunk by one pixel because a one-pixel pen's rectangle covers width + 1
    // pixels; otherwise the right and bottom edges would be cut off.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};

// Constructor arguments come before the parent, as in QLabel(text, parent), and the parent takes
// ownership. Geometry is set only for a valid rectangle; QRect() leaves sizing to the caller or a
// layout.
template <class T, class... A>
T* Make(QWidget* parent, const char* name, QRect geometry, A&&... args) {
  T* w = new T(std::forward<A>(args)..., parent);
  w->setObjectName(name);
  if (geometry.isValid()) w->setGeometry(geometry);
  return w;
}

// Labels placed by their top-left corner take the size of their text.
template <class T>
T* MakeLabel(QWidget* parent, const char* name, QPoint at, const QString& text) {
  // The text is given at construction so adjustSize measures it, and the move afterwards keeps the
  // top-left corner at `at`.
  T* label = Make<T>(parent, name, QRect(), text);
  label->adjustSize();
  label->move(at);
  return label;
}

}  // namespace

TDistributeConfigForm::TDistributeConfigForm(TSaverSetting& setting, std::string installDir,
                                             SystemServices& services, std::function<void()> save,
                                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      setting_(setting),
      installDir_(std::move(installDir)),
      services_(services),
      save_(std::move(save)) {
  setObjectName("DistributeConfigForm");
  setWindowTitle("Image Saver Setting");
  setFixedSize(438, 334);
  // The controls are placed for a small dialog font; the desktop's usual
  // larger one would run texts into the next control.
  QFont small = font();
  small.setPixelSize(11);
  // This is set before any child is made, so each control inherits the 11-pixel font.
  setFont(small);
  BuildHeader();
  PageControl1 = Make<QTabWidget>(this, "PageControl1", QRect(21, 85, 397, 201));
  BuildOptionsPage();
  BuildExitPage();
  BuildReadmePage();
  BuildButtons();
  // Centres the dialog on its screen's available area; with no screen it stays where the window
  // system put it.
  if (QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

void TDistributeConfigForm::BuildHeader() {
  Shape1 = Make<TShape>(this, "Shape1", QRect(22, 21, 396, 51));
  title_label = Make<QLabel>(this, "title_label", QRect(32, 24, 228, 26));
  QFont title("Comic Sans MS");
  title.setPixelSize(19);
  title_label->setFont(title);
  // Right-aligned to end at x = 408, the same right edge as the website label (132 + 276).
  AuthorLabel = Make<TLinkLabel>(this, "AuthorLabel", QRect(264, 36, 144, 13));
  AuthorLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  WebsiteLabel = Make<TLinkLabel>(this, "WebsiteLabel", QRect(132, 51, 276, 13));
  WebsiteLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  WebsiteLabel->setCursor(Qt::PointingHandCursor);
  QFont link = WebsiteLabel->font();
  link.setUnderline(true);
  link.setPixelSize(12);
  WebsiteLabel->setFont(link);
  QPalette p = WebsiteLabel->palette();
  // 16725815 is 0xFF3737, giving QColor(55, 55, 255).
  p.setColor(QPalette::WindowText, FromWindowsColour(16725815));
  WebsiteLabel->setPalette(p);
  WebsiteLabel->OnClick = [this] { _TextWebsiteClick(WebsiteLabel); };
}

void TDistributeConfigForm::BuildOptionsPage() {
  // The page has no parent until addTab reparents it into the tab widget.
  TabSheet1 = new QWidget;
  TabSheet1->setObjectName("TabSheet1");
  PageControl1->addTab(TabSheet1, "Options");
  auto* group5 = Make<QGroupBox>(TabSheet1, "FlatGroupBox5", QRect(14, 15, 223, 102), "Transition Setting");
  MakeLabel<QLabel>(group5, "Label1", QPoint(10, 24), "Background Color: ");
  MakeLabel<QLabel>(group5, "Label2", QPoint(10, 50), "Redraw interval (sec):");
  MakeLabel<QLabel>(group5, "Label3", QPoint(10, 76), "Transition Speed:");
  BackcolorCb = Make<QComboBox>(group5, "BackcolorCb", QRect(118, 20, 97, 22));
  // Adding items to the empty box makes the first, Black, current until a colour is selected.
  FillColourCombo(BackcolorCb);
  IntervalEdit = Make<QSpinBox>(group5, "IntervalEdit", QRect(146, 46, 69, 22));
  // These values stay within their ranges until other values are set.
  IntervalEdit->setRange(1, 1000);
  IntervalEdit->setValue(3);
  SpeedEdit = Make<QSpinBox>(group5, "SpeedEdit", QRect(146, 72, 69, 22));
  SpeedEdit->setRange(1, 5);
  SpeedEdit->setValue(4);

  // The two right-hand groups are 14 pixels wider than 121, into the free
  // edge of the page, so that "Stretch to Screen" fits in this font.
  auto* group1 = Make<QGroupBox>(TabSheet1, "FlatGroupBox1", QRect(252, 15, 135, 94), "Image Size");
  OptimizationRadio = Make<QRadioButton>(group1, "OptimizationRadio", QRect(10, 18, 119, 17), "Optimization");
  OriginalRadio = Make<QRadioButton>(group1, "OriginalRadio", QRect(10, 36, 119, 17), "Original Size");
  // The third radio starts 2 pixels further left and is 5 wider so its longer text fits inside the
  // 135-pixel group.
  StretchRadio = Make<QRadioButton>(group1, "StretchRadio", QRect(8, 54, 124, 17), "Stretch to Screen");
  // Radio buttons sharing a group box are mutually exclusive, so checking one clears the others.
  OptimizationRadio->setChecked(true);
  auto* group2 = Make<QGroupBox>(TabSheet1, "FlatGroupBox2", QRect(252, 95, 135, 66), "Image Sequence");
  NormalizeRadio = Make<QRadioButton>(group2, "NormalizeRadio", QRect(10, 20, 105, 17), "Normalize");
  RandomizeRadio = Make<QRadioButton>(group2, "RandomizeRadio", QRect(10, 40, 105, 17), "Shuffle");
  NormalizeRadio->setChecked(true);

  PlayMusicCheck = MakeLabel<QCheckBox>(TabSheet1, "PlayMusicCheck", QPoint(24, 126), "Play background music");
  CaptionCheck = MakeLabel<QCheckBox>(TabSheet1, "CaptionCheck", QPoint(24, 146), "Show Image Caption");
}

void TDistributeConfigForm::BuildExitPage() {
  TabSheet4 = new QWidget;
  TabSheet4->setObjectName("TabSheet4");
  PageControl1->addTab(TabSheet4, "Exit Conditions");
  auto* group6 = Make<QGroupBox>(TabSheet4, "FlatGroupBox6", QRect(18, 11, 255, 96), "Saver Exit Conditions");
  MouseMoveCheck = MakeLabel<QCheckBox>(group6, "MouseMoveCheck", QPoint(12, 22), "Mouse Move Event");
  MousePressCheck = MakeLabel<QCheckBox>(group6, "MousePressCheck", QPoint(12, 44), "Mouse Button Press");
  KeyboardCheck = MakeLabel<QCheckBox>(group6, "KeyboardCheck", QPoint(12, 66), "Keyboard Button Press");
  // "&&" shows one ampersand.
  ShowCursorCheck = MakeLabel<QCheckBox>(TabSheet4, "ShowCursorCheck", QPoint(30, 115),
                                         "Show mouse cursor && Ignore mouse events");
  EscKeyCheck = MakeLabel<QCheckBox>(TabSheet4, "EscKeyCheck", QPoint(30, 136), "Exit only when press ESC key ");
  // All five boxes share one handler, so a click on any of them runs the same update.
  for (QCheckBox* box : {MouseMoveCheck, MousePressCheck, KeyboardCheck, ShowCursorCheck, EscKeyCheck})
    connect(box, &QCheckBox::clicked, this, [this] { ShowCursorCheckClick(); });
}

void TDistributeConfigForm::BuildReadmePage() {
  TabSheet2 = new QWidget;
  TabSheet2->setObjectName("TabSheet2");
  PageControl1->addTab(TabSheet2, "Readme");
  // QRect() is invalid, so Make leaves the size alone; the layout below stretches the text area
  // over the whole page.
  memo1 = Make<QTextEdit>(TabSheet2, "memo1", QRect());
  auto* fill = new QVBoxLayout(TabSheet2);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(memo1);
  memo1->setAcceptRichText(false);
  memo1->setLineWrapMode(QTextEdit::NoWrap);
  memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo1->setFrameShape(QFrame::NoFrame);
  // Together with the transparent style sheet, this lets the page background show through the text
  // area.
  memo1->viewport()->setAutoFillBackground(false);
  memo1->setStyleSheet("QTextEdit { background: transparent; }");
}

void TDistributeConfigForm::BuildButtons() {
  // "&OK" gives the Alt+O shortcut, and setDefault lets Enter press it.
  auto* ok = Make<QPushButton>(this, "_BtnOK", QRect(257, 297, 73, 25), "&OK");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { _BtnOKClick(); });
  auto* cancel = Make<QPushButton>(this, "Button1", QRect(341, 297, 73, 25), "&Cancel");
  connect(cancel, &QPushButton::clicked, this, [this] { Button1Click(); });
  QPalette grey = palette();
  grey.setColor(QPalette::WindowText, Qt::gray);
  _Text2glimmo = MakeLabel<QLabel>(this, "_Text2glimmo", QPoint(25, 300), "- Powered by");
  _Text2glimmo->setPalette(grey);
  // At 90 unless the credit text is wider in this font.
  const int creditX = std::max(90, _Text2glimmo->geometry().right() + 4);
  _TextWebsite = MakeLabel<TLinkLabel>(this, "_TextWebsite", QPoint(creditX, 300), "GlimmoSaver");
  _TextWebsite->setPalette(grey);
  QFont underlined = _TextWebsite->font();
  underlined.setUnderline(true);
  _TextWebsite->setFont(underlined);
  _TextWebsite->setCursor(Qt::PointingHandCursor);
  // Both link labels go to the same handler, which is passed the label that was clicked.
  _TextWebsite->OnClick = [this] { _TextWebsiteClick(_TextWebsite); };
}

}  // namespace glimmo
