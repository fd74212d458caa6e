#include "designer/platform/pixel_raster.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <utility>

namespace corvane {

namespace {

// Far beyond any drawing, yet products of two coordinate differences still
// fit in 64 bits.
constexpr int64_t kCoordLimit = int64_t{1} << 29;

int64_t Clamped(int v) { return std::clamp<int64_t>(v, -kCoordLimit, kCoordLimit); }

int64_t FloorDiv(int64_t num, int64_t den) {  // den > 0
  return num >= 0 ? num / den : -((-num + den - 1) / den);
}
int64_t CeilDiv(int64_t num, int64_t den) {  // den > 0
  return num >= 0 ? (num + den - 1) / den : -((-num) / den);
}

// std::floor is a library call without SSE4.1; values here are small.
inline int64_t Floor(double v) {
  const auto i = static_cast<int64_t>(v);
  return i - (v < static_cast<double>(i));
}

// Open interval of x on a scanline; empty when lo >= hi.
struct Interval {
  double lo = HUGE_VAL;
  double hi = -HUGE_VAL;
  void Join(double l, double h) {
    lo = std::min(lo, l);
    hi = std::max(hi, h);
  }
};

// Narrows [lo, hi] to the x with low < a*x + b < high.
inline void Constrain(double a, double b, double low, double high, double& lo, double& hi) {
  if (a == 0) {
    if (!(b > low && b < high)) hi = -HUGE_VAL;
    return;
  }
  double x0 = (low - b) / a;
  double x1 = (high - b) / a;
  if (a < 0) std::swap(x0, x1);
  lo = std::max(lo, x0);
  hi = std::min(hi, x1);
}

// std::fill_n compiles to one store per pixel; the C library's wide-char
// fill is vectorised and a wchar_t is a 32-bit pixel here. Short runs stay
// inline, where the call would cost more than it saves.
void Fill32(uint32_t* p, int64_t n, uint32_t pixel) {
  if constexpr (sizeof(wchar_t) == sizeof(uint32_t)) {
    if (n >= 16) {
      std::wmemset(reinterpret_cast<wchar_t*>(p), static_cast<wchar_t>(pixel), static_cast<size_t>(n));
      return;
    }
  }
  for (int64_t i = 0; i < n; ++i) p[i] = pixel;
}

}  // namespace

void PixelRaster::Span(int y, int64_t x0, int64_t x1, uint32_t pixel) {
  if (y < 0 || y >= t_.height) return;
  x0 = std::max<int64_t>(x0, 0);
  x1 = std::min<int64_t>(x1, t_.width - 1);
  if (x0 > x1) return;
  Fill32(t_.bits + static_cast<ptrdiff_t>(y) * t_.stride + x0, x1 - x0 + 1, pixel);
}

void PixelRaster::Plot(int64_t x, int64_t y, uint32_t pixel) {
  if (x < 0 || y < 0 || x >= t_.width || y >= t_.height) return;
  t_.bits[static_cast<ptrdiff_t>(y) * t_.stride + x] = pixel;
}

void PixelRaster::FillRect(const TRect& r, TColor color) {
  const int top = std::max(r.Top, 0);
  const int bottom = std::min(r.Bottom, t_.height);
  const uint32_t pixel = PixelOf(color);
  for (int y = top; y < bottom; ++y) Span(y, r.Left, int64_t{r.Right} - 1, pixel);
}

// Pixel k of the line lies k steps along the major axis and round(k * minor
// / major) along the other, halves away from the start. The line is always
// walked from the same end, so a->b and b->a set the same pixels.
void PixelRaster::ThinSegment(TPoint a, TPoint b, bool withA, bool withB, uint32_t pixel) {
  int64_t ax = Clamped(a.X), ay = Clamped(a.Y), bx = Clamped(b.X), by = Clamped(b.Y);
  const bool xMajor = std::abs(bx - ax) >= std::abs(by - ay);
  // Work in (major, minor) terms.
  int64_t am = xMajor ? ax : ay, an = xMajor ? ay : ax;
  int64_t bm = xMajor ? bx : by, bn = xMajor ? by : bx;
  if (bm < am) {
    std::swap(am, bm);
    std::swap(an, bn);
    std::swap(withA, withB);
  }
  const int64_t majorSize = xMajor ? t_.width : t_.height;
  const int64_t minorSize = xMajor ? t_.height : t_.width;
  if (bm < 0 || am >= majorSize || std::max(an, bn) < 0 || std::min(an, bn) >= minorSize) return;

  const int64_t steps = bm - am;
  const int64_t dn = std::abs(bn - an);
  const int64_t sn = bn >= an ? 1 : -1;
  int64_t first = withA ? 0 : 1;
  int64_t last = withB ? steps : steps - 1;
  first = std::max(first, -am);
  last = std::min(last, majorSize - 1 - am);
  if (first > last) return;
  if (steps == 0) {
    Plot(xMajor ? am : an, xMajor ? an : am, pixel);
    return;
  }
  const int64_t twice = 2 * steps;
  const int64_t num = 2 * first * dn + steps;
  int64_t q = num / twice;
  int64_t rest = num % twice;
  for (int64_t k = first; k <= last; ++k) {
    const int64_t m = am + k;
    const int64_t n = an + sn * q;
    if (n >= 0 && n < minorSize) {
      if (xMajor) {
        t_.bits[n * t_.stride + m] = pixel;
      } else {
        t_.bits[m * t_.stride + n] = pixel;
      }
    }
    rest += 2 * dn;
    if (rest >= twice) {
      rest -= twice;
      ++q;
    }
  }
}

// Per scanline the capsule is one interval: the hull of the band around the
// segment and the two end disks, each found in closed form.
void PixelRaster::Capsule(TPoint a, TPoint b, int width, uint32_t pixel) {
  const double r = width / 2.0;
  const double offset = width % 2 != 0 ? 0.5 : 0.0;
  const double ax = static_cast<double>(Clamped(a.X)) + offset;
  const double ay = static_cast<double>(Clamped(a.Y)) + offset;
  const double bx = static_cast<double>(Clamped(b.X)) + offset;
  const double by = static_cast<double>(Clamped(b.Y)) + offset;
  const double dx = bx - ax, dy = by - ay;
  const double len2 = dx * dx + dy * dy;
  const double reach = r * std::sqrt(len2);  // |cross| bound for the band

  const double top = std::min(ay, by) - r, bottom = std::max(ay, by) + r;
  const int64_t j0 = std::max<int64_t>(0, static_cast<int64_t>(std::floor(top)) - 1);
  const int64_t j1 = std::min<int64_t>(t_.height - 1, static_cast<int64_t>(std::ceil(bottom)));
  if (std::max(ax, bx) + r < 0 || std::min(ax, bx) - r > t_.width) return;

  for (int64_t j = j0; j <= j1; ++j) {
    const double yc = static_cast<double>(j) + 0.5;
    Interval span;
    for (auto [cx, cy] : {std::pair{ax, ay}, std::pair{bx, by}}) {
      const double h2 = r * r - (yc - cy) * (yc - cy);
      if (h2 > 0) {
        const double h = std::sqrt(h2);
        span.Join(cx - h, cx + h);
      }
    }
    if (len2 > 0) {
      double lo = -HUGE_VAL, hi = HUGE_VAL;
      // Projection onto the segment within its length, distance across below r.
      Constrain(dx, (yc - ay) * dy - ax * dx, 0, len2, lo, hi);
      Constrain(dy, -(yc - ay) * dx - ax * dy, -reach, reach, lo, hi);
      if (lo < hi) span.Join(lo, hi);
    }
    if (!(span.lo < span.hi)) continue;
    // Pixels whose centre x lies strictly inside (lo, hi).
    const double lo = std::clamp(span.lo, -2.0, t_.width + 2.0);
    const double hi = std::clamp(span.hi, -2.0, t_.width + 2.0);
    const int64_t i0 = Floor(lo + 0.5);
    const int64_t i1 = -Floor(0.5 - hi) - 1;  // ceil(hi - 0.5) - 1
    Span(static_cast<int>(j), i0, i1, pixel);
  }
}

void PixelRaster::Line(TPoint a, TPoint b, const RasterPen& pen) {
  if (pen.width >= 2) {
    Capsule(a, b, pen.width, PixelOf(pen.color));
  } else {
    ThinSegment(a, b, true, true, PixelOf(pen.color));
  }
}

void PixelRaster::Outline(const std::vector<TPoint>& points, bool closed, const RasterPen& pen) {
  const size_t n = points.size();
  if (n == 0) return;
  const uint32_t pixel = PixelOf(pen.color);
  const size_t segments = closed ? n : n - 1;
  if (pen.width >= 2) {
    if (n == 1) Capsule(points[0], points[0], pen.width, pixel);
    for (size_t i = 0; i < segments; ++i) {
      Capsule(points[i], points[(i + 1) % n], pen.width, pixel);
    }
    return;
  }
  if (n == 1) {
    Plot(Clamped(points[0].X), Clamped(points[0].Y), pixel);
    return;
  }
  // Each segment leaves its end to the next, so joints are set once.
  for (size_t i = 0; i < segments; ++i) {
    ThinSegment(points[i], points[(i + 1) % n], true, false, pixel);
  }
  if (!closed) Plot(Clamped(points[n - 1].X), Clamped(points[n - 1].Y), pixel);
}

void PixelRaster::Polyline(const std::vector<TPoint>& points, const RasterPen& pen) {
  Outline(points, false, pen);
}

// Vertices sit on pixel centres, so in whole numbers the sample of pixel
// (i, j) is the point (i, j) itself; rows are half-open in y and each span
// runs from a left crossing up to, not including, the right one.
void PixelRaster::FillPolygon(const std::vector<TPoint>& points, uint32_t pixel) {
  const size_t n = points.size();
  edges_.clear();
  int64_t yMin = INT64_MAX, yMax = INT64_MIN;
  for (size_t i = 0; i < n; ++i) {
    int64_t x0 = Clamped(points[i].X), y0 = Clamped(points[i].Y);
    int64_t x1 = Clamped(points[(i + 1) % n].X), y1 = Clamped(points[(i + 1) % n].Y);
    if (y0 == y1) continue;  // a horizontal edge crosses no scanline
    if (y1 < y0) {
      std::swap(x0, x1);
      std::swap(y0, y1);
    }
    yMin = std::min(yMin, y0);
    yMax = std::max(yMax, y1);
    const int64_t dx = x1 - x0, dy = y1 - y0;
    const int64_t step = FloorDiv(dx, dy);
    // Start at the first visible row.
    const int64_t first = std::max<int64_t>(y0, 0);
    const int64_t along = (first - y0) * dx;
    const int64_t ceil = CeilDiv(along, dy);
    edges_.push_back({first, y1, x0 + ceil, ceil * dy - along, step, dx - step * dy, dy});
  }
  const int64_t j0 = std::max<int64_t>(yMin, 0);
  const int64_t j1 = std::min<int64_t>(yMax - 1, t_.height - 1);
  for (int64_t j = j0; j <= j1; ++j) {
    crossings_.clear();
    for (Edge& e : edges_) {
      if (j < e.y0 || j >= e.y1) continue;
      // Few crossings per row: insertion keeps them sorted cheaply.
      size_t k = crossings_.size();
      crossings_.push_back(e.x);
      for (; k > 0 && crossings_[k - 1] > e.x; --k) crossings_[k] = crossings_[k - 1];
      crossings_[k] = e.x;
      // Kept scalar: the compiler's paired x/rest vector update took half
      // of this function's time.
      const int64_t rest = e.rest - e.part;
      const bool carry = rest < 0;
      e.rest = carry ? rest + e.dy : rest;
      e.x += e.step + carry;
    }
    for (size_t k = 0; k + 1 < crossings_.size(); k += 2) {
      Span(static_cast<int>(j), crossings_[k], crossings_[k + 1] - 1, pixel);
    }
  }
}

void PixelRaster::Polygon(const std::vector<TPoint>& points, std::optional<TColor> fill,
                          std::optional<RasterPen> outline) {
  const size_t n = points.size();
  if (fill && n >= 3) FillPolygon(points, PixelOf(*fill));
  if (outline) Outline(points, true, *outline);
}

namespace {

// The pixels of one row of an ellipse inscribed in a half-open rectangle:
// centre ((L+R)/2, (T+B)/2), radii (R-L)/2 and (B-T)/2, centres strictly
// inside. In doubled whole units a pixel centre is 2i+1, so the test
// u²/W² + v²/H² < 1 with u = 2i+1-(L+R), v = 2j+1-(T+B) stays exact.
struct EllipseRows {
  int64_t l, t, r, b;
  struct Row {
    int64_t first = 1, last = 0;  // empty when first > last
    bool Empty() const { return first > last; }
  };
  Row At(int64_t j) const {
    const int64_t w = r - l, h = b - t;
    const int64_t v = 2 * j + 1 - (t + b);
    if (v * v >= h * h) return {};
    const __int128 limit = static_cast<__int128>(w * w) * (h * h - v * v);  // u² h² < limit
    auto fits = [&](int64_t u) { return static_cast<__int128>(u * u) * (h * h) < limit; };
    auto u = static_cast<int64_t>(std::sqrt(static_cast<double>(limit)) / static_cast<double>(h));
    while (u > 0 && !fits(u)) --u;
    while (fits(u + 1)) ++u;
    const int64_t s = l + r;
    return {CeilDiv(s - u - 1, 2), FloorDiv(s + u - 1, 2)};
  }
};

}  // namespace

void PixelRaster::Ellipse(const TRect& rect, std::optional<TColor> fill,
                          std::optional<TColor> outline) {
  if (rect.Right <= rect.Left || rect.Bottom <= rect.Top || (!fill && !outline)) return;
  const EllipseRows rows{Clamped(rect.Left), Clamped(rect.Top), Clamped(rect.Right),
                         Clamped(rect.Bottom)};
  const int64_t j0 = std::max<int64_t>(rows.t, 0);
  const int64_t j1 = std::min<int64_t>(rows.b - 1, t_.height - 1);
  const uint32_t fillPixel = fill ? PixelOf(*fill) : 0;
  const uint32_t penPixel = outline ? PixelOf(*outline) : 0;
  for (int64_t j = j0; j <= j1; ++j) {
    const EllipseRows::Row row = rows.At(j);
    if (row.Empty()) continue;
    const int y = static_cast<int>(j);
    if (!outline) {
      Span(y, row.first, row.last, fillPixel);
      continue;
    }
    // Interior: pixels whose four neighbours are all in the region. The
    // ring is the rest, from each end of the row inward to where the rows
    // above and below reach.
    const EllipseRows::Row up = rows.At(j - 1), down = rows.At(j + 1);
    int64_t in0 = row.first + 1, in1 = row.last - 1;
    if (up.Empty() || down.Empty()) {
      in0 = row.last + 1;
    } else {
      in0 = std::max({in0, up.first, down.first});
      in1 = std::min({in1, up.last, down.last});
    }
    if (in0 > in1) {
      Span(y, row.first, row.last, penPixel);
      continue;
    }
    Span(y, row.first, in0 - 1, penPixel);
    Span(y, in1 + 1, row.last, penPixel);
    if (fill) Span(y, in0, in1, fillPixel);
  }
}

void PixelRaster::Rectangle(const TRect& r, std::optional<TColor> fill,
                            std::optional<TColor> outline) {
  if (r.Right <= r.Left || r.Bottom <= r.Top) return;
  if (!outline) {
    if (fill) FillRect(r, *fill);
    return;
  }
  const uint32_t pen = PixelOf(*outline);
  const int64_t right = int64_t{r.Right} - 1, bottom = int64_t{r.Bottom} - 1;
  Span(r.Top, r.Left, right, pen);
  if (bottom != r.Top) Span(static_cast<int>(bottom), r.Left, right, pen);
  const int y0 = std::max(r.Top + 1, 0);
  const int y1 = static_cast<int>(std::min<int64_t>(bottom - 1, t_.height - 1));
  const uint32_t inside = fill ? PixelOf(*fill) : 0;
  for (int y = y0; y <= y1; ++y) {
    Plot(r.Left, y, pen);
    Plot(right, y, pen);
    if (fill) Span(y, int64_t{r.Left} + 1, right - 1, inside);
  }
}

}  // namespace corvane
