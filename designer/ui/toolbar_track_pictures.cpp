// The button pictures that borrow from the circuit drawing: the same black
// track, green kerbed borders and red barriers the user sees on the circuit.

#include <algorithm>
#include <cmath>
#include <tuple>

#include "designer/pieces/track_colors.h"
#include "designer/ui/qt_canvas.h"
#include "designer/ui/toolbar_picture_parts.h"

namespace corvane::pictures {
namespace {

QRectF Box(QPointF c, double r) { return {c.x() - r, c.y() - r, 2 * r, 2 * r}; }

// Lane slots stay visible on the light surfaces too.
QColor SlotColour(const QColor& ground) {
  return ground.lightness() > 150 ? QColor(70, 70, 70) : Qt::white;
}

void ArcLine(QPainter& p, QPointF c, double r, double from, double span) {
  p.drawArc(Box(c, r), static_cast<int>(from * 16), static_cast<int>(span * 16));
}

// One quarter turn of track around the bottom left corner: borders and
// barriers on either side of it stay clear of each other.
const QPointF kCorner(2.5, 21.5);
constexpr double kInside = 8, kOutside = 14.5, kBorder = 3.5;

void Quarter(QPainter& p) { CurveTrack(p, kCorner, kInside, kOutside, 0, 90); }

// Half a circle made of three curves, as a curve run of the circuit is.
const QPointF kRunCentre(12, 21);
constexpr double kRunIn = 5, kRunOut = 10;

}  // namespace

QPainterPath Sector(QPointF c, double r1, double r2, double from, double span) {
  QPainterPath path;
  path.arcMoveTo(Box(c, r2), from);
  path.arcTo(Box(c, r2), from, span);
  path.arcTo(Box(c, r1), from + span, -span);
  path.closeSubpath();
  return path;
}

void CurveTrack(QPainter& p, QPointF c, double r1, double r2, double from, double span,
                const QColor& ground) {
  p.setPen(Qt::NoPen);
  p.setBrush(ground);
  p.drawPath(Sector(c, r1, r2, from, span));
  QPen slot(SlotColour(ground), 1, Qt::SolidLine, Qt::FlatCap);
  p.setPen(slot);
  p.setBrush(Qt::NoBrush);
  ArcLine(p, c, r1 + (r2 - r1) / 4, from, span);
  ArcLine(p, c, r1 + 3 * (r2 - r1) / 4, from, span);
}

void CurveBorder(QPainter& p, QPointF c, double trackSide, double away, double from,
                 double span) {
  p.setPen(Qt::NoPen);
  p.setBrush(ToQColor(kClGreen));
  p.drawPath(Sector(c, std::min(trackSide, away), std::max(trackSide, away), from, span));
  // The kerb: the half next to the track, white with red stripes.
  const double width = std::abs(away - trackSide) / 2;
  const double middle = trackSide + (away - trackSide) / 4;
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::FlatCap));
  ArcLine(p, c, middle, from, span);
  QPen stripes(ToQColor(kClRed), width, Qt::CustomDashLine, Qt::FlatCap);
  stripes.setDashPattern({1.4, 1.4});
  p.setPen(stripes);
  ArcLine(p, c, middle, from, span);
}

void TrackStrip(QPainter& p, const QRectF& r, int lanes, const QColor& ground) {
  p.fillRect(r, ground);
  const bool vertical = r.height() > r.width();
  p.setPen(QPen(SlotColour(ground), 1, Qt::SolidLine, Qt::FlatCap));
  for (int i = 0; i < lanes; ++i) {
    const double f = (i + 0.5) / lanes;
    if (vertical) {
      const double x = r.left() + f * r.width();
      p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    } else {
      const double y = r.top() + f * r.height();
      p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
  }
}

void StraightBorder(QPainter& p, double trackSide, double away) {
  const double top = std::min(trackSide, away), height = std::abs(away - trackSide);
  p.fillRect(QRectF(0, top, 24, height), ToQColor(kClGreen));
  const double y = trackSide + (away - trackSide) / 4;
  p.setPen(QPen(Qt::white, height / 2, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(0, y), QPointF(24, y));
  QPen stripes(ToQColor(kClRed), height / 2, Qt::CustomDashLine, Qt::FlatCap);
  stripes.setDashPattern({1.4, 1.4});
  p.setPen(stripes);
  p.drawLine(QPointF(0, y), QPointF(24, y));
}

void DeleteBadge(QPainter& p) {
  const QPointF c(18.5, 5.5);
  p.setPen(QPen(kDeleteRed, 1.5));
  p.setBrush(Qt::white);
  p.drawEllipse(c, 4.75, 4.75);
  Stroke(p, kDeleteRed, 2);
  p.drawLine(c + QPointF(-2.2, -2.2), c + QPointF(2.2, 2.2));
  p.drawLine(c + QPointF(-2.2, 2.2), c + QPointF(2.2, -2.2));
}

void InnerBorder(QPainter& p) {
  Quarter(p);
  CurveBorder(p, kCorner, kInside, kInside - kBorder, 0, 90);
}

void OuterBorder(QPainter& p) {
  Quarter(p);
  CurveBorder(p, kCorner, kOutside, kOutside + kBorder, 0, 90);
}

void Barriers(QPainter& p) {
  Quarter(p);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(ToQColor(kClOuterBarrierRed), 2.5, Qt::SolidLine, Qt::FlatCap));
  ArcLine(p, kCorner, kOutside + 4.5, 0, 90);
}

void DeleteInnerBorders(QPainter& p) { InnerBorder(p), DeleteBadge(p); }
void DeleteOuterBorders(QPainter& p) { OuterBorder(p), DeleteBadge(p); }
void DeleteBarriers(QPainter& p) { Barriers(p), DeleteBadge(p); }

void AutoBorders(QPainter& p) {
  CurveTrack(p, kRunCentre, kRunIn, kRunOut, 0, 180);
  CurveBorder(p, kRunCentre, kRunOut, kRunOut + 2.5, 0, 180);
  // Joints between the three curves: the border runs over all of them.
  for (double a : {60.0, 120.0}) {
    const QPointF dir(std::cos(a * M_PI / 180), -std::sin(a * M_PI / 180));
    p.setPen(QPen(Qt::white, 0.9));
    p.drawLine(kRunCentre + dir * kRunIn, kRunCentre + dir * kRunOut);
  }
  // A spark in the middle: done for the whole run at once.
  p.setPen(Qt::NoPen);
  p.setBrush(ToQColor(kClOrange));
  const QPointF s(12, 17.5);
  p.drawPolygon(QPolygonF({s + QPointF(0, -3.5), s + QPointF(1, -1), s + QPointF(3.5, 0),
                           s + QPointF(1, 1), s + QPointF(0, 3.5), s + QPointF(-1, 1),
                           s + QPointF(-3.5, 0), s + QPointF(-1, -1)}));
}

void DeleteAutoBorders(QPainter& p) { AutoBorders(p), DeleteBadge(p); }

void DeleteAllBorders(QPainter& p) {
  TrackStrip(p, QRectF(0, 12, 24, 6));
  StraightBorder(p, 12, 9);
  StraightBorder(p, 18, 21);
  DeleteBadge(p);
}

void SingleRacing(QPainter& p) {
  // A turn-back loop with one lane.
  QPainterPath loop(QPointF(6, 24));
  loop.lineTo(6, 11);
  loop.arcTo(Box(QPointF(12, 11), 6), 180, -180);
  loop.lineTo(18, 24);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kTrack, 6, Qt::SolidLine, Qt::FlatCap));
  p.drawPath(loop);
  p.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::FlatCap));
  p.drawPath(loop);
  // The one car on it.
  p.setPen(QPen(QColor(120, 0, 0), 0.8));
  p.setBrush(QColor(230, 40, 40));
  p.drawRoundedRect(QRectF(3.75, 14, 4.5, 7), 1.5, 1.5);
}

void Equilibrate(QPainter& p) {
  TrackStrip(p, QRectF(0, 6, 24, 12), 0);
  // The two lanes change sides, as on a changeover track.
  for (const auto& [colour, from, to] : {std::tuple(ToQColor(kClRed), 9.0, 15.0),
                                         std::tuple(QColor(80, 170, 255), 15.0, 9.0)}) {
    QPainterPath lane(QPointF(0, from));
    lane.lineTo(6, from);
    lane.cubicTo(12, from, 12, to, 18, to);
    lane.lineTo(24, to);
    p.setPen(QPen(colour, 1.75, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(lane);
  }
}

void Convert(QPainter& p) {
  TrackStrip(p, QRectF(1, 1, 5, 22), 2);
  TrackStrip(p, QRectF(15, 1, 8, 22), 4);
  Arrow(p, QPointF(10.5, 12), QPointF(7, 12), kAccent, 1.5);
  Arrow(p, QPointF(10.5, 12), QPointF(14, 12), kAccent, 1.5);
}

void ColourCode(QPainter& p) {
  TrackStrip(p, QRectF(0, 8, 24, 8), 0);
  p.setPen(QPen(Qt::white, 1));
  for (double x : {8.0, 16.0}) p.drawLine(QPointF(x, 8), QPointF(x, 16));
  const TColor dots[] = {ColorCodeOf(tkStandardStraight), ColorCodeOf(tkStandardCurve),
                         ColorCodeOf(tkInnerCurve)};
  for (int i = 0; i < 3; ++i) {
    p.setPen(QPen(Qt::white, 0.8));
    p.setBrush(ToQColor(dots[i]));
    p.drawEllipse(QPointF(4 + 8 * i, 12), 2.4, 2.4);
  }
}

void Fix(QPainter& p) {
  TrackStrip(p, QRectF(0, 14, 24, 7));
  // A pin stuck into the piece.
  Stroke(p, QColor(90, 90, 90), 1.6);
  p.drawLine(QPointF(14, 8), QPointF(9.5, 18));
  p.setPen(QPen(QColor(130, 0, 0), 1));
  p.setBrush(QColor(225, 40, 40));
  p.drawEllipse(QPointF(14.5, 6), 4.2, 4.2);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 200, 200));
  p.drawEllipse(QPointF(13.2, 4.7), 1.2, 1.2);
}

void Orientation(QPainter& p) {
  // The same curve turning left (grey) and right.
  const QPointF centre(27, 24);
  p.save();
  Mirror(p);
  CurveTrack(p, centre, 11, 16, 180, -55, QColor(160, 160, 160));
  p.restore();
  CurveTrack(p, centre, 11, 16, 180, -55);
  Arrow(p, QPointF(12, 4), QPointF(4, 4), kAccent, 1.75);
  Arrow(p, QPointF(12, 4), QPointF(20, 4), kAccent, 1.75);
}

void CloseCircuit(QPainter& p) {
  Circuit(p, QRectF(3, 5, 17, 14), 3.5);
  // The gap on the right is filled with a new, green piece.
  p.save();
  p.setCompositionMode(QPainter::CompositionMode_Clear);
  p.fillRect(QRectF(17, 9, 6, 6), Qt::transparent);
  p.restore();
  p.fillRect(QRectF(18.25, 9.5, 3.5, 5), ToQColor(kClGreen));
}

}  // namespace corvane::pictures
