/*
 * Draws the tool-button pictures used where the desktop theme has no icon. Each picture is a
 * function that paints on a 24 x 24 logical square. Table maps button names to these functions,
 * DrawnButtonPicture looks a name up, and Render paints it into a pixmap at each ratio
 * IconForRatios asks for. The shared strokes and the private helpers build most pictures, and
 * SurfacePicture reuses TrackStrip with the ground colour of a surface.
 */
#include "designer/ui/toolbar_pictures.h"

#include <QPixmap>
#include <QPolygonF>
#include <cmath>
#include <map>

#include "designer/pieces/track_colors.h"
#include "designer/ui/qt_canvas.h"
#include "designer/ui/toolbar_picture_parts.h"

namespace corvane {
namespace pictures {

void Stroke(QPainter& p, const QColor& color, double width) {
  // Round caps and joins keep short strokes smooth at 24 pixels; clearing the brush stops an
  // earlier fill from leaking into outlines.
  p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
}

void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& color, double width) {
  // from and to must differ, since the direction is divided by their distance.
  const QPointF d = to - from;
  const double length = std::hypot(d.x(), d.y());
  const QPointF u = d / length, n(-u.y(), u.x());
  // Head length and half width grow with the line width: at width 2 the head is 5.5 long and
  // reaches 3.6 to each side.
  const double head = 2 * width + 1.5, half = 1.4 * width + 0.8;
  const QPointF base = to - u * head;
  Stroke(p, color, width);
  // The shaft ends half a unit inside the head, so its round cap hides under the triangle and
  // leaves no gap.
  p.drawLine(from, base + u * 0.5);
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawPolygon(QPolygonF({to, base + n * half, base - n * half}));
}

void Circuit(QPainter& p, const QRectF& r, double width) {
  Stroke(p, kTrack, width);
  // The corner radius is the shorter side over 2.5, e.g. 2.4 for an 8 x 6 circuit, so small
  // circuits still look round.
  const double round = std::min(r.width(), r.height()) / 2.5;
  p.drawRoundedRect(r, round, round);
}

void Mirror(QPainter& p) {
  // Maps x to 24 - x for everything drawn afterwards with this painter.
  p.translate(24, 0);
  p.scale(-1, 1);
}

namespace {

// A sheet of paper with a folded corner.
void Page(QPainter& p, const QRectF& r) {
  // The top right corner is cut back by fold units, and the cut is filled with a shaded triangle.
  const double fold = 4;
  p.setPen(QPen(kInk, 1));
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygonF({r.topLeft(), r.topRight() - QPointF(fold, 0),
                           r.topRight() + QPointF(0, fold), r.bottomRight(), r.bottomLeft()}));
  p.setBrush(QColor(205, 215, 235));
  p.drawPolygon(QPolygonF({r.topRight() - QPointF(fold, 0),
                           r.topRight() + QPointF(-fold, fold), r.topRight() + QPointF(0, fold)}));
}

void TextLines(QPainter& p, double x1, double x2, std::initializer_list<double> ys) {
  Stroke(p, QColor(120, 135, 170), 1);
  for (double y : ys) p.drawLine(QPointF(x1, y), QPointF(x2, y));
}

// A magnifying glass, with a plus or a minus.
void Magnifier(QPainter& p, bool plus) {
  // The handle is drawn first so the lens covers its inner end.
  Stroke(p, kInk, 3.5);
  p.drawLine(QPointF(15.5, 15.5), QPointF(21, 21));
  p.setPen(QPen(kInk, 2));
  p.setBrush(QColor(225, 238, 255));
  p.drawEllipse(QPointF(10, 10), 7, 7);
  Stroke(p, kInk, 2);
  p.drawLine(QPointF(6.5, 10), QPointF(13.5, 10));
  if (plus) p.drawLine(QPointF(10, 6.5), QPointF(10, 13.5));
}

// A round arrow around a small circuit, anticlockwise: it runs from the
// left round the bottom and ends at the top, heading left.
void RotateLeft(QPainter& p) {
  Circuit(p, QRectF(8, 9, 8, 6), 2);
  Stroke(p, kAccent, 2);
  // Arc angles are in sixteenths of a degree: starting at 200 degrees and sweeping 250
  // anticlockwise ends at 90, the top, where the arrow takes over heading left.
  p.drawArc(QRectF(3, 3.5, 18, 18), 200 * 16, 250 * 16);
  Arrow(p, QPointF(13, 3.5), QPointF(6.5, 3.5), kAccent, 2);
}

// A circuit pushed along by an arrow; the circuit stays upright for all four.
template <int Degrees>
void Move(QPainter& p) {
  // Angles follow Qt's downward y axis, so 90 points down and 270 up. For 90 the circuit sits at
  // (12, 5.5) and the arrow runs from (12, 12) to (12, 23).
  const double a = Degrees * M_PI / 180;
  const QPointF middle(12, 12), d(std::cos(a), std::sin(a));
  // The circuit sits behind the arrow's start, opposite the direction of travel.
  const QPointF ring = middle - d * 6.5;
  Circuit(p, QRectF(ring.x() - 5, ring.y() - 3.5, 10, 7), 2.5);
  Arrow(p, middle, middle + d * 11, kAccent, 3);
}

void New(QPainter& p) {
  Page(p, QRectF(4.5, 2.5, 14, 19));
  p.setPen(Qt::NoPen);
  p.setBrush(ToQColor(kClGreen));
  // The green badge with its white plus overlaps the lower right corner of the page.
  p.drawEllipse(QPointF(17.5, 17.5), 5, 5);
  Stroke(p, Qt::white, 2);
  p.drawLine(QPointF(17.5, 14.5), QPointF(17.5, 20.5));
  p.drawLine(QPointF(14.5, 17.5), QPointF(20.5, 17.5));
}

void Open(QPainter& p) {
  p.setPen(QPen(QColor(140, 95, 20), 1));
  p.setBrush(QColor(220, 170, 70));
  p.drawPolygon(QPolygonF({{2.5, 5.5}, {9, 5.5}, {11, 7.5}, {19.5, 7.5}, {19.5, 19.5}, {2.5, 19.5}}));
  p.setBrush(QColor(250, 210, 110));
  p.drawPolygon(QPolygonF({{5.5, 11.5}, {22.5, 11.5}, {19.5, 19.5}, {2.5, 19.5}}));
}

void Save(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(70, 105, 175));
  p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 2, 2);
  p.setBrush(QColor(200, 205, 215));
  p.drawRect(QRectF(7.5, 3.5, 9, 6));
  p.fillRect(QRectF(13, 4.5, 2, 4), kInk);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(6.5, 12.5, 11, 8));
  TextLines(p, 8.5, 15.5, {15, 18});
}

void Print(QPainter& p) {
  Page(p, QRectF(6.5, 2.5, 11, 8));
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(150, 160, 180));
  p.drawRoundedRect(QRectF(2.5, 8.5, 19, 9), 2, 2);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(6.5, 14.5, 11, 7));
  TextLines(p, 8.5, 15.5, {17, 19});
  p.setPen(Qt::NoPen);
  p.setBrush(ToQColor(kClGreen));
  p.drawEllipse(QPointF(18.5, 11), 1.2, 1.2);
}

void CopyPicture(QPainter& p) {
  Page(p, QRectF(2.5, 2.5, 12, 15));
  Page(p, QRectF(8.5, 6.5, 13, 16));
  Circuit(p, QRectF(11, 12, 8, 7), 2);
}

void Notes(QPainter& p) {
  p.setPen(QPen(QColor(150, 120, 20), 1));
  p.setBrush(QColor(255, 238, 150));
  p.drawRect(QRectF(3.5, 3.5, 14, 18));
  TextLines(p, 6, 15, {8, 11, 14, 17});
  // The pencil.
  p.save();
  // The pencil is drawn in its own rotated frame; save and restore keep the rotation from reaching
  // later drawing.
  p.translate(18, 12);
  p.rotate(35);
  p.setPen(QPen(kInk, 0.8));
  p.setBrush(QColor(240, 150, 40));
  p.drawRect(QRectF(-1.8, -9, 3.6, 13));
  p.setBrush(QColor(245, 215, 170));
  p.drawPolygon(QPolygonF({{-1.8, 4}, {1.8, 4}, {0, 8}}));
  p.restore();
}

void Options(QPainter& p) {
  QPolygonF gear;
  // Eight teeth, one every 45 degrees. Each adds four points, two at radius 7 (offset 0.38 rad)
  // and two at the tip, radius 10 (offset 0.2 rad), for a 32-point outline.
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4;
    for (const auto& [offset, r] : {std::pair(-0.38, 7.0), std::pair(-0.2, 10.0),
                                    std::pair(0.2, 10.0), std::pair(0.38, 7.0)})
      gear << QPointF(12 + r * std::cos(a + offset), 12 + r * std::sin(a + offset));
  }
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(150, 165, 195));
  p.drawPolygon(gear);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(12, 12), 3, 3);
}

void TrackList(QPainter& p) {
  Page(p, QRectF(3.5, 1.5, 17, 21));
  const TColor kinds[] = {ColorCodeOf(tkStandardStraight), ColorCodeOf(tkStandardCurve),
                          ColorCodeOf(tkOuterCurve)};
  // Three rows at heights 7.5, 12.5 and 17.5, each a black square with the piece's colour code in
  // its middle and a text line beside it.
  for (int i = 0; i < 3; ++i) {
    const double y = 7.5 + 5 * i;
    p.fillRect(QRectF(6, y - 2, 4, 4), kTrack);
    p.fillRect(QRectF(7, y - 1, 2, 2), ToQColor(kinds[i]));
    TextLines(p, 11.5, 17.5, {y});
  }
}

void Dimensions(QPainter& p) {
  Circuit(p, QRectF(7, 8.5, 14, 12), 2.5);
  // Two arrows leaving the same middle point make each double-headed measure line, one across the
  // top and one down the left.
  Arrow(p, QPointF(14, 3), QPointF(6, 3), kAccent, 1.25);
  Arrow(p, QPointF(14, 3), QPointF(22, 3), kAccent, 1.25);
  Arrow(p, QPointF(3, 14.5), QPointF(3, 7), kAccent, 1.25);
  Arrow(p, QPointF(3, 14.5), QPointF(3, 22), kAccent, 1.25);
}

// A cardboard box of track.
void Box(QPainter& p) {
  p.setPen(QPen(QColor(120, 80, 30), 1));
  p.setBrush(QColor(215, 165, 100));
  p.drawRect(QRectF(3.5, 10.5, 17, 11));
  p.setBrush(QColor(235, 195, 135));
  p.drawPolygon(QPolygonF({{3.5, 10.5}, {1.5, 6.5}, {10.5, 6.5}, {12, 10.5}}));
  p.drawPolygon(QPolygonF({{12, 10.5}, {13.5, 6.5}, {22.5, 6.5}, {20.5, 10.5}}));
}

void Stock(QPainter& p) {
  // The strip is drawn first so the box covers its lower end and the track seems to stick out of
  // it.
  TrackStrip(p, QRectF(8, 1, 6, 12));
  Box(p);
}

void StockControl(QPainter& p) {
  Box(p);
  Stroke(p, ToQColor(kClGreen), 3);
  // The tick runs down from (7, 15) to (11, 19), then up past the box to (19, 3).
  p.drawPolyline(QPolygonF({{7, 15}, {11, 19}, {19, 3}}));
}

void LapTimes(QPainter& p) {
  p.fillRect(QRectF(10, 1.5, 4, 3), kInk);
  Stroke(p, kInk, 2);
  p.drawLine(QPointF(18.5, 5.5), QPointF(20, 4));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(12, 13.5), 8, 8);
  Stroke(p, kInk, 1);
  // i of 0, 3, 6 and 9 gives the four quarter marks, 90 degrees apart.
  for (int i = 0; i < 12; i += 3) {
    const double a = i * M_PI / 6;
    p.drawLine(QPointF(12 + 5.5 * std::cos(a), 13.5 + 5.5 * std::sin(a)),
               QPointF(12 + 7 * std::cos(a), 13.5 + 7 * std::sin(a)));
  }
  Stroke(p, kDeleteRed, 1.75);
  p.drawLine(QPointF(12, 13.5), QPointF(15.5, 8.5));
}

void FitToWindow(QPainter& p) {
  Circuit(p, QRectF(5.5, 7, 13, 10), 2.5);
  Stroke(p, kAccent, 2);
  // Each tuple gives a corner and the inward direction along x and y; each bracket has two arms 5
  // units long.
  for (const auto& [x, y, dx, dy] : {std::tuple(2, 3, 1, 1), std::tuple(22, 3, -1, 1),
                                     std::tuple(2, 21, 1, -1), std::tuple(22, 21, -1, -1)})
    p.drawPolyline(QPolygonF({QPointF(x, y + 5 * dy), QPointF(x, y), QPointF(x + 5 * dx, y)}));
}

void Grid(QPainter& p) {
  Stroke(p, QColor(110, 125, 160), 1);
  for (double v : {3.5, 9.5, 14.5, 20.5}) {
    p.drawLine(QPointF(v, 3.5), QPointF(v, 20.5));
    p.drawLine(QPointF(3.5, v), QPointF(20.5, v));
  }
}

void RotateRight(QPainter& p) {
  // Mirroring before the anticlockwise picture gives its clockwise twin.
  Mirror(p);
  RotateLeft(p);
}

void Centre(QPainter& p) {
  Circuit(p, QRectF(8, 8.5, 8, 7), 2);
  // Four arrows point from the edges toward the circuit in the middle.
  Arrow(p, QPointF(0.5, 12), QPointF(6, 12), kAccent, 1.75);
  Arrow(p, QPointF(23.5, 12), QPointF(18, 12), kAccent, 1.75);
  Arrow(p, QPointF(12, 0.5), QPointF(12, 6.5), kAccent, 1.75);
  Arrow(p, QPointF(12, 23.5), QPointF(12, 17.5), kAccent, 1.75);
}

void Template(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(185, 220, 250));
  p.drawRect(QRectF(2.5, 4.5, 19, 15));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 210, 40));
  p.drawEllipse(QPointF(17, 8.5), 2, 2);
  p.setBrush(QColor(90, 170, 80));
  p.drawPolygon(QPolygonF({{3, 19}, {3, 15}, {9, 10}, {14, 15}, {17, 13}, {21, 16}, {21, 19}}));
  // The circuit being traced over the picture.
  QPen dashes(kTrack, 1.25, Qt::DashLine);
  p.setPen(dashes);
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(5.5, 7.5, 13, 9), 3.5, 3.5);
}

void Undo(QPainter& p) {
  QPainterPath back(QPointF(15, 18.5));
  // The arc starts at 6 o'clock of the circle and sweeps 180 degrees anticlockwise through its
  // right side to the top at (15.75, 7). The line then leads into the arrow pointing left.
  back.arcTo(QRectF(10, 7, 11.5, 11.5), -90, 180);
  back.lineTo(9, 7);
  Stroke(p, kInk, 2.5);
  p.drawPath(back);
  Arrow(p, QPointF(9, 7), QPointF(3, 7), kInk, 2.5);
}

void Delete(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(200, 208, 225));
  p.drawPolygon(QPolygonF({{5.5, 7.5}, {18.5, 7.5}, {17, 21.5}, {7, 21.5}}));
  Stroke(p, kInk, 1);
  for (double x : {9.5, 12.0, 14.5}) p.drawLine(QPointF(x, 10), QPointF(x, 19));
  Stroke(p, kInk, 2);
  p.drawLine(QPointF(4, 5), QPointF(20, 5));
  p.drawPolyline(QPolygonF({{9.5, 5}, {10, 2.5}, {14, 2.5}, {14.5, 5}}));
}

const std::map<std::string, TDraw>& Table() {
  // Lambdas without captures convert to TDraw function pointers, which is how the two magnifiers
  // get their minus or plus.
  static const std::map<std::string, TDraw> table = {
      {"ToolButton9", New},           {"ToolButton1", Open},
      {"ToolButton2", Save},          {"ToolButton53", Print},
      {"ToolButton56", CopyPicture},  {"ToolButton55", Notes},
      {"ToolButton49", Options},      {"ToolButton47", TrackList},
      {"ToolButton4", Dimensions},    {"ToolButton50", Stock},
      {"ToolButton51", StockControl}, {"ToolButton6", CloseCircuit},
      {"ToolButton54", Equilibrate},  {"ToolButton58", Convert},
      {"ToolButton61", LapTimes},     {"ToolButton8", [](QPainter& p) { Magnifier(p, false); }},
      {"ToolButton10", [](QPainter& p) { Magnifier(p, true); }},
      {"ToolButton57", FitToWindow},  {"ToolButton18", Grid},
      {"ToolButton11", RotateLeft},   {"ToolButton12", RotateRight},
      {"ToolButton14", Move<90>},     {"ToolButton15", Move<270>},
      {"ToolButton16", Move<180>},    {"ToolButton17", Move<0>},
      {"ToolButton43", Centre},       {"ToolButton5", ColourCode},
      {"ToolButton42", Template},     {"ToolButton44", Undo},
      {"ToolButton20", Fix},          {"ToolButton19", Delete},
      {"ToolButton36", Orientation},  {"ToolButton38", InnerBorder},
      {"ToolButton39", OuterBorder},  {"ToolButton62", Barriers},
      {"ToolButton65", DeleteInnerBorders}, {"ToolButton64", DeleteOuterBorders},
      {"ToolButton63", DeleteBarriers}, {"ToolButton52", AutoBorders},
      {"ToolButton40", DeleteAutoBorders}, {"ToolButton60", DeleteAllBorders},
      {"ToolButton59", SingleRacing},
  };
  return table;
}

}  // namespace
}  // namespace pictures

namespace {

constexpr int kSize = 24;

template <typename Draw>
QIcon Render(Draw draw) {
  // draw is taken by reference, which holds because IconForRatios calls make before it returns.
  return IconForRatios([&draw](int ratio) {
    QPixmap pixmap(kSize * ratio, kSize * ratio);
    // Setting the ratio before painting makes the painter work in 24 x 24 logical units at every
    // ratio.
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    // The painter is ended so that painting is finished before the pixmap is returned.
    p.end();
    return pixmap;
  });
}

}  // namespace

QIcon IconForRatios(const std::function<QPixmap(int ratio)>& make) {
  QIcon icon;
  // Pixmaps at ratios 1 and 2 let the icon pick the sharper one on high-density screens.
  for (int ratio : {1, 2}) icon.addPixmap(make(ratio));
  return icon;
}

QIcon DrawnButtonPicture(const std::string& name) {
  const auto& table = pictures::Table();
  const auto it = table.find(name);
  // Unknown names give an empty icon, which ButtonIcon passes on.
  if (it == table.end()) return {};
  return Render(it->second);
}

QIcon SurfacePicture(TSurface surface) {
  // The ground starts black, and SurfaceColor gives the surface's colour through it.
  TColor ground = kClBlack;
  SurfaceColor(surface, ground);
  return Render([colour = ToQColor(ground)](QPainter& p) {
    p.setPen(QPen(pictures::kInk, 1));
    p.setBrush(Qt::NoBrush);
    // The track runs the full height, with a thin frame drawn half a unit outside it.
    pictures::TrackStrip(p, QRectF(6, 1, 12, 22), 2, colour);
    p.drawRect(QRectF(5.5, 0.5, 13, 23));
  });
}

}  // namespace corvane
