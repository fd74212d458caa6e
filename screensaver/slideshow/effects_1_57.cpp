// Effects 1..57: each row chooses D and S of the final copy of the new
// picture, sometimes after extra copies. All divisions truncate toward zero.

#include "screensaver/slideshow/effect_table.h"

namespace glimmo {

namespace {

using Q = const FrameQuantities&;
using F = RectFrame&;

// Cols gives the full-height band between x a and b, and Rows the full-width band between y a and
// b; a and b may lie outside the picture.
Rect Cols(Q q, int a, int b) { return {a, 0, b, q.H}; }
Rect Rows(Q q, int a, int b) { return {0, a, q.W, b}; }
// A w by h rectangle centred in the picture: for 800x600 at p 50 it is {200, 150, 600, 450}.
Rect Centre(Q q) { return {(q.W - q.w) / 2, (q.H - q.h) / 2, (q.W + q.w) / 2, (q.H + q.h) / 2}; }

// Effects 18..34 are 1..17 turned a quarter: columns become rows, the width
// the height, right becomes bottom. Each of these is written once along an
// axis: L is the side, e the extent at p, Span(a, b) columns or rows [a, b).
constexpr bool kAcross = false;  // columns, for 1..17
constexpr bool kDown = true;     // rows, for 18..34

template <bool V>
struct Axis {
  // q must stay the first member: Axis<V>{q} sets it, and then L and e are initialised from it in
  // declaration order.
  Q q;
  int L = V ? q.H : q.W;
  int e = V ? q.h : q.w;
  Rect Span(int a, int b) const { return V ? Rows(q, a, b) : Cols(q, a, b); }
  static void CopyMirrored(F f) { V ? f.CopyMirroredY() : f.CopyMirroredX(); }
};

// Width of the rolled part of the unroll effects: it grows, holds at a
// tenth of the side, then shrinks to nothing.
int RollWidth(int grown, int side) {
  // For side 800, grown 100 gives 50, grown 160 to 640 gives 80 and grown 700 gives 50, so the
  // roll widens, holds and narrows without jumps.
  if (grown < side / 5) return grown / 2;
  if (side < grown + side / 5) return (side - grown) / 2;
  return side / 10;
}

template <bool V>
void ExpandFromEnd(Q q, F f) {
  Axis<V> a{q};
  // The whole picture (S stays whole) is squeezed into the last e of the side: at e 400 of 800,
  // into columns 400..800.
  f.D = a.Span(a.L - a.e, a.L);
}
template <bool V>
void ExpandFromStart(Q q, F f) {
  Axis<V> a{q};
  f.D = a.Span(0, a.e);
}
template <bool V>
void SlideInFromEnd(Q q, F f) {
  Axis<V> a{q};
  // D keeps the full length L and is shifted, so the picture moves unscaled: at e 400, D runs
  // 400..1200 and its last 400 fall outside the frame.
  f.D = a.Span(a.L - a.e, 2 * a.L - a.e);
}
template <bool V>
void SlideInFromStart(Q q, F f) {
  Axis<V> a{q};
  f.D = a.Span(a.e - a.L, a.e);
}
template <bool V>
void RevealFromStart(Q q, F f) {
  Axis<V> a{q};
  // D equals S, so the new picture appears in place without scaling.
  f.D = f.S = a.Span(0, a.e);
}
template <bool V>
void RevealFromEnd(Q q, F f) {
  Axis<V> a{q};
  f.D = f.S = a.Span(a.L - a.e, a.L);
}
template <bool V>
void ExpandInFromEnd(Q q, F f) {
  Axis<V> a{q};
  // The first e of the picture is stretched over 2L-e: at e 400 of 800, 400 columns fill 1200,
  // three times their size; at e = L the copy is 1:1.
  f.D = a.Span(0, 2 * a.L - a.e);
  f.S = a.Span(0, a.e);
}
template <bool V>
void ExpandInFromStart(Q q, F f) {
  Axis<V> a{q};
  // The last e of the picture is stretched over e-L..L: at e 400, columns 400..800 fill -400..800.
  f.D = a.Span(a.e - a.L, a.L);
  f.S = a.Span(a.L - a.e, a.L);
}
template <bool V>
void ExpandInToMiddle(Q q, F f) {
  Axis<V> a{q};
  // The centred e of the picture is stretched over 3L-2e: at e 400 of 800, S 200..600 fills
  // -400..1200, four times its size.
  f.D = a.Span(a.e - a.L, 2 * a.L - a.e);
  f.S = a.Span((a.L - a.e) / 2, (a.L + a.e) / 2);
}
template <bool V>
void ExpandOutFromMiddle(Q q, F f) {
  Axis<V> a{q};
  f.D = a.Span((a.L - a.e) / 2, (a.L + a.e) / 2);
}
template <bool V>
void RevealOutFromMiddle(Q q, F f) {
  Axis<V> a{q};
  f.D = f.S = a.Span((a.L - a.e) / 2, (a.L + a.e) / 2);
}
template <bool V>
void RevealInFromSides(Q q, F f) {
  Axis<V> a{q};
  // The first strip goes out by Copy and the second is DrawFrame's final copy. The +1 makes the
  // strips meet with odd sizes: L = e = 801 gives 0..401 and 400..801.
  f.D = f.S = a.Span(0, a.e / 2 + 1);
  f.Copy();
  f.D = f.S = a.Span(a.L - a.e / 2 - 1, a.L);
}
template <bool V>
void ExpandInFromSides(Q q, F f) {
  Axis<V> a{q};
  f.D = a.Span(0, a.e / 2 + 1);
  // Each half of the picture is squeezed into its own side strip: the left half 0..L/2+1 into
  // 0..e/2+1, and the right half L/2..L into the end strip.
  f.S = a.Span(0, a.L / 2 + 1);
  f.Copy();
  f.D = a.Span(a.L - a.e / 2 - 1, a.L);
  f.S = a.Span(a.L / 2, a.L);
}
template <bool V>
void UnrollFromStart(Q q, F f) {
  Axis<V> a{q};
  // At e 400 of 800, r is 80: picture columns 480..560 are drawn mirrored over 400..480, just past
  // the revealed 0..400.
  const int r = RollWidth(a.e, a.L);
  f.D = a.Span(a.e, a.e + r);
  f.S = a.Span(a.e + r, a.e + 2 * r);
  a.CopyMirrored(f);
  f.D = f.S = a.Span(0, a.e);
}
template <bool V>
void UnrollFromEnd(Q q, F f) {
  Axis<V> a{q};
  const int r = RollWidth(a.e, a.L);
  // end is where the rolled strip begins: at e 400 and r 80, end is 320, so S 240..320 is mirrored
  // into D 320..400.
  const int end = a.L - a.e - r;
  f.D = a.Span(end, a.L - a.e);
  f.S = a.Span(2 * end - (a.L - a.e), end);
  a.CopyMirrored(f);
  f.D = f.S = a.Span(a.L - a.e, a.L);
}
template <bool V>
void BuildUpFromEnd(Q q, F f) {
  Axis<V> a{q};
  f.D = f.S = a.Span(0, a.e);
  // The part up to e is revealed in place. The final copy then stretches the thin slice from e to
  // e+L/20 over the rest: at e 400 of 800, 40 columns are stretched over 400.
  f.Copy();
  f.D = a.Span(a.e, a.L);
  f.S = a.Span(a.e, a.e + a.L / 20);
}
template <bool V>
void BuildUpFromStart(Q q, F f) {
  Axis<V> a{q};
  f.D = f.S = a.Span(a.L - a.e, a.L);
  f.Copy();
  f.D = a.Span(0, a.L - a.e);
  f.S = a.Span(a.L - a.e - a.L / 20, a.L - a.e);
}

}  // namespace

// Effect() reads row n at index n-1, so the rows must stay in number order; the number field plays
// no part in lookup.
const TEffect kEffects1To57[57] = {
    RectEffect(1, "Expand from right", ExpandFromEnd<kAcross>),
    RectEffect(2, "Expand from left", ExpandFromStart<kAcross>),
    RectEffect(3, "Slide in from right", SlideInFromEnd<kAcross>),
    RectEffect(4, "Slide in from left", SlideInFromStart<kAcross>),
    RectEffect(5, "Reveal from left", RevealFromStart<kAcross>),
    RectEffect(6, "Reveal from right", RevealFromEnd<kAcross>),
    RectEffect(7, "Expand in from right", ExpandInFromEnd<kAcross>),
    RectEffect(8, "Expand in from left", ExpandInFromStart<kAcross>),
    RectEffect(9, "Expand in to middle", ExpandInToMiddle<kAcross>),
    RectEffect(10, "Expand out from middle", ExpandOutFromMiddle<kAcross>),
    RectEffect(11, "Reveal out from middle", RevealOutFromMiddle<kAcross>),
    RectEffect(12, "Reveal in from sides", RevealInFromSides<kAcross>),
    RectEffect(13, "Expand in from sides", ExpandInFromSides<kAcross>),
    RectEffect(14, "Unroll from left", UnrollFromStart<kAcross>),
    RectEffect(15, "Unroll from right", UnrollFromEnd<kAcross>),
    RectEffect(16, "Build up from right", BuildUpFromEnd<kAcross>),
    RectEffect(17, "Build up from left", BuildUpFromStart<kAcross>),
    RectEffect(18, "Expand from bottom", ExpandFromEnd<kDown>),
    RectEffect(19, "Expand from top", ExpandFromStart<kDown>),
    RectEffect(20, "Slide in from bottom", SlideInFromEnd<kDown>),
    RectEffect(21, "Slide in from top", SlideInFromStart<kDown>),
    RectEffect(22, "Reveal from top", RevealFromStart<kDown>),
    RectEffect(23, "Reveal from bottom", RevealFromEnd<kDown>),
    RectEffect(24, "Expand in from bottom", ExpandInFromEnd<kDown>),
    RectEffect(25, "Expand in from top", ExpandInFromStart<kDown>),
    RectEffect(26, "Expand in to middle (horiz)", ExpandInToMiddle<kDown>),
    RectEffect(27, "Expand out from middle (horiz)", ExpandOutFromMiddle<kDown>),
    RectEffect(28, "Reveal from middle (horiz)", RevealOutFromMiddle<kDown>),
    RectEffect(29, "Slide in from top / bottom", RevealInFromSides<kDown>),
    RectEffect(30, "Expand in from top / bottom", ExpandInFromSides<kDown>),
    RectEffect(31, "Unroll from top", UnrollFromStart<kDown>),
    RectEffect(32, "Unroll from bottom", UnrollFromEnd<kDown>),
    RectEffect(33, "Expand from bottom", BuildUpFromEnd<kDown>),
    RectEffect(34, "Expand in from top", BuildUpFromStart<kDown>),
    RectEffect(35, "Expand from bottom right", [](Q q, F f) { f.D = {q.W - q.w, q.H - q.h, q.W, q.H}; }),
    RectEffect(36, "Expand from top right", [](Q q, F f) { f.D = {q.W - q.w, 0, q.W, q.h}; }),
    RectEffect(37, "Expand from top left", [](Q q, F f) { f.D = {0, 0, q.w, q.h}; }),
    RectEffect(38, "Expand from bottom left", [](Q q, F f) { f.D = {0, q.H - q.h, q.w, q.H}; }),
    RectEffect(39, "Slide in from bottom right",
               [](Q q, F f) { f.D = {q.W - q.w, q.H - q.h, 2 * q.W - q.w, 2 * q.H - q.h}; }),
    RectEffect(40, "Slide in from top right", [](Q q, F f) { f.D = {q.W - q.w, q.h - q.H, 2 * q.W - q.w, q.h}; }),
    RectEffect(41, "Slide in from top left", [](Q q, F f) { f.D = {q.w - q.W, q.h - q.H, q.w, q.h}; }),
    RectEffect(42, "Slide in from bottom left", [](Q q, F f) { f.D = {q.w - q.W, q.H - q.h, q.w, 2 * q.H - q.h}; }),
    RectEffect(43, "Reveal from top left", [](Q q, F f) { f.D = f.S = {0, 0, q.w, q.h}; }),
    RectEffect(44, "Reveal from bottom left", [](Q q, F f) { f.D = f.S = {0, q.H - q.h, q.w, q.H}; }),
    RectEffect(45, "Reveal from bottom right", [](Q q, F f) { f.D = f.S = {q.W - q.w, q.H - q.h, q.W, q.H}; }),
    RectEffect(46, "Reveal from top right", [](Q q, F f) { f.D = f.S = {q.W - q.w, 0, q.W, q.h}; }),
    RectEffect(47, "Appear and Contract to top left",
               [](Q q, F f) {
                 // D shrinks from well beyond the frame down to the frame, while S grows from the
                 // corner. At p 50 on 800x600, S {0,0,400,300} fills {0,0,1200,900}, three times
                 // its size; at p 100 both are the whole picture.
                 f.D = {0, 0, 2 * q.W - q.w, 2 * q.H - q.h};
                 f.S = {0, 0, q.w, q.h};
               }),
    RectEffect(48, "Appear and Contract to bottom left",
               [](Q q, F f) {
                 f.D = {0, q.h - q.H, 2 * q.W - q.w, q.H};
                 f.S = {0, q.H - q.h, q.w, q.H};
               }),
    RectEffect(49, "Appear and Contract to bottom right",
               [](Q q, F f) {
                 f.D = {q.w - q.W, q.h - q.H, q.W, q.H};
                 f.S = {q.W - q.w, q.H - q.h, q.W, q.H};
               }),
    RectEffect(50, "Appear and Contract to top right",
               [](Q q, F f) {
                 f.D = {q.w - q.W, 0, q.W, 2 * q.H - q.h};
                 f.S = {q.W - q.w, 0, q.W, q.h};
               }),
    RectEffect(51, "Appear and Contract to middle",
               [](Q q, F f) {
                 // The same around the centre: at p 50 the centre {200,150,600,450} fills
                 // {-400,-300,1200,900}, four times its size.
                 f.D = {q.w - q.W, q.h - q.H, 2 * q.W - q.w, 2 * q.H - q.h};
                 f.S = Centre(q);
               }),
    RectEffect(52, "Expand out from centre", [](Q q, F f) { f.D = Centre(q); }),
    RectEffect(53, "Reveal out from centre", [](Q q, F f) { f.D = f.S = Centre(q); }),
    RectEffect(54, "Reveal in to centre",
               [](Q q, F f) {
                 // Four bands come in from the edges: three go out by Copy, and the last, the
                 // right columns, is DrawFrame's final copy.
                 f.D = f.S = Rows(q, 0, q.h / 2);
                 f.Copy();
                 f.D = f.S = Rows(q, q.H - q.h / 2, q.H);
                 f.Copy();
                 f.D = f.S = Cols(q, 0, q.w / 2);
                 f.Copy();
                 f.D = f.S = Cols(q, q.W - q.w / 2, q.W);
               }),
    RectEffect(55, "Quarters Reveal in to middle",
               [](Q q, F f) {
                 // The corner rectangles are a by b, one pixel over half the extent so that
                 // neighbours meet; the fourth corner is the final copy.
                 const int a = q.w / 2 + 1, b = q.h / 2 + 1;
                 f.D = f.S = {0, 0, a, b};
                 f.Copy();
                 f.D = f.S = {0, q.H - b, a, q.H};
                 f.Copy();
                 f.D = f.S = {q.W - a, q.H - b, q.W, q.H};
                 f.Copy();
                 f.D = f.S = {q.W - a, 0, q.W, b};
               }),
    RectEffect(56, "Quarters Expand to middle",
               [](Q q, F f) {
                 // X and Y split the picture into quarters, and each quarter is squeezed into its
                 // corner: at p 50 on 800x600, the top-left quarter {0,0,401,301} fills
                 // {0,0,201,151}.
                 const int a = q.w / 2 + 1, b = q.h / 2 + 1, X = q.W / 2 + 1, Y = q.H / 2 + 1;
                 f.D = {0, 0, a, b};
                 f.S = {0, 0, X, Y};
                 f.Copy();
                 f.D = {0, q.H - q.h / 2, a, q.H};
                 f.S = {0, Y, X, q.H};
                 f.Copy();
                 f.D = {q.W - q.w / 2, q.H - q.h / 2, q.W, q.H};
                 f.S = {X, Y, q.W, q.H};
                 f.Copy();
                 f.D = {q.W - q.w / 2, 0, q.W, b};
                 f.S = {X, 0, q.W, Y};
               }),
    RectEffect(57, "Quarters Slide in to middle",
               [](Q q, F f) {
                 const int a = q.w / 2 + 1, X = q.W / 2 + 1, Y = q.H / 2 + 1;
                 // Each quarter keeps its size and moves in: top-left from the left, top-right
                 // from the top, bottom-right from the right, bottom-left from the bottom. At p 50
                 // on 800x600 this D runs -200..201, as wide as S 0..401.
                 f.D = {(q.w - q.W) / 2, 0, a, Y};
                 f.S = {0, 0, X, Y};
                 f.Copy();
                 f.D = {q.W / 2 - 1, (q.h - q.H) / 2, q.W, q.h / 2 + 1};
                 f.S = {q.W / 2 - 1, 0, q.W, Y};
                 f.Copy();
                 f.D = {q.W - q.w / 2, q.H / 2 - 1, q.W + (q.W - q.w) / 2, q.H};
                 f.S = {X, q.H / 2 - 1, q.W, q.H};
                 f.Copy();
                 f.D = {0, q.H - q.h / 2, X, q.H + (q.H - q.h) / 2};
                 f.S = {0, Y, X, q.H};
               }),
};

}  // namespace glimmo
