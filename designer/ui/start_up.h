#pragma once
// The designer's start-up: the main window and its dialogs in their order,
// the language from the stock file, the texts, then the window and the
// about box as a splash.

#include <memory>

#include "designer/ui/about_box.h"
#include "designer/ui/edit_commands.h"
#include "designer/ui/main_window.h"
#include "designer/ui/message_dialogs.h"
#include "designer/ui/qt_user_prompts.h"
#include "designer/ui/tool_windows.h"

namespace corvane {

class TDesigner {
 public:
  // Everything up to showing the window. Without prompts the real dialogs
  // ask the user.
  explicit TDesigner(TStockFile& stock, UserPrompts* prompts = nullptr);
  ~TDesigner();

  // Shows the window (maximised), says what was wrong with the stock file
  // if anything, and with splash shows the about box modally.
  void Show(bool splash);

  // Captions of the dialogs that exist, in the form's Language.
  void ApplyDialogTexts();

  TSDIAppForm& Form() { return *form_; }
  TAboutBox& AboutBox() { return *aboutBox_; }
  TForm7& MessageDialog() { return *messageDialog_; }
  TForm9& SaveQuestionDialog() { return *saveQuestionDialog_; }
  TEditCommands& EditCommands() { return *editCommands_; }
  TToolWindows& ToolWindows() { return *toolWindows_; }

 private:
  std::unique_ptr<QtUserPrompts> qtPrompts_;
  std::unique_ptr<TSDIAppForm> form_;
  std::unique_ptr<TAboutBox> aboutBox_;
  std::unique_ptr<TForm7> messageDialog_;
  std::unique_ptr<TForm9> saveQuestionDialog_;
  std::unique_ptr<TEditCommands> editCommands_;
  std::unique_ptr<TToolWindows> toolWindows_;
  UserPrompts* prompts_ = nullptr;
  std::string stockProblem_;  // what was wrong with the stock file
};

}  // namespace corvane
