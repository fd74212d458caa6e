/*
 * Builds the designer's main window from the shared tables of buttons, menus, actions and pop-up
 * items, and ties buttons, menu items and actions to command keys. commandOf_ maps each control
 * name to its key and commands_ maps keys to handlers; a control starts enabled only if its key
 * has a handler, and RegisterCommand later adds handlers and enables the matching controls. Clicks
 * on these controls go through RunCommand, except curve buttons, which the event filter passes to
 * CurveButtonEvent. CreateCommands must run before CreateWidgets and CreateMenus, which read
 * commands_ for enabled states, and WindowCreation runs last to make the circuits and draw.
 */
#include "designer/ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QWindow>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QShortcut>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "designer/ui/command_tables.h"
#include "designer/ui/texts.h"
#include "designer/ui/toolbar_icons.h"
#include "designer/ui/user_prompts.h"

namespace corvane {
namespace {

// Minimum widths of the four status-bar panels in order; panel 0 receives the status tips.
constexpr int kPanelWidths[4] = {250, 100, 80, 70};

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Maps an accessory image index to its kind, 1 to 5, and any other image to 0; 67 gives kind 2 and
// 66 kind 3.
int AccessoryKindOfImage(int image) {
  switch (image) {
    case 65: return 1;
    case 67: return 2;
    case 66: return 3;
    case 68: return 4;
    case 74: return 5;
    default: return 0;
  }
}

TSDIAppForm::TSDIAppForm(UserPrompts& prompts, TStockFile& stock, QWidget* parent)
    : QMainWindow(parent), prompts_(prompts), stock_(stock) {
  setObjectName("SDIAppForm");
  setMinimumSize(452, 300);
  // The window has no menu of its own under the right button: Qt's toolbar
  // menu would take the mouse from a right-pressed curve button.
  setContextMenuPolicy(Qt::PreventContextMenu);
  CreateCommands();
  CreateWidgets();
  CreateMenus();
  WindowCreation();
  // The refresh is also the activation handler, but a closing pop-up menu
  // (choosing an accessory) must not end the mode it has just started.
  connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) {
    // focusWasPopup_ holds whether the previous focus window was a pop-up, so the refresh is
    // skipped exactly when focus comes back from one.
    const bool fromPopup = focusWasPopup_;
    focusWasPopup_ = now && now->type() == Qt::Popup;
    if (now && now == windowHandle() && !fromPopup && Circuit) FormActualize();
  });
}

TSDIAppForm::~TSDIAppForm() = default;

void TSDIAppForm::CreateCommands() {
  commands_ = {
      {"New", [this] { FileNew1Execute(); }},
      {"Open", [this] { FileOpen1Execute(); }},
      {"Save", [this] { FileSave1Execute(); }},
      {"Exit", [this] { FileExit1Execute(); }},
      {"About", [this] { HelpAbout1Execute(); }},
      {"ZoomIn", [this] { ZoomIn(); }},
      {"ZoomOut", [this] { ZoomOut(); }},
      {"Grid", [this] { ToggleGrid(); }},
      {"ColorCode", [this] { ToggleColorCode(); }},
      {"ShowTemplate", [this] { ToggleTemplate(); }},
      {"Rulers", [this] { ToggleRulers(); }},
      {"InsertIcon", [this] { ChooseIconMode(); }},
      {"Fix", [this] { Fix(); }},
      {"Orientation", [this] { FlipOrientation(); }},
      {"Curve", [] {}},  // curve buttons insert on mouse up, not on click
  };
  // Each insert button gets its own handler carrying its name, so InsertButton knows which one was
  // clicked.
  for (const char* b : {"ToolButton22", "ToolButton24", "ToolButton25", "ToolButton26",
                        "ToolButton27", "ToolButton28", "ToolButton45", "ToolButton34"})
    commands_[b] = [this, name = std::string(b)] { InsertButton(name); };
}

QToolButton* TSDIAppForm::AddButton(QToolBar* bar, const TButtonDef& def) {
  if (def.Flags & bfSeparator) bar->addSeparator();
  // ToolButton22 is preceded by an extra separator whose action is named ToolButton21, so that
  // name exists among the bar's children.
  if (std::string(def.Name) == "ToolButton22") bar->addSeparator()->setObjectName("ToolButton21");
  auto* button = new QToolButton(bar);
  button->setObjectName(def.Name);
  button->setAutoRaise(true);
  button->setIcon(ButtonIcon(def.Name));
  button->setIconSize(QSize(24, 24));
  button->setCheckable(def.Flags & bfToggle);
  const std::string command = def.Command;
  commandOf_[def.Name] = command;
  // A button whose command has no handler yet starts disabled; RegisterCommand enables it once one
  // is added.
  button->setEnabled(HasCommand(command));
  // Curve buttons get no click connection; their events reach eventFilter, which hands them to
  // CurveButtonEvent.
  if (def.Flags & bfCurve) {
    button->installEventFilter(this);
  } else {
    connect(button, &QToolButton::clicked, this, [this, command] { RunCommand(command); });
  }
  QAction* slot = bar->addWidget(button);
  // Visibility is set on the toolbar action, since a widget placed on a QToolBar is shown and
  // hidden through that action.
  slot->setVisible(!(def.Flags & bfHidden));
  buttons_[def.Name] = button;
  buttonActions_[def.Name] = slot;
  return button;
}

void TSDIAppForm::CreateWidgets() {
  ToolBar1 = addToolBar("ToolBar1");
  ToolBar1->setObjectName("ToolBar1");
  // The break puts ToolBar2 on its own row below ToolBar1.
  addToolBarBreak();
  ToolBar2 = addToolBar("ToolBar2");
  ToolBar2->setObjectName("ToolBar2");
  for (QToolBar* bar : {ToolBar1, ToolBar2}) {
    bar->setMovable(false);
    bar->setFixedHeight(30 + 4);
    bar->setIconSize(QSize(24, 24));
    bar->setMouseTracking(true);
  }
  // Only ToolBar1 itself is watched; its mouse moves and entries reach the closed-state refresh in
  // eventFilter.
  ToolBar1->installEventFilter(this);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  for (const TPopupDef& item : AccessoryItems()) {
    QAction* a = PopupMenu1->addAction(ImageListIcon(item.Image), {});
    a->setObjectName(item.Name);
    connect(a, &QAction::triggered, this, [this, image = item.Image] { ChooseAccessory(image); });
  }
  PopupMenu2 = new QMenu(this);
  PopupMenu2->setObjectName("PopupMenu2");
  for (const TPopupDef& item : SurfaceItems()) {
    QAction* a = PopupMenu2->addAction(ImageListIcon(item.Image), {});
    a->setObjectName(item.Name);
    // Surfaces come with the edit commands; until then the items do nothing.
    a->setEnabled(false);
  }

  for (const TButtonDef& def : ToolBar1Buttons()) AddButton(ToolBar1, def);
  for (const TButtonDef& def : ToolBar2Buttons()) AddButton(ToolBar2, def);
  // The accessory and surface buttons open their menus from an arrow beside them, and their icons
  // show the current choice from toolButton23Image_ and toolButton33Image_.
  buttons_["ToolButton23"]->setPopupMode(QToolButton::MenuButtonPopup);
  buttons_["ToolButton23"]->setMenu(PopupMenu1);
  buttons_["ToolButton23"]->setIcon(ImageListIcon(toolButton23Image_));
  buttons_["ToolButton33"]->setPopupMode(QToolButton::MenuButtonPopup);
  buttons_["ToolButton33"]->setMenu(PopupMenu2);
  buttons_["ToolButton33"]->setIcon(ImageListIcon(toolButton33Image_));
  // These two buttons report mouse moves and entries to eventFilter, which refreshes the closed
  // state.
  for (const char* name : {"ToolButton20", "ToolButton36"}) {
    buttons_[name]->setMouseTracking(true);
    buttons_[name]->installEventFilter(this);
  }

  ScrollBox1 = new QScrollArea(this);
  ScrollBox1->setObjectName("ScrollBox1");
  // Not resizable: the area keeps the size its pictures give it and the scroll box scrolls it.
  ScrollBox1->setWidgetResizable(false);
  ScrollBox1->setBackgroundRole(QPalette::Mid);
  area_ = new QWidget;
  area_->setObjectName("ScrollBox1Area");
  area_->setMouseTracking(true);
  area_->installEventFilter(this);
  // The viewport is watched so that its resizes redraw the rulers and place an empty circuit
  // again.
  ScrollBox1->viewport()->installEventFilter(this);
  ScrollBox1->setWidget(area_);
  setCentralWidget(ScrollBox1);

  Image1 = new TImage(area_, "Image1");
  Image2 = new TImage(area_, "Image2");
  Image3 = new TImage(area_, "Image3");
  Image2->hide();
  Image3->hide();
  // Made after the first three pictures, so it stacks above them; Image4, made next and raised,
  // stays on top of it.
  Shape1 = new TShape(area_);
  Image4 = new TImage(area_, "Image4");
  Image4->setCursor(Qt::SizeFDiagCursor);
  // The handle picture is a 5 by 5 black square in device pixels, so it covers 5 screen pixels on
  // any screen.
  QImage handle(5, 5, QImage::Format_RGB32);
  handle.fill(Qt::black);
  Image4->SetPicture(handle);
  Image4->raise();

  // Image1 gets all five handlers including the drag pair; Image4 gets only press, move and
  // release.
  Image1->OnMouseDown = [this](const TMouseInfo& m) { Image1MouseDown(m); };
  Image1->OnMouseMove = [this](const TMouseInfo& m) { Image1MouseMove(m); };
  Image1->OnMouseUp = [this](const TMouseInfo& m) { Image1MouseUp(m); };
  Image1->OnDragOver = [this](const TMouseInfo& m) { Image1DragOver(m); };
  Image1->OnEndDrag = [this](const TMouseInfo& m) { Image1EndDrag(m); };
  Image4->OnMouseDown = [this](const TMouseInfo& m) { Image4MouseDown(m); };
  Image4->OnMouseMove = [this](const TMouseInfo& m) { Image4MouseMove(m); };
  Image4->OnMouseUp = [this](const TMouseInfo& m) { Image4MouseUp(m); };

  auto* bar = new QStatusBar(this);
  bar->setObjectName("StatusBar");
  setStatusBar(bar);
  for (int i = 0; i < 4; ++i) {
    panels_[i] = new QLabel(bar);
    panels_[i]->setObjectName(QString("StatusPanel%1").arg(i));
    // At least the classic widths; wider when the text needs it, as our
    // fonts are wider than the original's.
    panels_[i]->setMinimumWidth(kPanelWidths[i]);
    panels_[i]->setFrameShape(QFrame::StyledPanel);
    bar->addWidget(panels_[i]);
  }

  // Alt+8 shows or hides the surface button and the lap-times item.
  auto* alt8 = new QShortcut(QKeySequence("Alt+8"), this);
  alt8->setObjectName("Alt8");
  connect(alt8, &QShortcut::activated, this, [this] {
    QAction* surface = buttonActions_["ToolButton33"];
    surface->setVisible(!surface->isVisible());
    // The item is looked up on each press, by which time CreateMenus, which runs after this, has
    // filled menuItems_.
    QAction* lapTimes = menuItems_["TiemposEstimados1"];
    lapTimes->setVisible(!lapTimes->isVisible());
  });
}

void TSDIAppForm::CreateMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");
  for (const TMenuDef& def : MainMenuItems()) {
    // Entries without a parent are the top-level menus; a parent must come before its items in
    // MainMenuItems, as menus_.at throws otherwise.
    if (def.Parent == nullptr) {
      QMenu* menu = bar->addMenu(QString());
      menu->setObjectName(def.Name);
      menu->menuAction()->setObjectName(def.Name);
      menus_[def.Name] = menu;
      continue;
    }
    QMenu* menu = menus_.at(def.Parent);
    if (def.Flags & mfSeparator) menu->addSeparator();
    QAction* item = menu->addAction(QString());
    item->setObjectName(def.Name);
    if (def.Shortcut) item->setShortcut(QKeySequence(def.Shortcut));
    item->setVisible(!(def.Flags & mfHidden));
    item->setCheckable(def.Flags & mfCheckable);
    const std::string command = def.Command;
    commandOf_[def.Name] = command;
    // Like the buttons, an item whose command has no handler starts disabled until
    // RegisterCommand.
    item->setEnabled(HasCommand(command));
    connect(item, &QAction::triggered, this, [this, command] { RunCommand(command); });
    menuItems_[def.Name] = item;
  }
  // ActionList1: the commands by action name, as the menus and buttons use them.
  for (const TActionDef& def : ActionListItems()) {
    auto* action = new QAction(this);
    action->setObjectName(def.Name);
    if (def.Shortcut) action->setShortcut(QKeySequence(def.Shortcut));
    const std::string command = def.Command;
    commandOf_[def.Name] = command;
    action->setEnabled(HasCommand(command));
    connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
    actions_[def.Name] = action;
  }
}

// Installs or replaces the handler for key and enables each menu item, action and button whose
// control maps to it; disabling is left to SetCommandEnabled.
void TSDIAppForm::RegisterCommand(const std::string& key, std::function<void()> handler) {
  commands_[key] = std::move(handler);
  for (const auto& [name, command] : commandOf_) {
    if (command != key) continue;
    if (const auto m = menuItems_.find(name); m != menuItems_.end()) m->second->setEnabled(true);
    if (const auto a = actions_.find(name); a != actions_.end()) a->second->setEnabled(true);
    if (const auto b = buttons_.find(name); b != buttons_.end()) b->second->setEnabled(true);
  }
}

bool TSDIAppForm::HasCommand(const std::string& key) const { return commands_.count(key) > 0; }

// A control with no command gives an empty string.
std::string TSDIAppForm::CommandOf(const std::string& control) const {
  const auto it = commandOf_.find(control);
  return it == commandOf_.end() ? std::string() : it->second;
}

// A key with no handler is ignored.
void TSDIAppForm::RunCommand(const std::string& key) {
  if (const auto it = commands_.find(key); it != commands_.end()) it->second();
}

// A request to enable is turned down when the control has no command or its command has no
// handler; actions_ are not changed here.
void TSDIAppForm::SetCommandEnabled(const char* name, bool enabled) {
  const auto c = commandOf_.find(name);
  enabled = enabled && c != commandOf_.end() && HasCommand(c->second);
  if (const auto b = buttons_.find(name); b != buttons_.end()) b->second->setEnabled(enabled);
  if (const auto m = menuItems_.find(name); m != menuItems_.end()) m->second->setEnabled(enabled);
}

void TSDIAppForm::SetChecked(const char* name, bool checked) {
  if (const auto b = buttons_.find(name); b != buttons_.end()) b->second->setChecked(checked);
  if (const auto m = menuItems_.find(name); m != menuItems_.end()) m->second->setChecked(checked);
}

void TSDIAppForm::ApplyMainWindowTexts() {
  // A negative entry means no hint; one text gives both the short tooltip and the long status tip,
  // which event shows in panel 0.
  auto setHint = [this](auto* target, int entry) {
    if (entry < 0) return;
    const std::string& hint = Text(Language, entry);
    target->setToolTip(Q(HintShort(hint)));
    target->setStatusTip(Q(HintLong(hint)));
  };
  for (auto defs : {ToolBar1Buttons(), ToolBar2Buttons()})
    for (const TButtonDef& def : defs) setHint(buttons_.at(def.Name), def.Hint);
  for (const TMenuDef& def : MainMenuItems()) {
    // A negative Caption selects the fixed caption; mfEllipsis then appends three dots.
    QString caption = def.Caption >= 0 ? Q(Text(Language, def.Caption)) : def.FixedCaption;
    if (def.Flags & mfEllipsis) caption += "...";
    if (def.Parent == nullptr) {
      menus_.at(def.Name)->setTitle(caption);
      continue;
    }
    QAction* item = menuItems_.at(def.Name);
    item->setText(caption);
    if (def.Hint >= 0) item->setStatusTip(Q(HintLong(Text(Language, def.Hint))));
  }
  for (const TActionDef& def : ActionListItems()) {
    QAction* action = actions_.at(def.Name);
    action->setText(Q(Text(Language, def.Caption)));
    action->setStatusTip(Q(HintLong(Text(Language, def.Hint))));
  }
  // The pop-up items are found again by the object names they were given from the same tables.
  for (const TPopupDef& item : AccessoryItems())
    PopupMenu1->findChild<QAction*>(item.Name)->setText(Q(Text(Language, item.Caption)));
  for (const TPopupDef& item : SurfaceItems())
    PopupMenu2->findChild<QAction*>(item.Name)->setText(Q(Text(Language, item.Caption)));
  templateDialogTitle_ = Text(Language, 190);
}

void TSDIAppForm::KeepCircuit(const TCircuit& source, std::unique_ptr<TCircuit>& target) {
  // The copy is taken with the current work-area size.
  target = std::make_unique<TCircuit>(source.Copy(WorkAreaLength, WorkAreaWidth));
}

void TSDIAppForm::SwitchCircuit(std::unique_ptr<TCircuit>& a, std::unique_ptr<TCircuit>& b) {
  // Exchanges the two pointers; neither circuit is copied.
  std::swap(a, b);
}

void TSDIAppForm::WindowCreation() {
  InsertIconMode = false;
  ResizingWorkArea = false;
  AccessoryIcons = MakeAccessoryIcons();
  // All three circuits start at the middle of the work area: a work area 4000 long and 3000 wide
  // gives 2000, 1500.
  const int x = WorkAreaLength / 2, y = WorkAreaWidth / 2;
  Circuit = std::make_unique<TCircuit>(x, y);
  UndoCircuit = std::make_unique<TCircuit>(x, y);
  ClipboardCircuit = std::make_unique<TCircuit>(x, y);
  Circuit->Scale = 5.0;
  // The plain product of the two ratios, unlike the refresh's square root:
  // a large work area before New leaves a coarse view.
  MinScale = std::max(3, static_cast<int>(WorkAreaLength / 2000.0 * WorkAreaWidth / 2000.0) + 1);
  // With a work area of 6000 by 4000, 3 times 2 gives 6, plus 1 gives 7, above the floor of 3, so
  // the scale of 5 rises to 7.
  if (MinScale > Circuit->Scale) Circuit->Scale = MinScale;
  WorkAreaLength = kDefaultWorkAreaLength;
  WorkAreaWidth = kDefaultWorkAreaWidth;
  PaintDrawing(false);
}

QString TSDIAppForm::PanelText(int panel) const { return panels_[panel]->text(); }

void TSDIAppForm::SetPanelText(int panel, const QString& text) { panels_[panel]->setText(text); }

void TSDIAppForm::HelpAbout1Execute() {
  // Does nothing until ShowAboutBox is set.
  if (ShowAboutBox) ShowAboutBox();
}

void TSDIAppForm::FileExit1Execute() { close(); }

void TSDIAppForm::closeEvent(QCloseEvent* e) {
  // CloseQuery decides; ignoring the event keeps the window open.
  if (CloseQuery())
    e->accept();
  else
    e->ignore();
}

bool TSDIAppForm::event(QEvent* e) {
  if (e->type() == QEvent::StatusTip) {
    // Status tips from hovered buttons and menu items go to panel 0; returning true keeps
    // QMainWindow from also showing them in the status bar.
    SetPanelText(0, static_cast<QStatusTipEvent*>(e)->tip());
    return true;
  }
  return QMainWindow::event(e);
}

bool TSDIAppForm::eventFilter(QObject* watched, QEvent* e) {
  // Filters are installed before ScrollBox1 and Circuit exist, so both are checked before a resize
  // redraws anything.
  if (ScrollBox1 && watched == ScrollBox1->viewport() && e->type() == QEvent::Resize && Circuit) {
    if (Circuit->ShowRulers) reDrawRuler();
    PlaceEmptyCircuit();
  }
  if (auto* button = qobject_cast<QToolButton*>(watched)) {
    const auto c = commandOf_.find(button->objectName().toStdString());
    // A curve button is recognised by its command key, and the curve handler's result alone
    // decides whether the event is consumed, so its events skip the code below.
    if (c != commandOf_.end() && c->second == "Curve") return CurveButtonEvent(button, e);
  }
  if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
    ShowClosedState();
    // While no curve button is pressed, every curve button is drawn up again.
    if (pressedCurve_ == nullptr)
      for (const auto& [name, command] : commandOf_)
        if (command == "Curve") buttons_[name]->setDown(false);
  }
  return QMainWindow::eventFilter(watched, e);
}

}  // namespace corvane
