#pragma once
// TAboutBox: a banner, a picture of a circuit and a one-line text with OK.

#include <QDialog>

class QLabel;
class QPushButton;

namespace corvane {

class TAboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutBox(QWidget* parent = nullptr);
  void ApplyTexts(int language);
  QLabel* Banner;
  QLabel* Picture;
  QLabel* Text1;
  QPushButton* OKButton;
};

// The pictures, drawn by the program itself.
QImage AboutBanner();
QImage AboutCircuitPicture();

}  // namespace corvane
