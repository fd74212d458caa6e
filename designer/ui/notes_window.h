#pragma once
// TForm11, the notes window: free text about the circuit, at most 512
// characters typed (longer notes from a file are kept whole), kept while
// the window is hidden.

#include <QDialog>
#include <QPlainTextEdit>
#include <functional>
#include <string>

class QPushButton;

namespace corvane {

// A memo that refuses typing or pasting beyond its limit. A text set from
// outside is taken whole even when longer; it may then only shrink.
class TLimitedMemo : public QPlainTextEdit {
  Q_OBJECT
 public:
  TLimitedMemo(QWidget* parent, int maxLength);
  int MaxLength() const { return maxLength_; }
  // Replaces the text whole, whatever its length.
  void SetText(const QString& text);
  // Takes the text as it is now, or puts back the last accepted text when
  // the edit made it longer than both the limit and that text.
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
