/*
 * Builds the designer. The main window, its dialogs and its helper objects are created in an order
 * in which each finds what it needs; the language and the stock come from the stock file, and all
 * texts are applied before the window is shown. Unless prompts are given, the Qt dialogs ask the
 * user, and they are attached once the message dialogs exist.
 */
#include "designer/ui/start_up.h"

#include <QApplication>
#include <QScreen>

#include "designer/stock/stock_file.h"
#include "designer/ui/texts.h"

namespace corvane {

TDesigner::TDesigner(TStockFile& stock, UserPrompts* prompts) {
  QApplication::setApplicationName("SlotCorvane");
  // With no prompts given, a QtUserPrompts is created and owned here; it is attached further down,
  // after its dialogs exist.
  if (prompts == nullptr) {
    qtPrompts_ = std::make_unique<QtUserPrompts>();
    prompts = qtPrompts_.get();
  }
  prompts_ = prompts;
  form_ = std::make_unique<TSDIAppForm>(*prompts, stock);

  // Spanish unless a stock file is found, in which case its stored language is used.
  form_->Language = kSpanish;
  TStockLoad loaded = stock.Load();
  form_->StockList = loaded.Stock;
  if (loaded.FileFound) form_->Language = loaded.Language;
  // The text is kept for Show, because no window is visible yet.
  if (loaded.Problem) stockProblem_ = StockProblemText(loaded.Problem, stock.Path(), form_->Language);
  form_->NewCircuitCount = 0;

  aboutBox_ = std::make_unique<TAboutBox>(form_.get());
  messageDialog_ = std::make_unique<TForm7>(form_.get());
  saveQuestionDialog_ = std::make_unique<TForm9>(form_.get());
  // Only owned prompts are attached; prompts passed in are left as they are.
  if (qtPrompts_) qtPrompts_->Attach(form_.get(), messageDialog_.get(), saveQuestionDialog_.get());
  form_->ShowAboutBox = [this] { aboutBox_->exec(); };
  editCommands_ = std::make_unique<TEditCommands>(*form_, *prompts);
  // On a language change the dialog captions are refreshed before the main window's texts.
  editCommands_->LanguageChanged = [this] {
    ApplyDialogTexts();
    form_->ApplyMainWindowTexts();
  };
  toolWindows_ = std::make_unique<TToolWindows>(*form_, *prompts, stock);

  ApplyDialogTexts();
  form_->ApplyMainWindowTexts();
  // Set after the texts so that it uses the final language.
  form_->Circuit->Title = Text(form_->Language, 73);
}

TDesigner::~TDesigner() {
  // The dialogs are the window's children; let the window go last.
  editCommands_.reset();
  toolWindows_.reset();
  saveQuestionDialog_.reset();
  messageDialog_.reset();
  aboutBox_.reset();
  form_.reset();
}

void TDesigner::ApplyDialogTexts() {
  aboutBox_->ApplyTexts(form_->Language);
  saveQuestionDialog_->ApplyTexts(form_->Language);
  editCommands_->ApplyTexts(form_->Language);
  toolWindows_->ApplyTexts(form_->Language);
}

void TDesigner::Show(bool splash) {
  form_->FormActualize();
  // Without a window manager "maximised" means nothing: take the screen.
  if (const QScreen* screen = form_->screen()) form_->setGeometry(screen->availableGeometry());
  form_->showMaximized();
  // The stock message and the splash are both modal and come after the window is shown, the
  // message first.
  if (!stockProblem_.empty()) prompts_->Message(Text(form_->Language, 105), stockProblem_);
  if (splash) aboutBox_->exec();
}

}  // namespace corvane
