/*
 * Holds the main window's tool buttons, menu tree, action list and two pop-up menus as constant
 * arrays, each reachable only through a function that returns a read-only span over it. Every
 * entry joins an object name to text entries, an optional shortcut, flags and a command key. When
 * the same key appears in several tables, as Open does in a tool button, a menu item and an
 * action, they all run the one handler registered under it. Menu items name their parent menu by
 * its object name, and each menu of the menu bar comes before its items.
 */
#include "designer/ui/command_tables.h"

namespace corvane {
namespace {

// Flags combine by bitwise OR, as bfDropDown | bfSeparator does on ToolButton23; a zero entry is a
// plain button with no separator before it. Hidden buttons still carry their command key.
constexpr TButtonDef kToolBar1[] = {
    {"ToolButton9", 133, "New", 0},
    {"ToolButton1", 134, "Open", 0},
    {"ToolButton2", 135, "Save", 0},
    {"ToolButton53", 136, "Print", bfSeparator},
    {"ToolButton56", 137, "CopyCircuit", 0},
    {"ToolButton55", 140, "Notes", 0},
    {"ToolButton49", 138, "Options", bfSeparator},
    {"ToolButton47", 145, "TrackList", 0},
    {"ToolButton4", 144, "Dimensions", 0},
    {"ToolButton50", 142, "Stock", bfHidden},
    {"ToolButton51", 143, "StockControl", 0},
    {"ToolButton6", 131, "CloseCircuit", bfHidden},
    {"ToolButton54", 132, "Equilibrate", 0},
    {"ToolButton58", 164, "Convert", bfHidden},
    {"ToolButton61", 201, "LapTimes", bfHidden},
    {"ToolButton23", 214, "InsertIcon", bfDropDown | bfSeparator},
    {"ToolButton8", 87, "ZoomOut", bfSeparator},
    {"ToolButton10", 86, "ZoomIn", 0},
    {"ToolButton57", 224, "FitToWindow", 0},
    {"ToolButton18", 88, "Grid", bfToggle},
    {"ToolButton11", 90, "RotateLeft", bfSeparator},
    {"ToolButton12", 89, "RotateRight", 0},
    {"ToolButton14", 93, "MoveDown", 0},
    {"ToolButton15", 94, "MoveUp", 0},
    {"ToolButton16", 92, "MoveLeft", 0},
    {"ToolButton17", 91, "MoveRight", 0},
    {"ToolButton43", 108, "Center", 0},
    {"ToolButton5", 106, "ColorCode", bfToggle | bfSeparator},
    {"ToolButton42", 189, "ShowTemplate", bfToggle},
};

// Buttons whose command key is their own object name, such as ToolButton22, are looked up under
// that name. The five bfCurve buttons share the key Curve, so only their names and hint entries
// tell them apart. ToolButton33 has no hint entry (-1) and is both hidden and a drop-down.
constexpr TButtonDef kToolBar2[] = {
    {"ToolButton44", 109, "Undo", 0},
    {"ToolButton20", 75, "Fix", 0},
    {"ToolButton19", 74, "Delete", 0},
    {"ToolButton22", 76, "ToolButton22", bfSeparator},
    {"ToolButton24", 77, "ToolButton24", 0},
    {"ToolButton25", 78, "ToolButton25", 0},
    {"ToolButton26", 79, "ToolButton26", 0},
    {"ToolButton27", 81, "ToolButton27", 0},
    {"ToolButton28", 110, "ToolButton28", 0},
    {"ToolButton45", 111, "ToolButton45", 0},
    {"ToolButton29", 82, "Curve", bfCurve},
    {"ToolButton30", 83, "Curve", bfCurve},
    {"ToolButton31", 84, "Curve", bfCurve},
    {"ToolButton32", 85, "Curve", bfCurve},
    {"ToolButton46", 112, "Curve", bfCurve},
    {"ToolButton34", 95, "ToolButton34", 0},
    {"ToolButton59", 188, "SingleRacing", bfToggle | bfSeparator},
    {"ToolButton33", -1, "Surface", bfHidden | bfDropDown},
    {"ToolButton36", 98, "Orientation", 0},
    {"ToolButton38", 97, "InnerBorder", bfToggle | bfSeparator},
    {"ToolButton39", 96, "OuterBorder", bfToggle},
    {"ToolButton62", 210, "CrashBarriers", 0},
    {"ToolButton65", 227, "DeleteInnerBorders", bfSeparator},
    {"ToolButton64", 228, "DeleteOuterBorders", 0},
    {"ToolButton63", 213, "DeleteCrashBarriers", 0},
    {"ToolButton52", 139, "AutoBorders", bfHidden},
    {"ToolButton40", 148, "DeleteAutoBorders", bfHidden},
    {"ToolButton60", 200, "DeleteAllBorders", bfHidden},
};

// Menus of the menu bar have no parent, no hint and no command. FileSaveItem and FileSaveAsItem
// both run Save. A caption of -1 takes FixedCaption instead, as StockControl1 and
// TiemposEstimados1 do. mfEllipsis adds the dots to Close1's caption, while the fixed captions
// carry their own.
constexpr TMenuDef kMenu[] = {
    {"File1", nullptr, 43, nullptr, -1, nullptr, nullptr, 0},
    {"FileNewItem", "File1", 44, nullptr, 183, "Ctrl+N", "New", 0},
    {"FileOpenItem", "File1", 45, nullptr, 184, "Ctrl+O", "Open", 0},
    {"FileSaveItem", "File1", 46, nullptr, 185, "Ctrl+S", "Save", 0},
    {"FileSaveAsItem", "File1", 47, nullptr, 186, nullptr, "Save", 0},
    {"OpenTemplate1", "File1", 191, nullptr, 192, nullptr, "OpenTemplate", mfSeparator},
    {"Print1", "File1", 196, nullptr, 197, nullptr, "Print", 0},
    {"FileExitItem", "File1", 48, nullptr, 187, nullptr, "Exit", mfSeparator},
    {"Edit1", nullptr, 49, nullptr, -1, nullptr, nullptr, 0},
    {"Undo1", "Edit1", 168, nullptr, 171, "Ctrl+Z", "Undo", 0},
    {"CutTrack1", "Edit1", 233, nullptr, 229, "Ctrl+X", "CutTracks", mfSeparator},
    {"CopyTrack1", "Edit1", 234, nullptr, 230, "Ctrl+C", "CopyTracks", 0},
    {"PasteTrack1", "Edit1", 235, nullptr, 231, "Ctrl+V", "PasteTracks", 0},
    {"Delete1", "Edit1", 169, nullptr, 170, "Ctrl+Del", "Delete", 0},
    {"SelectAll1", "Edit1", 236, nullptr, 232, nullptr, "SelectAll", 0},
    {"CopyItem", "Edit1", 51, nullptr, 172, "Ctrl+Alt+C", "EditCopy", mfSeparator},
    {"Tracks1", nullptr, 37, nullptr, -1, nullptr, nullptr, 0},
    {"WorkingArea1", "Tracks1", 36, nullptr, 174, nullptr, "Options", 0},
    {"TracksList1", "Tracks1", 39, nullptr, 175, nullptr, "TrackList", 0},
    {"CircuitDimensions1", "Tracks1", 40, nullptr, 176, nullptr, "Dimensions", 0},
    {"Stock1", "Tracks1", 38, nullptr, 177, nullptr, "Stock", 0},
    {"StockControl1", "Tracks1", -1, "Stock Control...", 178, nullptr, "StockControl", 0},
    {"Close1", "Tracks1", 103, nullptr, 179, nullptr, "CloseCircuit", mfEllipsis | mfSeparator},
    {"Equilibrate1", "Tracks1", 166, nullptr, 180, nullptr, "Equilibrate", 0},
    {"Convert1", "Tracks1", 165, nullptr, 182, nullptr, "Convert", 0},
    {"Notes1", "Tracks1", 167, nullptr, 181, nullptr, "Notes", mfSeparator},
    {"TiemposEstimados1", "Tracks1", -1, "Tiempos Estimados...", -1, nullptr, "LapTimes",
     mfHidden},
    {"Reglas1", "Tracks1", 238, nullptr, -1, nullptr, "Rulers", mfCheckable},
    {"Help1", nullptr, 42, nullptr, -1, nullptr, nullptr, 0},
    {"HelpAboutItem", "Help1", 41, nullptr, 173, nullptr, "About", 0},
};

// Each action repeats the caption, hint, shortcut and command key of the matching File, Edit or
// Help menu item, so a shortcut defined in both places reaches the same handler.
constexpr TActionDef kActions[] = {
    {"FileNew1", 44, 183, "Ctrl+N", "New"},
    {"FileOpen1", 45, 184, "Ctrl+O", "Open"},
    {"FileSave1", 46, 185, "Ctrl+S", "Save"},
    {"FileSaveAs1", 47, 186, nullptr, "Save"},
    {"FileExit1", 48, 187, nullptr, "Exit"},
    {"EditCopy1", 51, 172, "Ctrl+Alt+C", "EditCopy"},
    {"HelpAbout1", 41, 173, nullptr, "About"},
};

// Menu order: Controller, Lap Counter, Start, Helper, Power Source.
constexpr TPopupDef kAccessories[] = {
    {"asd1", 215, 66}, {"asd2", 216, 65}, {"asd3", 217, 67},
    {"Helper", 218, 68}, {"PowerSource1", 223, 74},
};

// The edit commands look up the PopupMenu2 actions by these names and wire each one to choose the
// surface given by its Image.
constexpr TPopupDef kSurfaces[] = {
    {"Asphalt1", 219, 70}, {"Snow1", 220, 72}, {"Sand1", 221, 69}, {"Water1", 222, 71},
};

}  // namespace

// Each span views a namespace-scope constexpr array, so it stays valid for the whole run and its
// size is the array's entry count; callers cannot change the entries.
std::span<const TButtonDef> ToolBar1Buttons() { return kToolBar1; }
std::span<const TButtonDef> ToolBar2Buttons() { return kToolBar2; }
std::span<const TMenuDef> MainMenuItems() { return kMenu; }
std::span<const TActionDef> ActionListItems() { return kActions; }
std::span<const TPopupDef> AccessoryItems() { return kAccessories; }
std::span<const TPopupDef> SurfaceItems() { return kSurfaces; }

}  // namespace corvane
