#pragma once
// The main window's editing commands (undo, track clipboard, delete,
// borders, barriers, surfaces, single racing, rotate, move, centre, fit,
// copy picture) and the commands that open this window's own dialogs
// (options, printing, notes, template). Each one is registered with the
// window by its command key, so the window enables it.

#include <QObject>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

class QPrinter;

namespace corvane {

class TSDIAppForm;
class UserPrompts;
class TForm2;
class TForm10;
class TForm11;
class TForm16;

class TEditCommands {
 public:
  TEditCommands(TSDIAppForm& form, UserPrompts& prompts);
  ~TEditCommands();

  // Captions of the dialogs below in the window's Language.
  void ApplyTexts(int language);
  // Runs after the settings dialog changed the language: every window's
  // texts again (set by start-up).
  std::function<void()> LanguageChanged;

  TForm2& SettingsDialog() { return *settings_; }
  TForm16& ShapeDialog() { return *shape_; }
  TForm10& PrintDialog() { return *print_; }
  TForm11& NotesWindow() { return *notes_; }
  // The printer every print goes to; tests point it at a PDF file.
  QPrinter& Printer() { return *printer_; }

  // Commands (edit_commands.cpp).
  void Undo();
  void SelectAll();
  void CopyTracks();
  void CutTracks();
  void PasteTracks();
  void CopyCircuit();
  void Delete();
  void SingleRacing();
  void Rotate(double degrees);
  enum TDirection { dirUp, dirDown, dirLeft, dirRight };
  void Move(TDirection direction);
  void Center();
  void FitToWindow();

  // Borders, barriers and surfaces (border_commands.cpp).
  void Border(bool outer);
  void DeleteBorders(bool outer);
  void DeleteAllBorders();
  void AutoBorders();
  void DeleteAutoBordersCommand();
  void CrashBarriers();
  void DeleteCrashBarriers();
  void ChooseSurface(int image);
  void SurfaceButton();

  // Dialogs (dialog_commands.cpp).
  void Options();
  void Print();
  void ShowNotes();
  void OpenTemplate();
  // The notes window takes the window's notes (after New or Open).
  void ReloadNotes();

 private:
  void Keep();
  void Refresh();
  void Message(int textEntry);
  int FirstSelected() const;
  // A child of the window by object name; it must exist.
  template <class W>
  W* Widget(const char* name) const {
    for (QObject* o : Children(name))
      if (auto* w = qobject_cast<W*>(o)) return w;
    throw std::logic_error(std::string("no window part ") + name);
  }
  QList<QObject*> Children(const char* name) const;

  TSDIAppForm& form_;
  UserPrompts& prompts_;
  int surfaceImage_ = 70;
  std::string notesSeen_;  // the window's notes the notes window last took  // ToolButton33's image: asphalt
  std::unique_ptr<TForm2> settings_;
  std::unique_ptr<TForm16> shape_;
  std::unique_ptr<TForm10> print_;
  std::unique_ptr<TForm11> notes_;
  std::unique_ptr<QPrinter> printer_;
};

}  // namespace corvane
