// The commands that open this window's dialogs (options, printing, notes,
// template) and the registration of every edit command with the window.

#include <QAction>
#include <QFontDatabase>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTimer>

#include "designer/ui/command_tables.h"
#include "designer/ui/edit_commands.h"
#include "designer/ui/main_window.h"
#include "designer/ui/notes_window.h"
#include "designer/ui/printing.h"
#include "designer/ui/qt_canvas.h"
#include "designer/ui/settings_dialog.h"
#include "designer/ui/shape_dialog.h"
#include "designer/ui/template_picture.h"
#include "designer/ui/texts.h"
#include "designer/ui/user_prompts.h"

namespace corvane {

// Builds the settings, shape, print and notes windows and one printer, wires their callbacks, and
// registers every edit command under its command-table key. The shape window is parented to the
// settings window, which opens it through OpenShape.
TEditCommands::TEditCommands(TSDIAppForm& form, UserPrompts& prompts)
    : form_(form),
      prompts_(prompts),
      settings_(std::make_unique<TForm2>(&form)),
      shape_(std::make_unique<TForm16>(settings_.get())),
      print_(std::make_unique<TForm10>(&form)),
      notes_(std::make_unique<TForm11>(&form)),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  settings_->Refuse = [this](const std::string& text) {
    prompts_.Message(Text(form_.Language, kTextInformation), text);
  };
  // The circuit is handed over at each opening rather than once, because the window's circuit
  // object can be exchanged, as Undo does.
  settings_->OpenShape = [this] {
    shape_->SetCircuit(form_.Circuit.get());
    shape_->exec();
  };
  // notesSeen_ holds the text the notes window last showed or wrote. Changed keeps it equal to
  // form_.Notes, so text typed in the window is never taken for a replacement.
  ReloadNotes();
  notes_->Changed = [this](const std::string& text) { form_.Notes = notesSeen_ = text; };
  // New and Open replace the window's notes; an open notes window follows.
  auto* follow = new QTimer(notes_.get());
  QObject::connect(follow, &QTimer::timeout, notes_.get(), [this] {
    if (form_.Notes != notesSeen_) ReloadNotes();
  });
  follow->start(250);

  // Keys must match the Command strings of the tool button and menu tables; the two rotation keys
  // turn by 22.5 degrees either way.
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"Undo", [this] { Undo(); }},
      {"SelectAll", [this] { SelectAll(); }},
      {"CopyTracks", [this] { CopyTracks(); }},
      {"CutTracks", [this] { CutTracks(); }},
      {"PasteTracks", [this] { PasteTracks(); }},
      {"CopyCircuit", [this] { CopyCircuit(); }},
      {"Delete", [this] { Delete(); }},
      {"OuterBorder", [this] { Border(true); }},
      {"InnerBorder", [this] { Border(false); }},
      {"DeleteOuterBorders", [this] { DeleteBorders(true); }},
      {"DeleteInnerBorders", [this] { DeleteBorders(false); }},
      {"DeleteAllBorders", [this] { DeleteAllBorders(); }},
      {"AutoBorders", [this] { AutoBorders(); }},
      {"DeleteAutoBorders", [this] { DeleteAutoBordersCommand(); }},
      {"CrashBarriers", [this] { CrashBarriers(); }},
      {"DeleteCrashBarriers", [this] { DeleteCrashBarriers(); }},
      {"Surface", [this] { SurfaceButton(); }},
      {"SingleRacing", [this] { SingleRacing(); }},
      {"RotateLeft", [this] { Rotate(-22.5); }},
      {"RotateRight", [this] { Rotate(22.5); }},
      {"MoveUp", [this] { Move(dirUp); }},
      {"MoveDown", [this] { Move(dirDown); }},
      {"MoveLeft", [this] { Move(dirLeft); }},
      {"MoveRight", [this] { Move(dirRight); }},
      {"Center", [this] { Center(); }},
      {"FitToWindow", [this] { FitToWindow(); }},
      {"Options", [this] { Options(); }},
      {"Print", [this] { Print(); }},
      {"Notes", [this] { ShowNotes(); }},
      {"OpenTemplate", [this] { OpenTemplate(); }},
  };
  for (const auto& [key, handler] : commands) form_.RegisterCommand(key, handler);
  // Every surface item in PopupMenu2 is enabled and runs ChooseSurface with the image from its
  // table entry.
  for (const TPopupDef& item : SurfaceItems()) {
    QAction* a = Widget<QMenu>("PopupMenu2")->findChild<QAction*>(item.Name);
    a->setEnabled(true);
    QObject::connect(a, &QAction::triggered, &form_,
                     [this, image = item.Image] { ChooseSurface(image); });
  }
  // Printer setup edits the same printer_ object that Print uses, so the settings chosen there
  // hold for later prints.
  QObject::connect(print_->Button3, &QPushButton::clicked, print_.get(), [this] {
    QPrintDialog setup(printer_.get(), print_.get());
    setup.setObjectName("PrinterSetupDialog1");
    setup.exec();
  });
  ApplyTexts(form_.Language);
}

TEditCommands::~TEditCommands() = default;

void TEditCommands::ApplyTexts(int language) {
  settings_->ApplyTexts(language);
  print_->ApplyTexts(language);
  notes_->ApplyTexts(language);
}

void TEditCommands::Options() {
  settings_->Load(form_);
  if (settings_->exec() != QDialog::Accepted) return;
  if (settings_->Apply(form_)) {
    // The language is the combo box index plus one, so the first entry is language 1; the
    // circuit's title is then adapted to it.
    form_.Language = settings_->ComboBox1->currentIndex() + 1;
    form_.Circuit->Title = TitleForLanguage(form_.Circuit->Title, form_.Language);
    if (LanguageChanged) LanguageChanged();
  }
  // The window refreshes after OK whether or not Apply reports a change.
  Refresh();
}

void TEditCommands::Print() {
  // Its size is only known once laid out.
  print_->adjustSize();
  print_->move(form_.geometry().center() - print_->rect().center());
  if (print_->exec() != QDialog::Accepted) return;
  QPrinter& printer = *printer_;
  // Without a print server the only printer is a PDF file, asked for at
  // every print so that a second print never replaces the first unasked.
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    // The file name used last time is offered as the default, and cancelling the file prompt
    // cancels the print.
    const auto file = prompts_.SavePdfFile(Text(form_.Language, 146), printer.outputFileName().toStdString());
    if (!file) return;
    printer.setOutputFileName(QString::fromStdString(*file));
  }
  TPrintResult result;
  TCircuit& c = *form_.Circuit;
  // Choice 0 prints the drawing with the template and accessory pictures. Any other choice prints
  // the list of pieces the circuit needs, set against the stock list, in the system fixed-width
  // font.
  if (print_->Choice() == 0) {
    const TCircuitPictures pictures{&form_.TemplateBitmap, &form_.AccessoryIcons};
    result = PrintDrawing(printer, c, form_.WorkAreaLength, form_.WorkAreaWidth, pictures);
    Refresh();
  } else {
    TTrackList required;
    required.CountCircuit(c);
    result = PrintTrackList(printer, c.Title, Text(form_.Language, 152),
                            TrackListLines(required, form_.StockList, form_.Language),
                            QFontDatabase::systemFont(QFontDatabase::FixedFont));
  }
  if (!result.Printed)
    prompts_.Message(Text(form_.Language, kTextInformation), PrintErrorText(result, form_.Language));
}

void TEditCommands::ShowNotes() {
  // Reloading and centring happen only while the window is hidden, so an open window keeps its
  // place and the text being edited.
  if (!notes_->isVisible()) {
    ReloadNotes();
    notes_->move(form_.geometry().center() - notes_->rect().center());
  }
  notes_->show();
  notes_->raise();
  notes_->activateWindow();
}

void TEditCommands::ReloadNotes() {
  notesSeen_ = form_.Notes;
  notes_->SetNotesText(form_.Notes);
}

void TEditCommands::OpenTemplate() {
  const std::optional<std::string> path =
      prompts_.OpenTemplateFile(Text(form_.Language, 190));
  if (!path) return;
  TTemplateRead read = ReadTemplatePicture(*path, form_.Language);
  // The picture is replaced by whatever the read returned, even when the read reports a problem.
  // The message comes after the refresh, so the window is already redrawn when it appears.
  form_.TemplateBitmap = std::move(read.Picture);
  // The circuit remembers the file even when it could not be read.
  form_.Circuit->TemplateFile = *path;
  form_.Circuit->ShowTemplate = true;
  Refresh();
  if (!read.Problem.empty()) prompts_.Message(Text(form_.Language, kTextInformation), read.Problem);
}

}  // namespace corvane
