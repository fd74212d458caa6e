#pragma once
// TSDIAppForm: the designer's main window. It owns the circuit being
// edited, its undo copy and the track clipboard, shows the drawing on a
// scroll box and keeps the status bar and every command in step.
//
// The work is split by theme: main_window.cpp (creation, menus and tool
// bars from tables, texts), main_window_refresh.cpp (FormActualize, zoom,
// display toggles), main_window_file.cpp (New, Open, Save, close question),
// mouse_editing.cpp (the drawing's mouse and the piece buttons), rulers.cpp.

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "designer/circuit/accessory_icons.h"
#include "designer/circuit/circuit.h"
#include "designer/platform/rgb_image.h"
#include "designer/ui/image_widget.h"
#include "designer/stock/stock_file.h"
#include "designer/stock/track_list.h"

class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QToolBar;
class QToolButton;

namespace corvane {

class UserPrompts;

class TSDIAppForm : public QMainWindow {
  Q_OBJECT
 public:
  TSDIAppForm(UserPrompts& prompts, TStockFile& stock, QWidget* parent = nullptr);
  ~TSDIAppForm() override;

  // Window state, by the design's names.
  std::unique_ptr<TCircuit> Circuit, UndoCircuit, ClipboardCircuit;
  TTrackList StockList;
  int Language = 1;
  int WorkAreaLength = 0;  // mm; 0 until the first window creation ends
  int WorkAreaWidth = 0;
  int MinScale = 3;
  RgbImage TemplateBitmap;
  TAccessoryIcons AccessoryIcons;
  int NewCircuitCount = 0;
  bool InsertIconMode = false;
  bool MeasureMode = false;
  bool ResizingWorkArea = false;
  int RulerMarkX = -17, RulerMarkY = -17;
  std::string Notes;  // the notes window's text until that window exists

  // The refresh every command ends with.
  void FormActualize();
  // Captions and hints of menus, buttons and actions in Language.
  void ApplyMainWindowTexts();

  // Undo support: target becomes a copy of source; the two are exchanged.
  void KeepCircuit(const TCircuit& source, std::unique_ptr<TCircuit>& target);
  static void SwitchCircuit(std::unique_ptr<TCircuit>& a, std::unique_ptr<TCircuit>& b);

  // Commands of later windows plug in here by command key (the names in
  // the command tables); a command without a handler stays disabled.
  void RegisterCommand(const std::string& key, std::function<void()> handler);
  bool HasCommand(const std::string& key) const;
  // The command key of a tool button, menu item or action; "" for none.
  std::string CommandOf(const std::string& control) const;
  void RunCommand(const std::string& key);

  // Rulers.
  void reDrawRuler();
  void ShowRuler();
  void HideRuler();

  // Status panels 0..3.
  QString PanelText(int panel) const;
  void SetPanelText(int panel, const QString& text);

  // Commands of this window.
  void FileNew1Execute();
  void FileOpen1Execute();
  // Open's load and error path without the file dialog (the program's argument).
  void OpenCircuit(const std::string& path);
  void FileSave1Execute();
  void FileExit1Execute();
  void HelpAbout1Execute();
  void ZoomIn();
  void ZoomOut();
  void ToggleGrid();
  void ToggleColorCode();
  void ToggleTemplate();
  void ToggleRulers();
  void Fix();
  void FlipOrientation();
  void InsertButton(const std::string& button);
  void ChooseAccessory(int image);
  void ChooseIconMode();

  // The about box shown by HelpAbout1; set by start-up.
  std::function<void()> ShowAboutBox;
  // Set by the stock control window: brings its numbers up to date at
  // every refresh while it is shown.
  std::function<void()> UpdateStockControl;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  // Creation (main_window.cpp).
  void CreateWidgets();
  void CreateCommands();
  void CreateMenus();
  QToolButton* AddButton(QToolBar* bar, const struct TButtonDef& def);
  void SetCommandEnabled(const char* name, bool enabled);
  void SetChecked(const char* name, bool checked);
  void WindowCreation();

  // Refresh (main_window_refresh.cpp).
  void UpdateMinScale();
  void PaintDrawing(bool withMarkers);
  void PlaceHandleAndBand();
  void UpdateStatusPanels();
  void UpdateCommandStates();
  void UpdateChicaneButtons();
  void PlaceEmptyCircuit();
  void ShowClosedState();
  void AfterZoom();

  // Files (main_window_file.cpp).
  // True when saved; `beforeWriting` runs once the file is chosen, just
  // before the circuit is written.
  bool SaveCircuitAs(const std::function<void()>& beforeWriting = {});
  // The save question for a changed circuit: true when the command may go
  // on (unchanged, No, or Yes and the circuit was saved). `beforeGoingOn`
  // runs on the way, before any circuit file is written.
  bool SaveChangesFirst(const std::function<void()>& beforeGoingOn = {});
  void ResetCircuit(const std::string& title);
  bool CloseQuery();

  // Mouse editing (mouse_editing.cpp).
  void Image1MouseDown(const TMouseInfo& m);
  void Image1MouseMove(const TMouseInfo& m);
  void Image1MouseUp(const TMouseInfo& m);
  void Image1DragOver(const TMouseInfo& m);
  void Image1EndDrag(const TMouseInfo& m);
  void Image4MouseDown(const TMouseInfo& m);
  void Image4MouseMove(const TMouseInfo& m);
  void Image4MouseUp(const TMouseInfo& m);
  void PlainClick(const TMouseInfo& m);
  void RangeClick(const TMouseInfo& m);
  void WidenForChicanes(TTrackKind kind);
  bool PickIcon(const TMouseInfo& m);
  void MoveIconTo(int index, const TMouseInfo& m);
  void SaveIconBackground(int index);
  void RestoreIconBackground(int index);
  void InvertMeasureLine();
  void ShowBorderButtons(int k);
  bool CurveButtonEvent(QToolButton* button, QEvent* e);
  void InsertKinds(std::initializer_list<std::pair<TTrackKind, uint8_t>> pieces);
  int SelectedIcon() const;

  // Rulers (rulers.cpp).
  void DrawRulerMarkers(int x, int y);
  void PlaceDrawing();

  UserPrompts& prompts_;
  TStockFile& stock_;
  std::map<std::string, std::function<void()>> commands_;
  std::map<std::string, QToolButton*> buttons_;  // by objectName
  std::map<std::string, QAction*> buttonActions_;  // tool-bar slot of each button
  std::map<std::string, QAction*> menuItems_;
  std::map<std::string, QMenu*> menus_;
  std::map<std::string, QAction*> actions_;      // ActionList1
  std::map<std::string, std::string> commandOf_;  // control name -> command key

  QToolBar* ToolBar1 = nullptr;
  QToolBar* ToolBar2 = nullptr;
  QScrollArea* ScrollBox1 = nullptr;
  QWidget* area_ = nullptr;  // the scroll box's content
  TImage* Image1 = nullptr;
  TImage* Image2 = nullptr;
  TImage* Image3 = nullptr;
  TImage* Image4 = nullptr;
  TShape* Shape1 = nullptr;
  QLabel* panels_[4] = {};
  QMenu* PopupMenu1 = nullptr;
  QMenu* PopupMenu2 = nullptr;
  int toolButton23Image_ = 65;
  int toolButton33Image_ = 70;
  std::string templateDialogTitle_;
  // The folder of the last circuit chosen in the Open dialog, where a
  // template missing at its stored path is looked for (the open dialog
  // moves the current folder there); empty: the process's own.
  std::string openFolder_;

  // Mouse state.
  int DragStartX = 0, DragStartY = 0, MeasureEndX = 0, MeasureEndY = 0;
  QImage IconDragBitmap;
  QPoint resizePress_;
  bool focusWasPopup_ = false;
  QToolButton* pressedCurve_ = nullptr;
  Qt::MouseButton pressedCurveButton_ = Qt::NoButton;

  friend class TSDIAppFormTest;
};

// Kind of accessory for an image of ToolButton23 (65, 67, 66, 68, 74), 0 for
// any other image.
int AccessoryKindOfImage(int image);

}  // namespace corvane
