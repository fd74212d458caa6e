/*
 * Builds the tool-button icons. A piece button's icon is drawn by the piece's own Draw method on a
 * transparent square. Other buttons use a desktop theme icon when the theme has one, and otherwise
 * a picture from DrawnButtonPicture. ImageListIcon gives the drop-down images of accessories and
 * surfaces, and every drawn icon is made at device pixel ratios 1 and 2 through IconForRatios.
 */
#include "designer/ui/toolbar_icons.h"

#include <QPainter>
#include <algorithm>
#include <limits>
#include <map>

#include "designer/circuit/accessory_icons.h"
#include "designer/circuit/circuit.h"
#include "designer/pieces/track.h"
#include "designer/ui/qt_canvas.h"
#include "designer/ui/toolbar_pictures.h"

namespace corvane {
namespace {

// Logical side of every button icon, in pixels.
constexpr int kIconSize = 24;

// Piece buttons show the piece itself.
const std::map<std::string, TTrackKind>& PieceButtons() {
  // Button name to the piece kind it draws; names found here never reach the theme lookup.
  static const std::map<std::string, TTrackKind> table = {
      {"ToolButton22", tkStartingStraight}, {"ToolButton24", tkStandardStraight},
      {"ToolButton25", tkHalfStraight},     {"ToolButton26", tkQuarterStraight},
      {"ToolButton27", tkChangeover},       {"ToolButton28", tkStartingChicane},
      {"ToolButton45", tkStraightChicane},  {"ToolButton29", tkInnerCurve},
      {"ToolButton30", tkStandardCurve},    {"ToolButton31", tkOuterCurve},
      {"ToolButton32", tkSuperOuterCurve},  {"ToolButton46", tkCurvedChicane},
      {"ToolButton34", tkAdaptationChicane},
  };
  return table;
}

// The desktop theme's icon, where it has one, keeps a themed desktop's look;
// the track commands have no theme icon and always show their drawn picture.
const std::map<std::string, const char*>& ThemeIcons() {
  // Names missing here, such as the border commands, go straight to the drawn pictures.
  static const std::map<std::string, const char*> table = {
      {"ToolButton9", "document-new"},
      {"ToolButton1", "document-open"},
      {"ToolButton2", "document-save"},
      {"ToolButton53", "document-print"},
      {"ToolButton56", "edit-copy"},
      {"ToolButton55", "accessories-text-editor"},
      {"ToolButton49", "preferences-system"},
      {"ToolButton47", "view-list-text"},
      {"ToolButton4", "measure"},
      {"ToolButton50", "package-x-generic"},
      {"ToolButton51", "view-statistics"},
      {"ToolButton6", "view-refresh"},
      {"ToolButton54", "format-justify-fill"},
      {"ToolButton58", "view-split-left-right"},
      {"ToolButton61", "chronometer"},
      {"ToolButton8", "zoom-out"},
      {"ToolButton10", "zoom-in"},
      {"ToolButton57", "zoom-fit-best"},
      {"ToolButton18", "view-grid"},
      {"ToolButton11", "object-rotate-left"},
      {"ToolButton12", "object-rotate-right"},
      {"ToolButton14", "go-down"},
      {"ToolButton15", "go-up"},
      {"ToolButton16", "go-previous"},
      {"ToolButton17", "go-next"},
      {"ToolButton43", "format-justify-center"},
      {"ToolButton5", "color-management"},
      {"ToolButton42", "image-x-generic"},
      {"ToolButton44", "edit-undo"},
      {"ToolButton20", "object-locked"},
      {"ToolButton19", "edit-delete"},
      {"ToolButton36", "object-flip-horizontal"},
  };
  return table;
}

// The piece drawn at `ratio` device pixels per button pixel.
QPixmap PiecePixmap(TTrackKind kind, bool innerBorder, bool outerBorder, int ratio) {
  // room leaves one button pixel free on every side: at ratio 2, size is 48 and room 44 device
  // pixels.
  const int size = kIconSize * ratio, room = size - 2 * ratio;
  // SCX dimensions are used when the kind exists in that system, otherwise NINCO ones.
  const TTrackSystem system = KindDimensions(kind, tsSCX).Exists ? tsSCX : tsNINCO;
  TCircuit circuit(0, 0);
  circuit.DetailLevel = 3;
  circuit.GridVisible = false;
  // Pointing up the button; a first pass finds the size, the second places it.
  const double heading = -std::numbers::pi / 2;
  TTrack probe = TTrack::Create(circuit, kind, 0, 0, heading, 1, system);
  double minX = std::numeric_limits<double>::max(), minY = minX, maxX = -minX, maxY = -minX;
  // The probe's points 1 to 18 give its extent, which fixes both the scale and the offset of the
  // piece actually drawn.
  for (long i = 1; i <= 18; ++i) {
    minX = std::min(minX, probe.Points[i].X);
    maxX = std::max(maxX, probe.Points[i].X);
    minY = std::min(minY, probe.Points[i].Y);
    maxY = std::max(maxY, probe.Points[i].Y);
  }
  // One scale for every piece, so a half straight looks half as long;
  // only a piece too big for the button is drawn smaller.
  const double common = KindDimensions(tkStandardStraight, system).LengthOrSweep / room;
  // Scale is world units per device pixel. It is the larger of the standard straight's length over
  // room and the piece's longer side over room, so the piece always fits. A piece half as long as
  // the standard straight keeps the common scale and fills half of room.
  circuit.Scale = std::max(common, std::max(maxX - minX, maxY - minY) / room);
  // Putting the middle of the probe's extent at size/2 times Scale centres the piece in the
  // button; the offset carries over because the second piece has the same heading.
  const double x = (size / 2.0) * circuit.Scale - (minX + maxX) / 2;
  const double y = (size / 2.0) * circuit.Scale - (minY + maxY) / 2;
  TTrack piece = TTrack::Create(circuit, kind, x, y, heading, 1, system);
  // The outline is computed again so that it includes the borders set on the lines below.
  if (innerBorder || outerBorder) {
    piece.InnerBorder = innerBorder;
    piece.OuterBorder = outerBorder;
    piece.ComputeOutline(circuit);
  }

  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    QtCanvas canvas(painter);
    piece.Draw(circuit, canvas, false);
  }
  QPixmap pixmap = QPixmap::fromImage(image);
  // The ratio lets a pixmap of 24 times ratio device pixels show at 24 logical pixels.
  pixmap.setDevicePixelRatio(ratio);
  return pixmap;
}

}  // namespace

QIcon PieceButtonIcon(TTrackKind kind, bool innerBorder, bool outerBorder) {
  return IconForRatios(
      [&](int ratio) { return PiecePixmap(kind, innerBorder, outerBorder, ratio); });
}

QIcon ButtonIcon(const std::string& name) {
  // Piece buttons come first. Then the theme icon is used, but only if the current theme provides
  // it. Last comes the drawn picture, which is empty for unknown names.
  if (const auto piece = PieceButtons().find(name); piece != PieceButtons().end())
    return PieceButtonIcon(piece->second);
  if (const auto theme = ThemeIcons().find(name);
      theme != ThemeIcons().end() && QIcon::hasThemeIcon(theme->second))
    return QIcon::fromTheme(theme->second);
  return DrawnButtonPicture(name);
}

QIcon ImageListIcon(int image) {
  // Image numbers map to accessory kinds 1 to 5 and to surfaces; any other number gives an empty
  // icon.
  static const std::map<int, int> accessory = {{65, 1}, {67, 2}, {66, 3}, {68, 4}, {74, 5}};
  static const std::map<int, TSurface> surface = {
      {70, sfAsphalt}, {72, sfSnow}, {69, sfEarth}, {71, sfWater}};
  if (const auto a = accessory.find(image); a != accessory.end()) {
    return IconForRatios([kind = a->second](int ratio) {
      // The accessory is drawn directly at the device size, so it stays sharp at ratio 2.
      QPixmap pixmap = QPixmap::fromImage(ToQImage(AccessoryIcon(kind, false, kIconSize * ratio)));
      pixmap.setDevicePixelRatio(ratio);
      return pixmap;
    });
  }
  if (const auto s = surface.find(image); s != surface.end()) return SurfacePicture(s->second);
  return {};
}

}  // namespace corvane
