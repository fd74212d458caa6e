#pragma once
// The main window's tool buttons, menu items and actions as data: name,
// text entries, shortcut and the command each one runs. Commands are keys
// into the window's command map, so windows that come later plug in their
// handlers without touching these tables.

#include <span>

namespace corvane {

enum TButtonFlags : unsigned {
  bfHidden = 1,      // never shown (Alt+8 shows ToolButton33)
  bfToggle = 2,      // shows a pressed state
  bfDropDown = 4,    // has a pop-up menu
  bfCurve = 8,       // inserts on mouse up, either mouse button
  bfSeparator = 16,  // a separator before the button
};

struct TButtonDef {
  const char* Name;
  int Hint;             // text entry, -1 none
  const char* Command;  // key in the command map
  unsigned Flags;
};

enum TMenuFlags : unsigned {
  mfHidden = 1,
  mfCheckable = 2,
  mfEllipsis = 4,   // "..." follows the caption
  mfSeparator = 8,  // a separator before the item
};

struct TMenuDef {
  const char* Name;
  const char* Parent;        // nullptr: a menu of the menu bar
  int Caption;               // text entry, -1: FixedCaption
  const char* FixedCaption;  // kept in both languages
  int Hint;                  // text entry, -1 none
  const char* Shortcut;
  const char* Command;  // nullptr for menus
  unsigned Flags;
};

// ActionList1.
struct TActionDef {
  const char* Name;
  int Caption;
  int Hint;
  const char* Shortcut;
  const char* Command;
};

std::span<const TButtonDef> ToolBar1Buttons();
std::span<const TButtonDef> ToolBar2Buttons();
std::span<const TMenuDef> MainMenuItems();
std::span<const TActionDef> ActionListItems();

// PopupMenu1 (accessories) and PopupMenu2 (surfaces): name, caption entry
// and the image the item puts on its drop-down button.
struct TPopupDef {
  const char* Name;
  int Caption;
  int Image;
};
std::span<const TPopupDef> AccessoryItems();
std::span<const TPopupDef> SurfaceItems();

}  // namespace corvane
