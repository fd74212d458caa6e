// File commands: New, Open, Save (As), and the close question.

#include <QScrollArea>
#include <QScrollBar>

#include "common/file_names.h"
#include "designer/circuit/circuit_file.h"
#include "designer/circuit/circuit_file_messages.h"
#include "designer/ui/main_window.h"
#include "designer/ui/template_picture.h"
#include "designer/ui/texts.h"
#include "designer/ui/user_prompts.h"

namespace corvane {
namespace {

constexpr int kTextUntitled = 73;

std::string Joined(const std::vector<std::string>& parts, const char* separator) {
  std::string text;
  for (const std::string& p : parts) text += (text.empty() ? "" : separator) + p;
  return text;
}


// The file cannot hold every character; the user decides before anything
// is written. The table of texts has no entry for this, so both languages
// are here.
std::string UnstorableQuestion(int language, const std::vector<std::string>& what) {
  std::vector<std::string> names;
  for (const std::string& w : what) names.push_back(UnstorableTextName(w, language));
  if (language == kEnglish)
    return "The circuit file cannot hold some characters of: " + Joined(names, ", ") +
           ".\nThey will be saved as \"?\". Save anyway?";
  return "El fichero de circuito no admite algunos caracteres de: " + Joined(names, ", ") +
         ".\nSe guardarán como \"?\". ¿Guardar de todos modos?";
}

}  // namespace

bool TSDIAppForm::SaveCircuitAs(const std::function<void()>& beforeWriting) {
  const std::optional<std::string> path = prompts_.SaveCircuitFile(Circuit->Title);
  if (!path) return false;
  const TCircuitFileContext context{WorkAreaLength, WorkAreaWidth, Notes};
  TSaveOptions options;
  const std::vector<std::string> unstorable =
      UnstorableTexts(*Circuit, TitleFromFileName(*path), context);
  if (!unstorable.empty()) {
    if (!prompts_.Confirm("SlotCorvane", UnstorableQuestion(Language, unstorable))) return false;
    options.ReplaceUnstorable = true;
  }
  if (beforeWriting) beforeWriting();
  const TSaveReport report = SaveToFile(*Circuit, *path, context, options);
  if (!report.Saved) {
    prompts_.Message(Text(Language, kTextInformation),
                     *path + ":\n" + CircuitSaveErrorText(report.Error, Language));
    return false;
  }
  return true;
}

bool TSDIAppForm::SaveChangesFirst(const std::function<void()>& beforeGoingOn) {
  const auto goOn = [&] {
    if (beforeGoingOn) beforeGoingOn();
    return true;
  };
  if (!Circuit->Modified) return goOn();
  switch (prompts_.SaveQuestion()) {
    case TSaveAnswer::Yes:
      // Going on after a cancelled or failed save would throw the work away.
      return SaveCircuitAs(beforeGoingOn);
    case TSaveAnswer::No:
      return goOn();
    case TSaveAnswer::Cancel:
      break;
  }
  return false;
}

void TSDIAppForm::ResetCircuit(const std::string& title) {
  TemplateBitmap = RgbImage();
  WindowCreation();
  Circuit->Title = title;
  if (Circuit->ShowRulers)
    ShowRuler();
  else
    HideRuler();
  FormActualize();
  Notes.clear();
}

void TSDIAppForm::FileNew1Execute() {
  ++NewCircuitCount;
  const std::string title = Text(Language, kTextUntitled) + " " + std::to_string(NewCircuitCount);
  if (!SaveChangesFirst()) return;
  ResetCircuit(title);
}

void TSDIAppForm::FileOpen1Execute() {
  if (!SaveChangesFirst()) return;
  const std::optional<std::string> path = prompts_.OpenCircuitFile();
  if (!path) return;
  openFolder_ = common::ExtractFilePath(*path);
  OpenCircuit(*path);
}

void TSDIAppForm::OpenCircuit(const std::string& path) {
  auto loaded = std::make_unique<TCircuit>(1500, 1000);
  const TLoadReport report = LoadFromFile(*loaded, path, {.CurrentFolder = openFolder_});
  const std::string caption = Text(Language, kTextInformation);
  if (!report.Loaded) {
    prompts_.Message(caption, path + ":\n" + FileProblemText(report.Error, Language));
    return;
  }
  RgbImage templatePicture;
  if (report.Template.State == TemplateState::Found) {
    // Said as Open Template says it; the circuit keeps naming the file, so
    // the next save loses nothing of it.
    TTemplateRead read = ReadTemplatePicture(report.Template.PicturePath, Language);
    if (!read.Problem.empty()) prompts_.Message(caption, read.Problem);
    templatePicture = std::move(read.Picture);
  } else if (report.Template.State == TemplateState::Missing) {
    prompts_.Message(caption, TemplateMissingMessage(Language, report.Template.MissingName));
  }
  if (!report.Adjustments.empty()) {
    std::vector<std::string> lines;
    for (const TFileAdjustment& a : report.Adjustments) lines.push_back(FileAdjustmentText(a, Language));
    prompts_.Message(caption, Joined(lines, "\n"));
  }

  Circuit = std::move(loaded);
  TemplateBitmap = std::move(templatePicture);
  WorkAreaLength = report.Context.WorkAreaLength;
  WorkAreaWidth = report.Context.WorkAreaWidth;
  Notes = report.Context.Notes;
  KeepCircuit(*Circuit, UndoCircuit);
  ScrollBox1->horizontalScrollBar()->setValue(0);
  ScrollBox1->verticalScrollBar()->setValue(0);
  // The refresh paints the opened drawing first: the rulers take their
  // length from it.
  FormActualize();
  if (Circuit->ShowRulers)
    ShowRuler();
  else
    HideRuler();
}

void TSDIAppForm::FileSave1Execute() {
  SaveCircuitAs();
  FormActualize();
}

bool TSDIAppForm::CloseQuery() {
  // The stock goes first, before a circuit saved on the way out; it is
  // written even when that save then fails and the window stays open.
  return SaveChangesFirst([this] {
    const TStockSave saved = stock_.Save(StockList, Language);
    const std::string text = StockSaveText(saved, stock_.Path(), Language);
    if (!text.empty()) prompts_.Message(Text(Language, kTextInformation), text);
  });
}

}  // namespace corvane
