#pragma once
// Drawn pictures of the tool buttons, for desktops whose icon theme has no
// icon for a command (and for the track commands no theme knows).

#include <QIcon>
#include <QPixmap>
#include <functional>
#include <string>

#include "designer/pieces/track_kind.h"

namespace corvane {

// The picture of a non-piece button by name; an empty icon for other names.
QIcon DrawnButtonPicture(const std::string& name);
// The surface drop-down's picture: a short piece of track on that surface.
QIcon SurfacePicture(TSurface surface);
// One pixmap per device pixel ratio (1 and 2), so pictures stay sharp on
// dense screens; `make` gets the ratio and sets it on its pixmap.
QIcon IconForRatios(const std::function<QPixmap(int ratio)>& make);

}  // namespace corvane
