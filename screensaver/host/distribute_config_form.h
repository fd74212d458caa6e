#pragma once
// TDistributeConfigForm: the settings dialog of modes 1 and 2. Shows the
// viewer's settings on three pages, the author's name, address and read-me,
// and stores and saves them on OK. Controls carry their design names as
// object names.

#include <QDialog>

#include <functional>
#include <string>

#include "screensaver/host/saver_setting.h"
#include "screensaver/platform/system_services.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTextEdit;
class QWidget;

namespace glimmo {

class TLinkLabel;

class TDistributeConfigForm : public QDialog {
 public:
  // `save` writes the settings back (SaveSettings; tests pass their own).
  TDistributeConfigForm(TSaverSetting& setting, std::string installDir, SystemServices& services,
                        std::function<void()> save, QWidget* parent = nullptr);

  void FormShow();
  void _BtnOKClick();
  void Button1Click();
  void ShowCursorCheckClick();
  // Opens the clicked label's hint: a web or mail address.
  void _TextWebsiteClick(QWidget* label);

  QWidget* Shape1 = nullptr;
  QLabel* title_label = nullptr;
  TLinkLabel* AuthorLabel = nullptr;
  TLinkLabel* WebsiteLabel = nullptr;
  QTabWidget* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;
  QWidget* TabSheet4 = nullptr;
  QWidget* TabSheet2 = nullptr;
  QComboBox* BackcolorCb = nullptr;
  QSpinBox* IntervalEdit = nullptr;
  QSpinBox* SpeedEdit = nullptr;
  QRadioButton* OptimizationRadio = nullptr;
  QRadioButton* OriginalRadio = nullptr;
  QRadioButton* StretchRadio = nullptr;
  QRadioButton* NormalizeRadio = nullptr;
  QRadioButton* RandomizeRadio = nullptr;
  QCheckBox* PlayMusicCheck = nullptr;
  QCheckBox* CaptionCheck = nullptr;
  QCheckBox* MouseMoveCheck = nullptr;
  QCheckBox* MousePressCheck = nullptr;
  QCheckBox* KeyboardCheck = nullptr;
  QCheckBox* ShowCursorCheck = nullptr;
  QCheckBox* EscKeyCheck = nullptr;
  QTextEdit* memo1 = nullptr;
  QLabel* _Text2glimmo = nullptr;
  TLinkLabel* _TextWebsite = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildHeader();
  void BuildOptionsPage();
  void BuildExitPage();
  void BuildReadmePage();
  void BuildButtons();
  void ApplyLinks();

  TSaverSetting& setting_;
  std::string installDir_;
  SystemServices& services_;
  std::function<void()> save_;
  bool shown_ = false;
};

}  // namespace glimmo
