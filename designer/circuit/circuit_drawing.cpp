// TCircuit::Draw: the whole work area, in the order that lets later layers
// cover earlier ones; and the markers the window lays over it.

#include "designer/circuit/circuit_drawing.h"

#include <string>
#include <vector>

#include "common/file_names.h"
#include "common/rounding.h"
#include "designer/pieces/track_colors.h"
#include "designer/platform/canvas.h"

namespace corvane {
namespace {

constexpr TColor kPrintGrid = 0x8F8F8F;
constexpr TColor kMarkScx = 0x404040;
constexpr TColor kCutOut = 0xC0C0C0;

// Divides by Scale (mm per pixel) and rounds halves to even, so 1250 mm at scale 5 is 250 pixels.
TPoint ToScreen(const TRealPoint& p, double scale) {
  return {common::RoundHalfEvenInt(p.X / scale), common::RoundHalfEvenInt(p.Y / scale)};
}

TPoint MidScreen(const TRealPoint& a, const TRealPoint& b, double scale) {
  return ToScreen({(a.X + b.X) / 2, (a.Y + b.Y) / 2}, scale);
}

class CircuitDrawing {
 public:
  CircuitDrawing(const TCircuit& c, Canvas& cv, bool forPrinting, int heightMm, int lengthMm)
      : c_(c), cv_(cv), printing_(forPrinting), heightMm_(heightMm), lengthMm_(lengthMm),
        area_(WorkAreaPixels(c, heightMm, lengthMm)) {}

  void Run(const TCircuitPictures& pictures);

 private:
  int Px(double mm) const { return MmToPixels(mm, c_.Scale); }
  void Background();
  void Template(const RgbImage* picture);
  void TitleLine();
  void Grid();
  void Pieces();
  void OpenEndMarks(int i);
  void SelectionMark(const TTrack& t);
  bool HasSelectionMark(int i) const;
  std::vector<std::vector<TPoint>> Infields() const;
  void InfieldShadows();
  void DrawInfields();
  void CutOut();
  void Icons(const TCircuitPictures& pictures);

  const TCircuit& c_;
  Canvas& cv_;
  bool printing_;
  int heightMm_;
  int lengthMm_;
  TRect area_;
};

// Every layer except the background and the icons depends on a setting or on the circuit's
// content.
void CircuitDrawing::Run(const TCircuitPictures& pictures) {
  Background();
  if (c_.ShowTemplate) Template(pictures.Template);
  if (printing_) TitleLine();
  if (c_.GridVisible) Grid();
  if (c_.Count() > 0) Pieces();
  if (c_.SingleRacing) DrawInfields();
  if (c_.WorkShape.ShapeKind == 1) CutOut();
  Icons(pictures);
}

void CircuitDrawing::Background() {
  cv_.SetFillColor(printing_ ? kClWhite : c_.BackgroundColor);
  cv_.FillRect(area_);
}

void CircuitDrawing::Template(const RgbImage* picture) {
  if (picture == nullptr || picture->Empty()) return;
  const double pw = picture->Width(), ph = picture->Height();
  const int w = area_.Width(), h = area_.Height();
  // Largest size with the picture's proportions, from the top-left corner.
  TRect dest{0, 0, w, h};
  // If the area is relatively wider, the height fills it and the width is scaled. A 200 x 100
  // picture in a 600 x 600 area gives 3 against 6, so the else branch runs and the bottom becomes
  // 300.
  if (w / pw > h / ph) {
    dest.Right = common::RoundHalfEvenInt(pw * h / ph);
  } else {
    dest.Bottom = common::RoundHalfEvenInt(ph * w / pw);
  }
  cv_.StretchDraw(dest, *picture, kClWhite);
}

void CircuitDrawing::TitleLine() {
  const TBounds b = c_.GetBounds();
  // Uses fresh bounds in mm, divided by 10 and rounded to whole centimetres; the line is placed 10
  // pixels below the work area.
  const std::string text = common::ExtractFileName(c_.Title) + "  " +
                           std::to_string(common::RoundHalfEven((b.MaxX - b.MinX) / 10.0)) +
                           " x " +
                           std::to_string(common::RoundHalfEven((b.MaxY - b.MinY) / 10.0)) +
                           " cm";
  cv_.SetFillNone();
  TFont font;
  font.Name = "Arial";
  font.Size = 14;
  font.Color = kClBlack;
  cv_.SetFont(font);
  cv_.TextOut({0, area_.Height() + 10}, text);
}

void CircuitDrawing::Grid() {
  const bool white = (c_.BackgroundColor & 0xFFFFFF) == kClWhite;
  cv_.SetPen({printing_ || white ? kPrintGrid : Darker(c_.BackgroundColor, 0x40), 1});
  const int w = area_.Width(), h = area_.Height();
  // Only the bottom and right borders are drawn; when printing, the right edge sits 10 pixels
  // inside.
  const int edge = printing_ ? w - 10 : w - 1;
  cv_.Polyline({{0, h - 1}, {edge, h - 1}, {edge, 0}});
  // The step accumulates in single precision, as the lines always have.
  const float g = static_cast<float>(c_.GridSize / c_.Scale);
  // A zero, negative or NaN step would make the loops below never end.
  if (!(g > 0)) return;
  const double right = lengthMm_ / c_.Scale, bottom = heightMm_ / c_.Scale;
  // Lines run up to the work-area size in pixels, inclusive: 3000 mm at scale 5 with a 200 mm grid
  // gives a step of 40 and lines at 0, 40, ... 600.
  for (float x = 0; x <= right; x += g) {
    const int px = common::RoundHalfEvenInt(x);
    cv_.Line({px, 0}, {px, h - 1});
  }
  for (float y = 0; y <= bottom; y += g) {
    const int py = common::RoundHalfEvenInt(y);
    cv_.Line({0, py}, {w - 1, py});
  }
}

// Only the selected piece that is not being replaced and ends the selection range gets the red
// mark across its end edge.
bool CircuitDrawing::HasSelectionMark(int i) const {
  const TTrack& t = c_.Pieces[i];
  return t.Selected && !t.Replacing && i == c_.SelLast;
}

void CircuitDrawing::SelectionMark(const TTrack& t) {
  cv_.SetPen({kClRed, 2});
  cv_.Line(t.ScreenPoints[9], t.ScreenPoints[10]);
}

void CircuitDrawing::OpenEndMarks(int i) {
  const TTrack& t = c_.Pieces[i];
  // Open ends are marked only on an unclosed circuit and never on a selected piece. The colour
  // follows piece 1's system, and detail level 1 uses a 1-pixel pen instead of 10 mm.
  if (c_.Closed || t.Selected) return;
  const bool first = i == 1, last = i == c_.Count();
  if (!first && !last) return;
  const TColor color = c_.Pieces[1].IsNinco(c_.LanePairs) ? kClBlack : kMarkScx;
  cv_.SetPen({color, c_.DetailLevel == 1 ? 1 : Px(10)});
  if (first) cv_.Line(t.ScreenPoints[1], t.ScreenPoints[18]);
  if (last) cv_.Line(t.ScreenPoints[9], t.ScreenPoints[10]);
}

void CircuitDrawing::Pieces() {
  // All shadows are laid down before any piece, so no shadow covers a neighbouring piece.
  if (c_.DetailLevel > 3) {
    for (const TTrack& t : c_.Pieces) t.DrawShadow(c_, cv_, printing_);
    if (c_.SingleRacing) InfieldShadows();
  }
  for (int i = 1; i <= c_.Count(); ++i) {
    const TTrack& t = c_.Pieces[i];
    t.Draw(c_, cv_, printing_);
    OpenEndMarks(i);
    if (HasSelectionMark(i)) SelectionMark(t);
    // Piece i must not cover the mark where the next piece will attach.
    if (i > 1 && HasSelectionMark(i - 1)) SelectionMark(c_.Pieces[i - 1]);
  }
}

// The 12-point infield of each set of eight single-racing curves.
std::vector<std::vector<TPoint>> CircuitDrawing::Infields() const {
  std::vector<std::vector<TPoint>> out;
  const int n = c_.Count();
  // Sets start at piece 1 and at Count() - 7: none below 8 pieces, and only the first below 16.
  // Each polygon runs over points 18 to 13 of the set's first curve, then 15 to 10 of its eighth.
  std::vector<int> firsts;
  if (n >= 8) firsts.push_back(1);
  if (n >= 16) firsts.push_back(n - 7);
  for (int first : firsts) {
    const TTrack& a = c_.Pieces[first];
    const TTrack& b = c_.Pieces[first + 7];
    std::vector<TPoint> poly;
    for (int k = 18; k >= 13; --k) poly.push_back(ToScreen(a.Points[k], c_.Scale));
    for (int k = 15; k >= 10; --k) poly.push_back(ToScreen(b.Points[k], c_.Scale));
    out.push_back(poly);
  }
  return out;
}

void CircuitDrawing::InfieldShadows() {
  const int o = Px(15);
  for (std::vector<TPoint> poly : Infields()) {
    // Each polygon is moved 15 mm left and down before filling.
    for (TPoint& p : poly) p = {p.X - o, p.Y + o};
    cv_.Polygon(poly);  // pen and fill still in the pieces' shadow colour
  }
}

void CircuitDrawing::DrawInfields() {
  if (c_.DetailLevel > 3) {
    for (const std::vector<TPoint>& poly : Infields()) {
      cv_.SetPen({kClBlack, 1});
      cv_.SetFillColor(kClWhite);
      cv_.Polygon(poly);
      if (c_.DetailLevel != 5) continue;
      // p is one-based, so p(4) is poly[3].
      auto p = [&poly](int k) { return poly[k - 1]; };
      auto mid = [&](int a, int b) {
        return TPoint{common::RoundHalfEvenInt((p(a).X + p(b).X) / 2.0),
                      common::RoundHalfEvenInt((p(a).Y + p(b).Y) / 2.0)};
      };
      cv_.SetPenColor(kClRed);
      cv_.Polyline({p(4), mid(10, 3), p(9)});
      cv_.Polyline({p(5), mid(9, 4), p(8)});
      cv_.Polyline({p(6), mid(8, 5), p(7)});
    }
  }
  // Piece Count() - 8 lies just before the second set; it gets the selection mark or, above detail
  // level 2, a white 5 mm line over its end edge.
  const int joint = c_.Count() - 8;
  if (joint < 1) return;
  const TTrack& t = c_.Pieces[joint];
  if (t.Selected && !t.Replacing) {
    SelectionMark(t);
  } else if (c_.DetailLevel > 2) {
    cv_.SetPen({kClWhite, Px(5)});
    cv_.Line(t.ScreenPoints[9], t.ScreenPoints[10]);
  }
}

void CircuitDrawing::CutOut() {
  cv_.SetPen({kCutOut, 1});
  cv_.SetFillColor(kCutOut);
  // The cut corner spans from x 0 to lengthMm - C and from y 0 to D, converted from mm to pixels.
  cv_.Rectangle({0, 0, Px(lengthMm_ - c_.WorkShape.C), Px(c_.WorkShape.D)});
}

void CircuitDrawing::Icons(const TCircuitPictures& pictures) {
  // Without a set in pictures, the shared default set is used. A selected icon adds
  // kAccessoryKindCount to its index, so a selected kind 2 uses picture 7.
  const TAccessoryIcons& icons = pictures.Icons ? *pictures.Icons : DefaultAccessoryIcons();
  for (const TCircuitIcon& icon : c_.Icons) {
    if (icon.Kind < 1 || icon.Kind > kAccessoryKindCount) continue;
    const RgbImage& picture = icons[icon.Kind + (icon.Selected ? kAccessoryKindCount : 0)];
    const TPoint at = ToScreen({icon.X, icon.Y}, c_.Scale);
    // Only the corner follows the scale; the icon is always drawn at 32 pixels.
    cv_.StretchDraw({at.X, at.Y, at.X + kAccessoryIconSize, at.Y + kAccessoryIconSize}, picture);
  }
}

void DrawMarker(Canvas& canvas, TPoint centre, const RgbImage& marker) {
  const int h = kMarkerSize / 2;
  // The 16-pixel marker extends 8 pixels each way from the centre.
  canvas.StretchDraw({centre.X - h, centre.Y - h, centre.X + h, centre.Y + h}, marker);
}

}  // namespace

TRect WorkAreaPixels(const TCircuit& circuit, int heightMm, int lengthMm) {
  return {0, 0, MmToPixels(lengthMm, circuit.Scale), MmToPixels(heightMm, circuit.Scale)};
}

void TCircuit::Draw(Canvas& canvas, bool forPrinting, int heightMm, int lengthMm,
                    const TCircuitPictures& pictures) const {
  CircuitDrawing(*this, canvas, forPrinting, heightMm, lengthMm).Run(pictures);
}

void DrawCircuitMarkers(const TCircuit& circuit, Canvas& canvas) {
  // Both markers are painted once, at the default size, on the first call.
  static const RgbImage fix = FixMarker();
  static const RgbImage start = StartMarker();
  const double s = circuit.Scale;
  for (const TTrack& t : circuit.Pieces) {
    if (!t.Fixed) continue;
    // A starting straight is marked between points 1 and 10, and any other Fixed piece between
    // points 5 and 14.
    const bool starting = t.Kind == tkStartingStraight;
    DrawMarker(canvas, MidScreen(t.Points[starting ? 1 : 5], t.Points[starting ? 10 : 14], s),
               fix);
  }
  // Under single racing the flag goes on piece 9, after the first curve set; with fewer pieces no
  // flag is drawn.
  const int first = circuit.SingleRacing ? 9 : 1;
  if (circuit.Count() < first) return;
  const TTrack& t = circuit.Pieces[first];
  int a = 4;  // outline point on the Points[1..9] side a short way in
  switch (t.Kind) {
    case tkStandardStraight:
    case tkChangeover:
    case tkStartingStraight:
    case tkStartingChicane: a = 2; break;
    case tkHalfStraight:
    case tkStandardCurve:
    case tkOuterCurve:
    case tkSuperOuterCurve: a = 3; break;
    default: break;
  }
  // Points a and 19 - a lie across the piece from each other (a = 2 pairs 2 with 17), so the flag
  // sits mid-width.
  DrawMarker(canvas, MidScreen(t.Points[a], t.Points[19 - a], s), start);
}

}  // namespace corvane
