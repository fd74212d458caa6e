/*
 * Implements the user prompts through Qt dialogs. File choices come back as an optional path,
 * which is empty when the user cancels. Messages and the save question run the two dialogs handed
 * to Attach, so Attach must run before Message or SaveQuestion, because those use the stored
 * dialog pointers. The file dialogs only use the parent, which may still be null.
 */
#include "designer/ui/qt_user_prompts.h"

#include <QFileDialog>
#include <QMessageBox>

#include "designer/ui/message_dialogs.h"

namespace corvane {
namespace {

// Linux file names are case-sensitive; files written on Windows keep ".CVC".
const char* const kOpenFilter = "Corvane Circuit (*.CVC *.cvc)";
const char* const kSaveFilter = "Corvane Circuits File (*.CVC *.cvc)";
const char* const kTemplateFilter = "Bitmaps (*.BMP *.bmp)";

// A cancelled QFileDialog gives an empty string, so emptiness is what means "no choice"; any other
// name is handed on through toStdString.
std::optional<std::string> Chosen(const QString& file) {
  if (file.isEmpty()) return std::nullopt;
  return file.toStdString();
}

}  // namespace

void QtUserPrompts::Attach(QWidget* parent, TForm7* messageDialog, TForm9* saveQuestionDialog) {
  parent_ = parent;
  message_ = messageDialog;
  saveQuestion_ = saveQuestionDialog;
}

std::optional<std::string> QtUserPrompts::OpenCircuitFile() {
  return Chosen(QFileDialog::getOpenFileName(parent_, {}, {}, kOpenFilter));
}

std::optional<std::string> QtUserPrompts::SaveCircuitFile(const std::string& suggestedName) {
  // A dialog object is used rather than the static call so that a default suffix and a suggested
  // name can be set; with AcceptSave, a name typed without an extension gets "CVC" added.
  QFileDialog dialog(parent_, {}, {}, kSaveFilter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("CVC");
  dialog.selectFile(QString::fromStdString(suggestedName));
  // Both a rejected dialog and an accepted one with no selection give nullopt.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return Chosen(dialog.selectedFiles().first());
}

std::optional<std::string> QtUserPrompts::OpenTemplateFile(const std::string& title) {
  return Chosen(QFileDialog::getOpenFileName(parent_, QString::fromStdString(title), {},
                                             kTemplateFilter));
}

std::optional<std::string> QtUserPrompts::SavePdfFile(const std::string& title, const std::string& suggestedName) {
  // The dialog asks before an existing file is replaced.
  QFileDialog dialog(parent_, QString::fromStdString(title), {}, "PDF (*.pdf)");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("pdf");
  if (!suggestedName.empty()) dialog.selectFile(QString::fromStdString(suggestedName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return Chosen(dialog.selectedFiles().first());
}

void QtUserPrompts::Message(const std::string& caption, const std::string& text) {
  message_->SetMessage(QString::fromStdString(caption), QString::fromStdString(text));
  message_->exec();
}

// Any result other than Yes or No, including closing the dialog, counts as Cancel.
TSaveAnswer QtUserPrompts::SaveQuestion() {
  switch (saveQuestion_->exec()) {
    case TForm9::Yes:
      return TSaveAnswer::Yes;
    case TForm9::No:
      return TSaveAnswer::No;
    default:
      return TSaveAnswer::Cancel;
  }
}

// Only the Yes button gives true, so closing the box or answering No both return false.
bool QtUserPrompts::Confirm(const std::string& caption, const std::string& text) {
  return QMessageBox::question(parent_, QString::fromStdString(caption),
                               QString::fromStdString(text)) == QMessageBox::Yes;
}

}  // namespace corvane
