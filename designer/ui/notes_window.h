#pragma once
// TForm11, the notes window: free text about the circuit, at most 512
// characters, kept while the window is hidden.

#include <QDialog>
#include <QPlainTextEdit>
#include <functional>
#include <string>

class QPushButton;

namespace corvane {

// A memo that refuses text beyond its limit (typed or pasted).
class TLimitedMemo : public QPlainTextEdit {
  Q_OBJECT
 public:
  TLimitedMemo(QWidget* parent, int maxLength);
  int MaxLength() const { return maxLength_; }
  // Takes the text as it is now, or puts back the last text within the limit.
  void Check();

 private:
  int maxLength_;
  QString accepted_;
};

class TForm11 : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kMaxNotes = 512;
  explicit TForm11(QWidget* parent = nullptr);
  void ApplyTexts(int language);

  std::string NotesText() const;
  void SetNotesText(const std::string& text);
  // Called with the text after every change by the user.
  std::function<void(const std::string&)> Changed;

  TLimitedMemo* Memo1;
  QPushButton* Button1;
};

}  // namespace corvane
