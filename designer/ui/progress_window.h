#pragma once
// TForm6: shown, not modal, while the exhaustive closing search runs.

#include <QWidget>

class QLabel;
class QProgressBar;

namespace corvane {

class TForm6 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm6(QWidget* parent = nullptr);
  void ApplyTexts(int language);
  // Moves the bar and lets the window paint, as the search runs on the
  // main thread.
  void Step(int position);

  QLabel* Label1;
  QProgressBar* ProgressBar1;
};

}  // namespace corvane
