// DrawShadow and Draw of TTrack: a walk over the outline that paints only
// through the Canvas, so screen, printer and tests share one drawing.

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/rounding.h"
#include "designer/circuit/circuit.h"
#include "designer/pieces/track.h"
#include "designer/pieces/track_colors.h"
#include "designer/platform/canvas.h"

namespace corvane {
namespace {

// Geometry stays in doubles through all interpolation, so each drawn point is rounded only once,
// in Round.
struct FPoint {  // pixels, not yet rounded
  double X = 0;
  double Y = 0;
};

FPoint operator+(FPoint a, FPoint b) { return {a.X + b.X, a.Y + b.Y}; }
FPoint operator-(FPoint a, FPoint b) { return {a.X - b.X, a.Y - b.Y}; }
FPoint operator*(FPoint a, double f) { return {a.X * f, a.Y * f}; }
FPoint Mid(FPoint a, FPoint b) { return {(a.X + b.X) / 2, (a.Y + b.Y) / 2}; }
FPoint Lerp(FPoint a, FPoint b, double t) { return a + (b - a) * t; }

// Each coordinate is rounded on its own through common::RoundHalfEvenInt to give a canvas point.
TPoint Round(FPoint p) {
  return {common::RoundHalfEvenInt(p.X), common::RoundHalfEvenInt(p.Y)};
}
FPoint ToF(TPoint p) { return {static_cast<double>(p.X), static_cast<double>(p.Y)}; }

// Indices are 1-based and kept in the given order. The order is the polygon's vertex order, so {1,
// 9, 17, 18} gives a four-corner wedge rather than a crossed shape.
std::vector<TPoint> Pick(const TScreenOutline& pts, std::initializer_list<int> idx) {
  std::vector<TPoint> out;
  for (int i : idx) out.push_back(pts[i]);
  return out;
}
std::vector<TPoint> All(const TScreenOutline& pts) { return {pts.begin(), pts.end()}; }
// Works on its own copy. The shadow passes (-o, o) to move the copy left and down.
std::vector<TPoint> Shifted(std::vector<TPoint> pts, int dx, int dy) {
  for (TPoint& p : pts) p = {p.X + dx, p.Y + dy};
  return pts;
}

// Linear membership test. Several callers pass raw kind numbers rather than the enum names.
bool IsKind(int kind, std::initializer_list<int> kinds) {
  for (int k : kinds) {
    if (k == kind) return true;
  }
  return false;
}

// The inner or outer side of a piece: border flags, polygon and barrier.
struct Side {
  // True for the outer side. CurveStripes and BorderJoints choose their radii and joint rules by
  // it.
  bool outer;
  bool full, halfStart, halfEnd, barrier;
  // Points into the track's own border polygon, so a Side is only valid while the track it came
  // from exists.
  const TScreenOutline* border;
  bool AnyBorder() const { return full || halfStart || halfEnd; }
};

// Everything one drawing call needs, with the geometry in pixels.
class PieceDrawing {
 public:
  // Converts world Points to pixel FPoints by dividing by Scale (mm per pixel). For example, X =
  // 1800 mm at Scale 2 gives 900 px. Only references are held, so each drawing call builds one as
  // a temporary.
  PieceDrawing(const TTrack& t, const TCircuit& c, Canvas& cv)
      : t_(t), c_(c), cv_(cv), scale_(c.Scale), pairs_(c.LanePairs),
        detail_(c.DetailLevel), ninco_(t.IsNinco(c.LanePairs)) {
    for (int i = 1; i <= 18; ++i) pts_[i] = {t.Points[i].X / scale_, t.Points[i].Y / scale_};
  }

  void Shadow(bool forPrinting);
  void Piece();

 private:
  // Pen widths and offsets are given in mm and converted through MmToPixels, so they follow the
  // zoom.
  int Px(double mm) const { return MmToPixels(mm, scale_); }
  // At fraction f across cross-section i (f = 0 on the Points[1..9] side).
  FPoint At(int i, double f) const { return Lerp(pts_[i], pts_[19 - i], f); }
  // Same point as At, rounded for direct canvas calls.
  TPoint AtR(int i, double f) const { return Round(At(i, f)); }
  void Line(FPoint a, FPoint b) { cv_.Line(Round(a), Round(b)); }
  // Rounds each point separately, then draws them as one canvas polyline.
  void Polyline(std::initializer_list<FPoint> pts) {
    std::vector<TPoint> out;
    for (FPoint p : pts) out.push_back(Round(p));
    cv_.Polyline(out);
  }
  void Polygon(std::initializer_list<FPoint> pts) {
    std::vector<TPoint> out;
    for (FPoint p : pts) out.push_back(Round(p));
    cv_.Polygon(out);
  }
  // Polyline through cross-sections 1..9 at fraction f.
  void Across(double f) {
    std::vector<TPoint> out;
    // Nine samples per line, so on curves the line follows the arc instead of cutting across it.
    for (int i = 1; i <= 9; ++i) out.push_back(AtR(i, f));
    cv_.Polyline(out);
  }
  void Pen(TColor color, int width) {
    cv_.SetPenColor(color);
    cv_.SetPenWidth(width);
    // Resetting the style to solid here clears any dash left by an earlier step.
    cv_.SetPenStyle(psSolid);
  }
  void SurfaceOverride() {
    TColor ground;
    // Only above detail 2, and never on a selected piece. The fill the caller just set is replaced
    // by the ground colour for earth, snow or water. Asphalt keeps the caller's fill, which is why
    // Border and Body call this after setting their own fill.
    if (detail_ > 2 && !t_.Selected && SurfaceColor(t_.Surface, ground)) cv_.SetFillColor(ground);
  }
  // Only kinds 3 to 6 and 12, per IsCurveKind. For other kinds the barrier is drawn as one
  // straight segment.
  bool FullCurve() const { return IsCurveKind(t_.Kind); }
  // Built fresh on each call from the track's flags. It holds only a pointer to the border
  // polygon.
  Side InnerSide() const {
    return {false, t_.InnerBorder, t_.InnerHalfBorderStart, t_.InnerHalfBorderEnd,
            t_.InnerBarrier, &t_.InnerBorderPoints};
  }
  Side OuterSide() const {
    return {true, t_.OuterBorder, t_.OuterHalfBorderStart, t_.OuterHalfBorderEnd,
            t_.OuterBarrier, &t_.OuterBorderPoints};
  }
  // The barrier line 20 mm outside one side, as 9 points.
  std::vector<TPoint> BarrierPoints(bool outer) const;
  // For a full curve, a polyline through all nine points; otherwise a single line from
  // cross-section 1 to 9 (pts[0] to pts[8]).
  void BarrierLine(const std::vector<TPoint>& pts);
  // Centre of a full-width curve, in pixels.
  FPoint CurveCentre() const;
  FPoint Radial(double sweep, double radiusMm) const;

  void Barrier(bool outer);
  void Border(const Side& s);
  void Kerbs(const Side& s, const std::vector<TPoint>& wedge);
  void StraightStripes(const Side& s);
  void CurveStripes(const Side& s);
  void BorderJoints(const Side& s);
  void Body();
  void Dividers();
  void LevelOneSymbols();
  void StartLine();
  void Islands();
  void Island(bool mirrored, int k);
  void CurvedChicaneBands(bool mirrored);
  void EndLines();
  void Slots();
  void CurveJoint();
  void ColorCode();
  void Dot(FPoint centre, TColor color);

  const TTrack& t_;
  const TCircuit& c_;
  Canvas& cv_;
  double scale_;
  int pairs_;
  int detail_;
  bool ninco_;
  common::OneBasedArray<FPoint, 18> pts_;
};

// --- shadow -----------------------------------------------------------------

void PieceDrawing::Shadow(bool forPrinting) {
  // The shadow is the same outline moved 15 mm left and 15 mm down, in pixels.
  const int o = Px(15);
  // Only the low 24 bits are compared. A white background, the template view or printing uses the
  // fixed grey. Otherwise each channel of the background is lowered by 80, for example (100, 150,
  // 60) becomes (20, 70, 0).
  const bool white = (c_.BackgroundColor & 0xFFFFFF) == kClWhite;
  const TColor color =
      white || c_.ShowTemplate || forPrinting ? kClShadowGrey : Darker(c_.BackgroundColor, 80);
  Pen(color, 1);
  cv_.SetFillColor(color);
  cv_.Polygon(Shifted(All(t_.ScreenPoints), -o, o));
  // Only the outer barrier casts a shadow, drawn 2 px wide in the colour already set.
  if (t_.OuterBarrier) {
    cv_.SetPenWidth(2);
    std::vector<TPoint> line = Shifted(BarrierPoints(true), -o, o);
    BarrierLine(line);
  }
  // A full border, or any NINCO half border, shadows its whole polygon. An SCX half border shadows
  // only its four-point wedge, with halfStart taking priority over halfEnd, matching what Border
  // draws.
  for (const Side& s : {InnerSide(), OuterSide()}) {
    if (s.full || (ninco_ && (s.halfStart || s.halfEnd))) {
      cv_.Polygon(Shifted(All(*s.border), -o, o));
    }
    if (!ninco_ && s.halfStart) {
      cv_.Polygon(Shifted(Pick(*s.border, {1, 9, 17, 18}), -o, o));
    } else if (!ninco_ && s.halfEnd) {
      cv_.Polygon(Shifted(Pick(*s.border, {9, 1, 11, 10}), -o, o));
    }
  }
}

// --- barriers ---------------------------------------------------------------

std::vector<TPoint> PieceDrawing::BarrierPoints(bool outer) const {
  // The outer side is Points[1..9] for a right-hand piece.
  const bool leftSide = outer == (t_.Orientation == 0);
  std::vector<TPoint> out;
  for (int i = 1; i <= 9; ++i) {
    FPoint near = leftSide ? pts_[i] : pts_[19 - i];
    FPoint far = leftSide ? pts_[19 - i] : pts_[i];
    // The factor -20 / Width moves the point away from the far side. Because near to far spans
    // Width mm, this lands 20 mm outside the near edge whatever the scale. For example, Width 180
    // gives -0.111.
    out.push_back(Round(near + (far - near) * (-20 / t_.Width)));
  }
  return out;
}

void PieceDrawing::BarrierLine(const std::vector<TPoint>& pts) {
  if (FullCurve()) {
    cv_.Polyline(pts);
  } else {
    cv_.Line(pts[0], pts[8]);
  }
}

void PieceDrawing::Barrier(bool outer) {
  TColor color = kClBlack;
  // Colour priority: selection blue, then the red shades above detail 2, otherwise black. Only the
  // outer barrier above detail 2 is thick (7 mm); every other barrier is 1 px.
  if (t_.Selected) {
    color = kClSelectionBlue;
  } else if (detail_ > 2) {
    color = outer ? kClOuterBarrierRed : kClInnerBarrierRed;
  }
  Pen(color, outer && detail_ > 2 ? Px(7) : 1);
  BarrierLine(BarrierPoints(outer));
}

// --- borders and kerbs ------------------------------------------------------

void PieceDrawing::Border(const Side& s) {
  Pen(kClBlack, 1);
  // Fill priority: selection blue, then green for SCX above detail 2, otherwise no fill.
  // Unselected NINCO borders therefore stay hollow unless a ground surface overrides the fill.
  if (t_.Selected) {
    cv_.SetFillColor(kClSelectionBlue);
  } else if (!ninco_ && detail_ > 2) {
    cv_.SetFillColor(kClGreen);
  } else {
    cv_.SetFillNone();
  }
  SurfaceOverride();
  const TScreenOutline& b = *s.border;
  std::vector<TPoint> wedge;
  // SCX half borders are drawn as the same four-point wedge the shadow uses, with halfStart taking
  // priority. NINCO half borders fall through to the full polygon.
  if (!ninco_ && s.halfStart) {
    wedge = Pick(b, {1, 9, 17, 18});
  } else if (!ninco_ && s.halfEnd) {
    wedge = Pick(b, {9, 1, 11, 10});
  }
  cv_.Polygon(wedge.empty() ? All(b) : wedge);

  // Kerb markings appear only at the highest detail level, on asphalt, and not on the starting,
  // straight or curved chicane.
  if (detail_ == 5 && t_.Surface == sfAsphalt &&
      !IsKind(t_.Kind, {tkStartingChicane, tkStraightChicane, tkCurvedChicane})) {
    Kerbs(s, wedge);
  }
  // Joint lines are drawn at every detail level, after the fill, so they stay visible.
  BorderJoints(s);
}

void PieceDrawing::Kerbs(const Side& s, const std::vector<TPoint>& wedge) {
  const TScreenOutline& b = *s.border;
  // SCX only: a white area is painted first, then the fill goes back to green so later fills are
  // not affected.
  if (!ninco_) {
    // SCX kerbs: the half of the border next to the track is white.
    cv_.SetFillColor(kClWhite);
    if (!wedge.empty()) {
      // Inside the wedge (v1..v4), the white area is a smaller quadrilateral at the v1 corner,
      // made of v1, the midpoint of v1-v2, the midpoint between that point and v3, and the
      // midpoint of v1-v4.
      FPoint v1 = ToF(wedge[0]), v2 = ToF(wedge[1]), v3 = ToF(wedge[2]), v4 = ToF(wedge[3]);
      Polygon({v1, Mid(v1, v2), Mid(Mid(v1, v2), v3), Mid(v1, v4)});
    } else if (s.full) {
      std::vector<TPoint> half;
      // Runs out along border points 1..9, then back through the midpoints of each cross-section.
      // The result is the half strip on the 1..9 side.
      for (int i = 1; i <= 9; ++i) half.push_back(b[i]);
      for (int i = 9; i >= 1; --i) half.push_back(Round(Mid(ToF(b[i]), ToF(b[19 - i]))));
      cv_.Polygon(half);
    }
    cv_.SetFillColor(kClGreen);
  }
  // Red stripes only on the straights, the changeover and the catalogue curves. Other kinds keep
  // the plain border.
  Pen(kClRed, 1);
  if (IsKind(t_.Kind, {tkStandardStraight, tkHalfStraight, tkQuarterStraight, tkChangeover})) {
    StraightStripes(s);
  } else if (IsKind(t_.Kind, {tkStandardCurve, tkInnerCurve, tkOuterCurve, tkSuperOuterCurve})) {
    CurveStripes(s);
  }
}

void PieceDrawing::StraightStripes(const Side& s) {
  const TScreenOutline& b = *s.border;
  // 16 stripe slots per 400 mm, so 400 mm gives n = 16 and 200 mm gives n = 8. A half border
  // halves n with integer division, and lines fall only at interior positions i / n.
  int n = common::RoundHalfEvenInt(16 * t_.LengthOrSweep / 400);
  if (s.halfStart || s.halfEnd) n /= 2;
  for (int i = 1; i <= n - 1; ++i) {
    // An SCX half border keeps only stripes near its own end. halfStart keeps i = 1 and 2; halfEnd
    // keeps i >= n - 2. For a 400 mm piece (n = 8) that means i = 6 and 7.
    if (!ninco_ && s.halfStart && i > 2) continue;
    if (!ninco_ && s.halfEnd && i < n - 2) continue;
    // Both edges are interpolated at the same fraction, so each stripe runs straight across the
    // border. One end is then pulled to the border's midline.
    FPoint a = Lerp(ToF(b[1]), ToF(b[9]), static_cast<double>(i) / n);
    FPoint z = Lerp(ToF(b[18]), ToF(b[10]), static_cast<double>(i) / n);
    // NINCO paints the half away from the track, SCX the half next to it.
    if (ninco_) {
      a = Mid(a, z);
    } else {
      z = Mid(a, z);
    }
    Line(a, z);
  }
}

FPoint PieceDrawing::CurveCentre() const {
  const double r = t_.Radius, w = t_.Width;
  FPoint a = pts_[1], d = pts_[18];
  // Points[1] to Points[18] spans Width mm across the start edge. Stepping (r + w) / w of that
  // span from the outer corner reaches r beyond the inner corner, which is the centre. For
  // example, r = 212 and w = 180 gives a factor of about 2.18. A mirrored piece starts from the
  // other corner.
  return t_.Orientation == 0 ? a + (d - a) * ((r + w) / w) : d + (a - d) * ((r + w) / w);
}

// Point at radius `radiusMm` about the centre, `sweep` into the curve.
FPoint PieceDrawing::Radial(double sweep, double radiusMm) const {
  FPoint m = CurveCentre();
  FPoint start = pts_[1] - m;
  // The start corner's angle about the centre. Sweep is added for a right-hand piece (clockwise
  // with y down) and subtracted when mirrored. The radius is converted to pixels.
  const double a0 = std::atan2(start.Y, start.X);
  const double a = a0 + (t_.Orientation == 0 ? sweep : -sweep);
  const double r = radiusMm / scale_;
  return {m.X + std::cos(a) * r, m.Y + std::sin(a) * r};
}

void PieceDrawing::CurveStripes(const Side& s) {
  double from, to;  // radii of the stripe, mm
  int n;
  const double sweep = t_.LengthOrSweep;
  if (!s.outer) {
    // Inner side: the ring between the track's inner edge (Radius) and Radius - BorderWidth, with
    // at least 2 slots. NINCO stripes the half away from the track, SCX the half next to it. For
    // example, Radius 212, BorderWidth 40 and a 0.785 rad sweep give n = round(5.40) = 5, so 4
    // lines.
    const double r1 = t_.Radius, r2 = t_.Radius - t_.BorderWidth;
    n = std::max(2, common::RoundHalfEvenInt(0.04 * r2 * sweep));
    from = ninco_ ? (r1 + r2) / 2 : r1;
    to = ninco_ ? r2 : (r1 + r2) / 2;
  } else {
    // Outer side: the border width comes from the system, not from BorderWidth. r1 is the border's
    // outer edge and r2 lies 0.2 b inside the track edge, with no minimum on n. For example,
    // NINCO, Radius 241.5, Width 180 and 0.785 rad give r1 = 471.5, r2 = 411.5 and n = 15, with
    // stripes from 471.5 to 441.5.
    const double b = ninco_ ? 50 : 40;
    const double r1 = t_.Radius + t_.Width + b, r2 = r1 - 1.2 * b;
    n = common::RoundHalfEvenInt(0.04 * r1 * sweep);
    from = ninco_ ? r1 : (r1 + r2) / 2;
    to = ninco_ ? (r1 + r2) / 2 : r2;
  }
  // Lines are only at interior angles, so none sits on the start or end edge.
  for (int k = 1; k <= n - 1; ++k) {
    const double at = sweep * k / n;
    Line(Radial(at, from), Radial(at, to));
  }
}

void PieceDrawing::BorderJoints(const Side& s) {
  const TScreenOutline& b = *s.border;
  Pen(kClBlack, 1);
  const int kind = t_.Kind;
  // The inner side gets one mid-length joint line (cross-section 5 to 14), and only for full
  // borders on these four straight kinds.
  if (!s.outer) {
    if (s.full && IsKind(kind, {tkStandardStraight, tkChangeover, tkStartingChicane,
                                tkStraightChicane})) {
      cv_.Line(b[5], b[14]);
    }
    return;
  }
  const bool anyHalf = s.halfStart || s.halfEnd;
  // Outer side: joints by raw kind list, for any 4-pair circuit, or for a full-bordered outer
  // curve on 2 pairs. The except cases suppress it, and half borders never get the mid joint.
  const bool joint = IsKind(kind, {0, 3, 6, 7, 9, 10, 11}) || pairs_ == 4 ||
                     (kind == tkOuterCurve && pairs_ == 2 && s.full);
  const bool except = (kind == tkStandardCurve && !ninco_ && pairs_ == 1) ||
                      (kind == tkInnerCurve && pairs_ == 2);
  if (!anyHalf && joint && !except) cv_.Line(b[5], b[14]);
  // Extra joints at cross-sections 3 and 7 for a 3-pair standard curve, or any full border on 4
  // pairs.
  if ((kind == tkStandardCurve && pairs_ == 3) || (pairs_ == 4 && s.full)) {
    cv_.Line(b[3], b[16]);
    cv_.Line(b[7], b[12]);
  }
}

// --- body and markings ------------------------------------------------------

void PieceDrawing::Body() {
  // Detail 1 draws 1 px, detail 2 draws 10 mm, and higher levels draw 5 mm.
  const int width = detail_ == 1 ? 1 : detail_ == 2 ? Px(10) : Px(5);
  if (t_.Selected) {
    Pen(kClSelectionBlue, width);
    cv_.SetFillColor(kClSelectionBlue);
  } else if (detail_ <= 2) {
    Pen(kClBlack, width);
    cv_.SetFillNone();
  } else {
    // NINCO track is black, SCX dark grey; the adaptation chicane is black.
    const double perNinco = t_.Width / kNincoWidth;
    const bool black = perNinco == std::floor(perNinco) || t_.Kind == tkAdaptationChicane;
    const TColor color = black ? kClBlack : kClDarkGrey;
    Pen(color, width);
    cv_.SetFillColor(color);
  }
  SurfaceOverride();
  // Raw kinds 0, 1, 2, 7 and 11 are filled as a four-corner quadrilateral from the piece corners.
  // Every other kind uses the full 18-point outline so curves stay curved.
  if (IsKind(t_.Kind, {0, 1, 2, 7, 11})) {
    cv_.Polygon(Pick(t_.ScreenPoints, {1, 9, 10, 18}));
  } else {
    cv_.Polygon(All(t_.ScreenPoints));
  }
}

void PieceDrawing::Dividers() {
  cv_.SetPenColor(detail_ > 2 ? kClWhite : kClBlack);
  // One divider between each pair of lane pairs, at k / pairs; 3 pairs give 1/3 and 2/3. Kinds 3
  // to 6 and 8 follow all nine cross-sections; the rest are a single straight line.
  for (int k = 1; k < pairs_; ++k) {
    const double f = static_cast<double>(k) / pairs_;
    if (IsKind(t_.Kind, {3, 4, 5, 6, 8})) {
      Across(f);
    } else {
      Line(At(1, f), At(9, f));
    }
  }
}

void PieceDrawing::LevelOneSymbols() {
  // Each pair occupies the band [lo, hi] with centre mid. The changeover draws an X across its
  // band, the straight chicane a centre line, and the starting chicane a V from the start edge
  // (end edge when mirrored) to the opposite edge's centre.
  for (int k = 1; k <= pairs_; ++k) {
    const double lo = static_cast<double>(k - 1) / pairs_, hi = static_cast<double>(k) / pairs_;
    const double mid = (2.0 * k - 1) / (2.0 * pairs_);
    switch (t_.Kind) {
      case tkChangeover:
        Line(At(1, lo), At(9, hi));
        Line(At(9, lo), At(1, hi));
        break;
      case tkStraightChicane:
        Line(At(1, mid), At(9, mid));
        break;
      case tkStartingChicane: {
        const int from = t_.Orientation == 0 ? 1 : 9, to = 10 - from;
        Polyline({At(from, lo), At(to, mid), At(from, hi)});
        break;
      }
      default:
        break;
    }
  }
  // Drawn once across the whole piece, not once per pair.
  if (t_.Kind == tkCurvedChicane) Across(0.5);
}

void PieceDrawing::StartLine() {
  // Draws a dashed line across the piece halfway along its length. Afterwards the style goes back
  // to solid and the saved width is restored; the colour is not restored.
  const TPen before = cv_.Pen();
  Pen(ninco_ ? kClWhite : kClYellow, 1);
  cv_.SetPenStyle(psDash);
  Line(Mid(pts_[1], pts_[9]), Mid(pts_[18], pts_[10]));
  cv_.SetPenStyle(psSolid);
  cv_.SetPenWidth(before.Width);
}

void PieceDrawing::Islands() {
  // The curved chicane gets a band on each side. The starting chicane, straight chicane and
  // changeover get one island per pair from each side; other kinds get none.
  if (t_.Kind == tkCurvedChicane) {
    CurvedChicaneBands(false);
    CurvedChicaneBands(true);
    return;
  }
  if (!IsKind(t_.Kind, {tkStartingChicane, tkStraightChicane, tkChangeover})) return;
  for (int k = 1; k <= pairs_; ++k) {
    Island(false, k);
    Island(true, k);
  }
}

// One island of pair k, measured from the Points[1..9] side or, mirrored,
// from the other side.
void PieceDrawing::Island(bool mirrored, int k) {
  // u is the start of pair k's band and v lies a quarter of a pair further in. For example, 2
  // pairs and k = 2 give u = 0.5 and v = 0.625. Mirroring measures both from the opposite side.
  auto at = [&](int i, double f) { return At(i, mirrored ? 1 - f : f); };
  const double u = static_cast<double>(k - 1) / pairs_, v = (k - 0.75) / pairs_;
  const bool five = detail_ == 5;
  Pen(kClDarkGrey, 1);
  switch (t_.Kind) {
    case tkStartingChicane: {
      cv_.SetPenColor(kClGrey);
      cv_.SetFillColor(five ? kClWhite : kClGreen);
      const int from = t_.Orientation == 0 ? 1 : 9, to = 10 - from;
      // A triangle with one edge along u over the whole length and its point at v on the far end.
      // At detail 5 it is white with 13 red hatch lines at 1/14 steps, then a green triangle near
      // v2.
      const FPoint v1 = at(from, u), v2 = at(to, u), v3 = at(to, v);
      Polygon({v1, v2, v3});
      if (!five) break;
      cv_.SetPenColor(kClRed);
      for (int i = 1; i <= 13; ++i) Line(Lerp(v1, v2, i / 14.0), Lerp(v1, v3, i / 14.0));
      Pen(kClDarkGrey, 1);
      cv_.SetFillColor(kClGreen);
      Polygon({Lerp(v1, v2, 0.3), v2, Mid(v2, v3)});
      break;
    }
    case tkStraightChicane: {
      cv_.SetFillColor(five ? kClWhite : kClGreen);
      // A rectangle between u and v along the whole length. At detail 5 it gets red hatching, then
      // green over the half from u to their midpoint m.
      Polygon({at(1, u), at(9, u), at(9, v), at(1, v)});
      if (!five) break;
      cv_.SetPenColor(kClRed);
      for (int i = 1; i <= 13; ++i) {
        Line(Lerp(at(1, u), at(9, u), i / 14.0), Lerp(at(1, v), at(9, v), i / 14.0));
      }
      cv_.SetPenColor(kClDarkGrey);
      cv_.SetFillColor(kClGreen);
      const double m = (u + v) / 2;
      Polygon({at(1, u), at(9, u), at(9, m), at(1, m)});
      break;
    }
    case tkChangeover: {
      cv_.SetPenColor(ninco_ ? kClBlack : kClDarkGrey);
      cv_.SetFillColor(!ninco_ && detail_ == 4 ? kClGreen : kClWhite);
      // The base runs along u between cross-sections 2 and 8, and the apex is at cross-section 5
      // at v. NINCO hatches 4 lines per side plus a chevron through the tip; SCX hatches 5 per
      // side and covers the base with a green triangle.
      const FPoint a = at(2, u), b = at(8, u), c = at(5, v);
      Polygon({a, b, c});
      if (!five) break;
      cv_.SetPenColor(kClRed);
      const FPoint tip = Mid(Mid(a, b), c);
      if (ninco_) {
        for (int i = 1; i <= 4; ++i) {
          Line(Lerp(a, b, i / 11.0), Lerp(a, c, 1.25 * i / 5));
          Line(Lerp(b, a, i / 11.0), Lerp(b, c, 1.25 * i / 5));
        }
        Polyline({Lerp(a, b, 5 / 11.0), tip, Lerp(b, a, 5 / 11.0)});
      } else {
        for (int i = 1; i <= 5; ++i) {
          Line(Lerp(a, b, i / 11.0), Lerp(a, c, i / 5.5));
          Line(Lerp(b, a, i / 11.0), Lerp(b, c, i / 5.5));
        }
        cv_.SetPenColor(kClDarkGrey);
        cv_.SetFillColor(kClGreen);
        Polygon({Lerp(a, b, 0.2), Lerp(b, a, 0.2), tip});
      }
      break;
    }
    default:
      break;
  }
}

void PieceDrawing::CurvedChicaneBands(bool mirrored) {
  auto band = [&](double f) {
    std::vector<TPoint> out;
    // Each band runs from the side edge (fraction 0, or 1 when mirrored) back along fraction f,
    // over all nine cross-sections.
    for (int i = 1; i <= 9; ++i) out.push_back(AtR(i, mirrored ? 1 : 0));
    for (int i = 9; i >= 1; --i) out.push_back(AtR(i, mirrored ? 1 - f : f));
    cv_.Polygon(out);
  };
  Pen(kClDarkGrey, 1);
  // A quarter-width band. At detail 5 it is white with a red tick at each cross-section, then an
  // eighth-width green band on top.
  cv_.SetFillColor(detail_ == 5 ? kClWhite : kClGreen);
  band(0.25);
  if (detail_ != 5) return;
  cv_.SetPenColor(kClRed);
  for (int i = 1; i <= 9; ++i) {
    Line(At(i, mirrored ? 1 : 0), At(i, mirrored ? 0.75 : 0.25));
  }
  cv_.SetPenColor(kClDarkGrey);
  cv_.SetFillColor(kClGreen);
  band(0.125);
}

void PieceDrawing::EndLines() {
  // White 5 mm lines over the start edge (1-18) and the end edge (9-10).
  Pen(kClWhite, Px(5));
  cv_.Line(t_.ScreenPoints[1], t_.ScreenPoints[18]);
  cv_.Line(t_.ScreenPoints[9], t_.ScreenPoints[10]);
}

void PieceDrawing::Slots() {
  if (t_.Selected || detail_ > 2) {
    Pen(kClWhite, Px(10));
  } else {
    Pen(kClBlack, Px(5));
  }
  // Two slots per pair. lane(j) is the centre of the j-th of n equal strips, so n = 4 gives 0.125,
  // 0.375, 0.625 and 0.875.
  const int n = 2 * pairs_;
  auto lane = [n](int j) { return (2.0 * j - 1) / (2.0 * n); };
  // Runs straight to cross-section 2, crosses over between 2 and 8, then runs straight from 8 to
  // the end edge.
  auto through = [this](double f1, double f2) {  // a slot moving across between 2 and 8
    Polyline({At(1, f1), At(2, f1), At(8, f2), At(9, f2)});
  };
  // 10 mm as a fraction of the width, for example 0.056 for Width 180. Chicane slots sit this far
  // either side of a pair's centre c.
  const double e = 10 / t_.Width;
  switch (t_.Kind) {
    case tkStandardStraight:
    case tkHalfStraight:
    case tkQuarterStraight:
    case tkStartingStraight:
      for (int j = 1; j <= n; ++j) Line(At(1, lane(j)), At(9, lane(j)));
      break;
    case tkStandardCurve:
    case tkInnerCurve:
    case tkOuterCurve:
    case tkSuperOuterCurve:
    case tkAdaptationChicane:
      for (int j = 1; j <= n; ++j) Across(lane(j));
      break;
    case tkSingleRacingInnerCurve:
    case tkSingleRacingOuterCurve:
      Across(0.5);
      break;
    default:
      // The changeover swaps its two lanes. The starting chicane brings the two lanes in to c ± e,
      // towards the end edge or, when mirrored, away from it.
      for (int k = 1; k <= pairs_; ++k) {
        const double c = (2.0 * k - 1) / (2.0 * pairs_);
        const double a = lane(2 * k - 1), b = lane(2 * k);
        if (t_.Kind == tkCurvedChicane) {
          Across(c - e);
          Across(c + e);
        } else if (t_.Kind == tkStraightChicane) {
          Line(At(1, c - e), At(9, c - e));
          Line(At(1, c + e), At(9, c + e));
        } else if (t_.Kind == tkChangeover) {
          through(b, a);
          through(a, b);
        } else if (t_.Kind == tkStartingChicane && t_.Orientation == 0) {
          through(a, c - e);
          through(b, c + e);
        } else if (t_.Kind == tkStartingChicane) {
          through(c - e, a);
          through(c + e, b);
        }
      }
      break;
  }
}

void PieceDrawing::CurveJoint() {
  const int kind = t_.Kind;
  double reach = 0;  // part of the width, from the outer side
  // reach is the share of the width crossed by the joint: a half for 4 pairs or a 2-pair standard
  // curve, a third for a 3-pair inner curve, two thirds for a 3-pair standard curve. Any other
  // case draws nothing.
  if (pairs_ == 4 || (kind == tkStandardCurve && pairs_ == 2)) {
    reach = 0.5;
  } else if (kind == tkInnerCurve && pairs_ == 3) {
    reach = 1.0 / 3;
  } else if (kind == tkStandardCurve && pairs_ == 3) {
    reach = 2.0 / 3;
  }
  if (reach == 0) return;
  Pen(detail_ > 2 ? kClWhite : kClBlack, detail_ == 1 ? 1 : detail_ == 2 ? Px(10) : Px(5));
  // Drawn at cross-section 5, starting from the fraction 0 side for a right-hand piece and from
  // the fraction 1 side when mirrored.
  if (t_.Orientation == 0) {
    Line(At(5, 0), At(5, reach));
  } else {
    Line(At(5, 1), At(5, 1 - reach));
  }
}

void PieceDrawing::Dot(FPoint centre, TColor color) {
  // A 30 mm radius in pixels, never below 3 px. Scale 5 gives 6 px; scale 15 gives 2, which is
  // raised to 3.
  const int r = std::max(3, common::RoundHalfEvenInt(30 / scale_));
  const TPoint p = Round(centre);
  cv_.SetFillColor(color);
  cv_.Ellipse({p.X - r, p.Y - r, p.X + r, p.Y + r});
}

void PieceDrawing::ColorCode() {
  cv_.SetPenWidth(1);
  cv_.SetPenColor(kClBlack);
  // Above detail 2 the dots have no outline.
  cv_.SetPenStyle(detail_ > 2 ? psClear : psSolid);
  const int kind = t_.Kind;
  // Raw kinds 6, 13 and 14 get a single dot at the piece centre.
  if (IsKind(kind, {6, 13, 14})) {
    Dot(At(5, 0.5), ColorCodeOf(kind));
  } else if (IsKind(kind, {3, 4, 5})) {
    // Pairs from the inner side carry ever larger catalogue curves.
    static constexpr int kNext[] = {tkInnerCurve, tkStandardCurve, tkOuterCurve, tkSuperOuterCurve};
    // Each pair, counted from the inner side, uses the next larger catalogue curve. If there are
    // not enough larger curves (first + pairs > 4), no dots are drawn. For example, a standard
    // curve on 3 pairs gives standard, outer and super outer.
    const int first = kind == tkInnerCurve ? 0 : kind == tkStandardCurve ? 1 : 2;
    if (first + pairs_ > 4) return;
    for (int p = 1; p <= pairs_; ++p) {
      const int catalogue = kNext[first + p - 1];
      const double fromInner = (2.0 * p - 1) / (2.0 * pairs_);
      // The inner side lies at fraction 1 for a right-hand piece, so the fraction is flipped
      // there.
      const double f = t_.Orientation == 0 ? 1 - fromInner : fromInner;
      // A 45 degree piece needs two 22.5 degree catalogue curves there.
      const bool twoHalves = kind != tkOuterCurve &&
                             (catalogue == tkOuterCurve || catalogue == tkSuperOuterCurve);
      if (twoHalves) {
        Dot(At(3, f), ColorCodeOf(catalogue));
        Dot(At(7, f), ColorCodeOf(catalogue));
      } else {
        Dot(At(5, f), ColorCodeOf(catalogue));
      }
    }
  } else {
    // Any other kind gets one dot per pair, in the middle of its band.
    for (int k = 1; k <= pairs_; ++k) Dot(At(5, (2.0 * k - 1) / (2.0 * pairs_)), ColorCodeOf(kind));
  }
  cv_.SetPenStyle(psSolid);
}

// The order sets what stays visible: barriers and borders first, the body over them, then markings
// on top. Each step is gated by the detail level.
void PieceDrawing::Piece() {
  if (t_.OuterBarrier) Barrier(true);
  if (t_.InnerBarrier) Barrier(false);
  if (InnerSide().AnyBorder()) Border(InnerSide());
  if (OuterSide().AnyBorder()) Border(OuterSide());
  Body();
  if (pairs_ > 1) Dividers();
  if (detail_ == 1) LevelOneSymbols();
  if (t_.Kind == tkStartingStraight && detail_ > 3) StartLine();
  if (detail_ > 3) Islands();
  if (detail_ > 2) EndLines();
  if (detail_ > 1) Slots();
  if (IsKind(t_.Kind, {3, 4, 5, 6}) && pairs_ > 1) CurveJoint();
  if (c_.ShowColorCode) ColorCode();
}

}  // namespace

void TTrack::DrawShadow(const TCircuit& circuit, Canvas& canvas, bool forPrinting) const {
  // A fresh PieceDrawing per call, so pixel points always reflect the current Points and Scale.
  PieceDrawing(*this, circuit, canvas).Shadow(forPrinting);
}

void TTrack::Draw(const TCircuit& circuit, Canvas& canvas, bool /*forPrinting*/) const {
  // forPrinting has no effect here; only DrawShadow uses it.
  PieceDrawing(*this, circuit, canvas).Piece();
}

}  // namespace corvane
