#pragma once
// The designer's two small modal boxes: MessageDialog (one message, OK)
// and SaveQuestionDialog (Yes, No, Cancel).

#include <QDialog>

class QLabel;
class QPushButton;

namespace corvane {

// MessageDialog: callers set the caption and the text before showing it.
class TForm7 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm7(QWidget* parent = nullptr);
  void SetMessage(const QString& caption, const QString& text);
  QLabel* Label1;
  QPushButton* Button1;
};

// SaveQuestionDialog: accept() is never used; the result is one of the
// TForm9::Result values.
class TForm9 : public QDialog {
  Q_OBJECT
 public:
  enum Result { Cancel = 0, Yes = 1, No = 2 };
  explicit TForm9(QWidget* parent = nullptr);
  // Texts of the current language.
  void ApplyTexts(int language);
  QLabel* Label1;
  QPushButton* Button1;  // Yes
  QPushButton* Button2;  // No
  QPushButton* Button3;  // Cancel
};

}  // namespace corvane
