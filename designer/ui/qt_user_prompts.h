#pragma once
// The user's answers through the real dialogs.

#include "designer/ui/user_prompts.h"

class QWidget;

namespace corvane {

class TForm7;
class TForm9;

class QtUserPrompts : public UserPrompts {
 public:
  // The dialogs are created after the window that asks; they belong to
  // the caller and must outlive the prompts.
  void Attach(QWidget* parent, TForm7* messageDialog, TForm9* saveQuestionDialog);

  std::optional<std::string> OpenCircuitFile() override;
  std::optional<std::string> SaveCircuitFile(const std::string& suggestedName) override;
  std::optional<std::string> OpenTemplateFile(const std::string& title) override;
  std::optional<std::string> SavePdfFile(const std::string& title, const std::string& suggestedName) override;
  void Message(const std::string& caption, const std::string& text) override;
  TSaveAnswer SaveQuestion() override;
  bool Confirm(const std::string& caption, const std::string& text) override;

 private:
  QWidget* parent_ = nullptr;
  TForm7* message_ = nullptr;
  TForm9* saveQuestion_ = nullptr;
};

}  // namespace corvane
