/*
 * Connects the main window's tool commands to their windows and to the circuit operations behind
 * them. The constructor creates each window, registers every command key with the form and
 * installs the stock-control refresh hook, which the destructor removes. Commands that change the
 * circuit first store an undo copy with KeepCircuit, then run the operation. They set Modified
 * where a change must prompt a save and refresh the form with FormActualize. Finally they report
 * through Message, whose caption is always text entry 105 in the form's current language.
 */
#include "designer/ui/tool_windows.h"

#include <QApplication>
#include <QProgressBar>

#include "designer/circuit/lane_conversion.h"
#include "designer/ui/dialog_parts.h"
#include "designer/ui/texts.h"
#include "designer/ui/user_prompts.h"

namespace corvane {
namespace {

// Entry of the caption shown above every message box.
constexpr int kTextInformationCaption = 105;

// Shown when an operation stops because the circuit would pass 300 pieces; any language other than
// English gets the Spanish text.
std::string LimitText(int language) {
  return language == kEnglish ? "The circuit would pass 300 pieces: nothing was added."
                              : "El circuito pasaría de 300 tramos: no se ha añadido nada.";
}

std::string NoHeadingText(int language) {
  return language == kEnglish
             ? "No sequence of the chosen pieces reaches the heading of the first piece."
             : "Ninguna combinación de los tramos elegidos alcanza la dirección del primer tramo.";
}

}  // namespace

TToolWindows::TToolWindows(TSDIAppForm& form, UserPrompts& prompts, TStockFile& stock)
    : form_(form), prompts_(prompts), stock_(stock) {
  form3_ = std::make_unique<TForm3>(&form);
  form1_ = std::make_unique<TForm1>(&form);
  form8_ = std::make_unique<TForm8>(&form);
  form5_ = std::make_unique<TForm5>(&form);
  form6_ = std::make_unique<TForm6>(&form);
  form15_ = std::make_unique<TForm15>(&form);
  form4_ = std::make_unique<TForm4>(&form);
  form12_ = std::make_unique<TForm12>(&form);
  form14_ = std::make_unique<TForm14>(&form);
  // Invalid stock entries are reported through the same message box as the commands.
  form1_->InvalidField = [this](const std::string& text) { Message(text); };

  form.RegisterCommand("TrackList", [this] { TrackList(); });
  form.RegisterCommand("Stock", [this] { Stock(); });
  form.RegisterCommand("StockControl", [this] { StockControl(); });
  form.RegisterCommand("CloseCircuit", [this] { CloseCircuit(); });
  form.RegisterCommand("Dimensions", [this] { Dimensions(); });
  form.RegisterCommand("Convert", [this] { Convert(); });
  form.RegisterCommand("Equilibrate", [this] { Equilibrate(); });
  form.RegisterCommand("LapTimes", [this] { LapTimes(); });
  // The hook captures this, so it is valid only while this object lives. A hidden stock-control
  // window is skipped, since StockControl fills it again before showing it.
  form.UpdateStockControl = [this] {
    if (form8_->isVisible()) form8_->UpdateStockControl(*form_.Circuit, form_.StockList);
  };
}

// Clearing the hook keeps the form from calling into this object after it is destroyed.
TToolWindows::~TToolWindows() { form_.UpdateStockControl = nullptr; }

void TToolWindows::ApplyTexts(int language) {
  form3_->ApplyTexts(language);
  form1_->ApplyTexts(language);
  form5_->ApplyTexts(language);
  form6_->ApplyTexts(language);
  form15_->ApplyTexts(language);
  form12_->ApplyTexts(language);
  form14_->ApplyTexts(language);
}

void TToolWindows::Message(int entry) { Message(Text(form_.Language, entry)); }

void TToolWindows::Message(const std::string& text) {
  prompts_.Message(Text(form_.Language, kTextInformationCaption), text);
}

void TToolWindows::TrackList() {
  form3_->CountCircuit(*form_.Circuit, form_.StockList, form_.Language);
  CentreOnDesktop(form3_.get());
  form3_->exec();
}

void TToolWindows::Stock() {
  // A false result from Edit leaves the stock list and the stock file untouched.
  if (!form1_->Edit(form_.StockList)) return;
  const TStockSave saved = stock_.Save(form_.StockList, form_.Language);
  const std::string text = StockSaveText(saved, stock_.Path(), form_.Language);
  // An empty text means the save has nothing to report.
  if (!text.empty()) Message(text);
  form_.FormActualize();
}

void TToolWindows::StockControl() {
  form8_->UpdateStockControl(*form_.Circuit, form_.StockList);
  form8_->ShowOver(&form_);
}

void TToolWindows::CloseCircuit() {
  TCircuit& c = *form_.Circuit;
  // An empty circuit returns before an undo copy is taken, so the undo state stays as it was.
  if (c.Count() == 0) return;
  form_.KeepCircuit(c, form_.UndoCircuit);
  TCloseOptions options;
  // Single racing skips the dialog and closes with default options and no stock counts.
  if (!c.SingleRacing) {
    if (!form5_->Ask(c.LanePairs)) return;
    options = form5_->Options();
    options.Stock = form_.StockList.Counts;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Only the exhaustive search reports progress, so only it shows the progress window; a random
  // search or single racing runs with just the wait cursor.
  const bool exhaustive = !c.SingleRacing && !options.RandomSearch;
  if (exhaustive) {
    form6_->ProgressBar1->reset();
    form6_->show();
    form6_->Step(0);
  }
  TCloseCallbacks callbacks;
  callbacks.Progress = [this](int position) { form6_->Step(position); };
  callbacks.Beep = [] { QApplication::beep(); };
  // Each solution found is shown and the user is asked whether to look for another; on yes the
  // wait cursor returns for the resumed search.
  callbacks.SearchAnother = [this] {
    form_.FormActualize();  // shows the solution and the normal cursor
    const bool another = form15_->exec() == QDialog::Accepted;
    if (another) QApplication::setOverrideCursor(Qt::WaitCursor);
    return another;
  };
  const TCloseReport report = corvane::CloseCircuit(c, options, random_, callbacks);
  form6_->hide();
  QApplication::restoreOverrideCursor();
  // Only a single-racing close that appended at least one piece marks the circuit modified here.
  if (report.SingleRacing && report.Appended > 0) c.Modified = true;
  form_.FormActualize();
  // A negative MessageText means there is no text entry to show.
  if (report.MessageText >= 0) Message(report.MessageText);
  if (report.LimitReached) Message(LimitText(form_.Language));
  if (report.NoSolution) Message(NoHeadingText(form_.Language));
}

void TToolWindows::Dimensions() {
  form4_->Fill(*form_.Circuit, form_.Language);
  form4_->exec();
}

void TToolWindows::Convert() {
  TCircuit& c = *form_.Circuit;
  form_.KeepCircuit(c, form_.UndoCircuit);
  if (c.SingleRacing) {
    // The single-racing command switches it off; converting comes after.
    form_.RunCommand("SingleRacing");
    return;
  }
  const auto choice = form12_->Ask(c.LanePairs);
  // An empty choice means the dialog was cancelled; the undo copy has already been taken.
  if (!choice) return;
  const TEditResult result = corvane::Convert(c, *choice);
  // A failed conversion may report a text entry, the piece limit, both or neither.
  if (!result) {
    if (result.MessageText >= 0) Message(result.MessageText);
    if (result.LimitReached) Message(LimitText(form_.Language));
    return;
  }
  // Users expect the save question after a conversion.
  c.Modified = true;
  form_.FormActualize();
}

void TToolWindows::Equilibrate() {
  TCircuit& c = *form_.Circuit;
  form_.KeepCircuit(c, form_.UndoCircuit);
  // Kinds are recorded before equalising so that Modified is set only when at least one piece
  // actually changed kind.
  std::vector<TTrackKind> before;
  for (const TTrack& piece : c.Pieces) before.push_back(piece.Kind);
  EquilibrateLanes(c);
  c.Relink(false);
  for (int i = 1; i <= c.Count(); ++i)
    if (c.Pieces[i].Kind != before[i - 1]) c.Modified = true;
  form_.FormActualize();
}

void TToolWindows::LapTimes() {
  form14_->SetCircuit(form_.Circuit.get());
  form14_->exec();
  // The window holds the circuit only while it is open.
  form14_->SetCircuit(nullptr);
}

}  // namespace corvane
