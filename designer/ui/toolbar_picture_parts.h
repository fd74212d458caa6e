#pragma once
// Shared strokes of the drawn button pictures: every picture is drawn on a
// 24 x 24 logical square, so the same code serves every device pixel ratio.

#include <QColor>
#include <QPainter>
#include <QPainterPath>

namespace corvane::pictures {

using TDraw = void (*)(QPainter&);

inline const QColor kInk(40, 60, 110);
inline const QColor kAccent(30, 110, 210);
inline const QColor kDeleteRed(205, 30, 30);
inline const QColor kTrack(20, 20, 20);

void Stroke(QPainter& p, const QColor& color, double width);
void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& color, double width = 2);
// A small closed circuit seen from above.
void Circuit(QPainter& p, const QRectF& r, double width = 2.5);
// Annular sector; angles in degrees, counter-clockwise from 3 o'clock.
QPainterPath Sector(QPointF c, double r1, double r2, double from, double span);
// Curved track between radii r1 and r2 with its two lane slots.
void CurveTrack(QPainter& p, QPointF c, double r1, double r2, double from, double span,
                const QColor& ground = kTrack);
// Green border with the striped kerb on the side at radius `trackSide`.
void CurveBorder(QPainter& p, QPointF c, double trackSide, double away, double from, double span);
// Straight track filling `r`, running along its longer side, with `lanes` slots.
void TrackStrip(QPainter& p, const QRectF& r, int lanes = 2, const QColor& ground = kTrack);
// Border of a track running across the whole square, between two heights.
void StraightBorder(QPainter& p, double trackSide, double away);
// Red "remove" mark in the top right corner.
void DeleteBadge(QPainter& p);
// Mirrors what follows left to right (the clockwise twin of a picture).
void Mirror(QPainter& p);

// Pictures that show a piece of track (toolbar_track_pictures.cpp).
void InnerBorder(QPainter& p);
void OuterBorder(QPainter& p);
void Barriers(QPainter& p);
void DeleteInnerBorders(QPainter& p);
void DeleteOuterBorders(QPainter& p);
void DeleteBarriers(QPainter& p);
void AutoBorders(QPainter& p);
void DeleteAutoBorders(QPainter& p);
void DeleteAllBorders(QPainter& p);
void SingleRacing(QPainter& p);
void Equilibrate(QPainter& p);
void Convert(QPainter& p);
void ColourCode(QPainter& p);
void Fix(QPainter& p);
void Orientation(QPainter& p);
void CloseCircuit(QPainter& p);

}  // namespace corvane::pictures
