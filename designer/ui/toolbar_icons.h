#pragma once
// Pictures of the tool buttons: the piece buttons show the piece drawn by
// the piece drawing itself, the others an icon of the desktop theme with a
// drawn picture where the theme has none.

#include <QIcon>
#include <string>

#include "designer/pieces/track_kind.h"

namespace corvane {

// With a border the piece shows it as the stock dialog's border rows do.
QIcon PieceButtonIcon(TTrackKind kind, bool innerBorder = false, bool outerBorder = false);
// Any tool button by name; an empty icon for names without a picture.
QIcon ButtonIcon(const std::string& name);
// Images of the drop-down buttons: accessories 65..68 and 74, surfaces 69..72.
QIcon ImageListIcon(int image);

}  // namespace corvane
