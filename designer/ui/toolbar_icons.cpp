#include "designer/ui/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <limits>
#include <map>

#include "designer/circuit/accessory_icons.h"
#include "designer/circuit/circuit.h"
#include "designer/pieces/track.h"
#include "designer/ui/qt_canvas.h"

namespace corvane {
namespace {

constexpr int kIconSize = 24;

struct TButtonPicture {
  TTrackKind Piece;  // used when Theme is null
  const char* Theme;
  const char* Glyph;  // drawn when the theme has no such icon
};

const std::map<std::string, TButtonPicture>& Pictures() {
  static const std::map<std::string, TButtonPicture> table = {
      {"ToolButton9", {{}, "document-new", "N"}},
      {"ToolButton1", {{}, "document-open", "O"}},
      {"ToolButton2", {{}, "document-save", "S"}},
      {"ToolButton53", {{}, "document-print", "P"}},
      {"ToolButton56", {{}, "edit-copy", "C"}},
      {"ToolButton55", {{}, "accessories-text-editor", "✎"}},
      {"ToolButton49", {{}, "preferences-system", "⚙"}},
      {"ToolButton47", {{}, "view-list-text", "≡"}},
      {"ToolButton4", {{}, "measure", "↔"}},
      {"ToolButton50", {{}, "package-x-generic", "▦"}},
      {"ToolButton51", {{}, "view-statistics", "▤"}},
      {"ToolButton6", {{}, "view-refresh", "○"}},
      {"ToolButton54", {{}, "format-justify-fill", "="}},
      {"ToolButton58", {{}, "view-split-left-right", "⇔"}},
      {"ToolButton61", {{}, "chronometer", "⏱"}},
      {"ToolButton8", {{}, "zoom-out", "−"}},
      {"ToolButton10", {{}, "zoom-in", "+"}},
      {"ToolButton57", {{}, "zoom-fit-best", "⤢"}},
      {"ToolButton18", {{}, "view-grid", "#"}},
      {"ToolButton11", {{}, "object-rotate-left", "↺"}},
      {"ToolButton12", {{}, "object-rotate-right", "↻"}},
      {"ToolButton14", {{}, "go-down", "↓"}},
      {"ToolButton15", {{}, "go-up", "↑"}},
      {"ToolButton16", {{}, "go-previous", "←"}},
      {"ToolButton17", {{}, "go-next", "→"}},
      {"ToolButton43", {{}, "format-justify-center", "⊕"}},
      {"ToolButton5", {{}, "color-management", "◐"}},
      {"ToolButton42", {{}, "image-x-generic", "▣"}},
      {"ToolButton44", {{}, "edit-undo", "↶"}},
      {"ToolButton20", {{}, "object-locked", "⚓"}},
      {"ToolButton19", {{}, "edit-delete", "✕"}},
      {"ToolButton36", {{}, "object-flip-horizontal", "⇄"}},
      {"ToolButton38", {{}, nullptr, "▌"}},
      {"ToolButton39", {{}, nullptr, "▐"}},
      {"ToolButton62", {{}, nullptr, "⫴"}},
      {"ToolButton65", {{}, nullptr, "▌̸"}},
      {"ToolButton64", {{}, nullptr, "▐̸"}},
      {"ToolButton63", {{}, nullptr, "⫵"}},
      {"ToolButton52", {{}, nullptr, "A"}},
      {"ToolButton40", {{}, nullptr, "Ā"}},
      {"ToolButton60", {{}, nullptr, "Ø"}},
      {"ToolButton59", {{}, nullptr, "1"}},
      {"ToolButton22", {tkStartingStraight, nullptr, nullptr}},
      {"ToolButton24", {tkStandardStraight, nullptr, nullptr}},
      {"ToolButton25", {tkHalfStraight, nullptr, nullptr}},
      {"ToolButton26", {tkQuarterStraight, nullptr, nullptr}},
      {"ToolButton27", {tkChangeover, nullptr, nullptr}},
      {"ToolButton28", {tkStartingChicane, nullptr, nullptr}},
      {"ToolButton45", {tkStraightChicane, nullptr, nullptr}},
      {"ToolButton29", {tkInnerCurve, nullptr, nullptr}},
      {"ToolButton30", {tkStandardCurve, nullptr, nullptr}},
      {"ToolButton31", {tkOuterCurve, nullptr, nullptr}},
      {"ToolButton32", {tkSuperOuterCurve, nullptr, nullptr}},
      {"ToolButton46", {tkCurvedChicane, nullptr, nullptr}},
      {"ToolButton34", {tkAdaptationChicane, nullptr, nullptr}},
  };
  return table;
}

QIcon GlyphIcon(const char* glyph) {
  QImage image(kIconSize, kIconSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(40, 60, 110));
  QFont font("DejaVu Sans");
  font.setPixelSize(17);
  font.setBold(true);
  p.setFont(font);
  p.drawText(image.rect(), Qt::AlignCenter, QString::fromUtf8(glyph));
  return QIcon(QPixmap::fromImage(image));
}

}  // namespace

QIcon PieceButtonIcon(TTrackKind kind, bool innerBorder, bool outerBorder) {
  const TTrackSystem system = KindDimensions(kind, tsSCX).Exists ? tsSCX : tsNINCO;
  TCircuit circuit(0, 0);
  circuit.DetailLevel = 3;
  circuit.GridVisible = false;
  // Pointing up the button; a first pass finds the size, the second places it.
  const double heading = -std::numbers::pi / 2;
  TTrack probe = TTrack::Create(circuit, kind, 0, 0, heading, 1, system);
  double minX = std::numeric_limits<double>::max(), minY = minX, maxX = -minX, maxY = -minX;
  for (long i = 1; i <= 18; ++i) {
    minX = std::min(minX, probe.Points[i].X);
    maxX = std::max(maxX, probe.Points[i].X);
    minY = std::min(minY, probe.Points[i].Y);
    maxY = std::max(maxY, probe.Points[i].Y);
  }
  // One scale for every piece, so a half straight looks half as long;
  // only a piece too big for the button is drawn smaller.
  const double common = KindDimensions(tkStandardStraight, system).LengthOrSweep / (kIconSize - 2);
  circuit.Scale = std::max(common, std::max(maxX - minX, maxY - minY) / (kIconSize - 2));
  const double x = (kIconSize / 2.0) * circuit.Scale - (minX + maxX) / 2;
  const double y = (kIconSize / 2.0) * circuit.Scale - (minY + maxY) / 2;
  TTrack piece = TTrack::Create(circuit, kind, x, y, heading, 1, system);
  if (innerBorder || outerBorder) {
    piece.InnerBorder = innerBorder;
    piece.OuterBorder = outerBorder;
    piece.ComputeOutline(circuit);
  }

  QImage image(kIconSize, kIconSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    QtCanvas canvas(painter);
    piece.Draw(circuit, canvas, false);
  }
  return QIcon(QPixmap::fromImage(image));
}

QIcon ButtonIcon(const std::string& name) {
  const auto it = Pictures().find(name);
  if (it == Pictures().end()) return {};
  const TButtonPicture& pic = it->second;
  if (pic.Glyph == nullptr) return PieceButtonIcon(pic.Piece);
  if (pic.Theme != nullptr && QIcon::hasThemeIcon(pic.Theme)) return QIcon::fromTheme(pic.Theme);
  return GlyphIcon(pic.Glyph);
}

QIcon ImageListIcon(int image) {
  static const std::map<int, int> accessory = {{65, 1}, {67, 2}, {66, 3}, {68, 4}, {74, 5}};
  static const std::map<int, QColor> surface = {
      {70, QColor(90, 90, 90)}, {72, QColor(245, 245, 255)},
      {69, QColor(160, 110, 60)}, {71, QColor(60, 120, 220)}};
  if (const auto a = accessory.find(image); a != accessory.end())
    return QIcon(QPixmap::fromImage(ToQImage(AccessoryIcon(a->second, false, kIconSize))));
  if (const auto s = surface.find(image); s != surface.end()) {
    QImage picture(kIconSize, kIconSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setPen(Qt::black);
    p.setBrush(s->second);
    p.drawRect(3, 3, kIconSize - 7, kIconSize - 7);
    return QIcon(QPixmap::fromImage(picture));
  }
  return {};
}

}  // namespace corvane
