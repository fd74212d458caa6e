// Effects 1..57: each row chooses D and S of the final copy of the new
// picture, sometimes after extra copies. All divisions truncate toward zero.

#include "screensaver/slideshow/effect_table.h"

namespace glimmo {

namespace {

using Q = const FrameQuantities&;
using F = RectFrame&;

Rect Cols(Q q, int a, int b) { return {a, 0, b, q.H}; }
Rect Rows(Q q, int a, int b) { return {0, a, q.W, b}; }
Rect Centre(Q q) { return {(q.W - q.w) / 2, (q.H - q.h) / 2, (q.W + q.w) / 2, (q.H + q.h) / 2}; }

// Width of the rolled part of 14, 15 (and, on the other axis, 31, 32): it
// grows, holds at a tenth of the side, then shrinks to nothing.
int RollWidth(int grown, int side) {
  if (grown < side / 5) return grown / 2;
  if (side < grown + side / 5) return (side - grown) / 2;
  return side / 10;
}

}  // namespace

const TEffect kEffects1To57[57] = {
    RectEffect(1, "Expand from right", [](Q q, F f) { f.D = Cols(q, q.W - q.w, q.W); }),
    RectEffect(2, "Expand from left", [](Q q, F f) { f.D = Cols(q, 0, q.w); }),
    RectEffect(3, "Slide in from right", [](Q q, F f) { f.D = Cols(q, q.W - q.w, 2 * q.W - q.w); }),
    RectEffect(4, "Slide in from left", [](Q q, F f) { f.D = Cols(q, q.w - q.W, q.w); }),
    RectEffect(5, "Reveal from left", [](Q q, F f) { f.D = f.S = Cols(q, 0, q.w); }),
    RectEffect(6, "Reveal from right", [](Q q, F f) { f.D = f.S = Cols(q, q.W - q.w, q.W); }),
    RectEffect(7, "Expand in from right",
               [](Q q, F f) {
                 f.D = Cols(q, 0, 2 * q.W - q.w);
                 f.S = Cols(q, 0, q.w);
               }),
    RectEffect(8, "Expand in from left",
               [](Q q, F f) {
                 f.D = Cols(q, q.w - q.W, q.W);
                 f.S = Cols(q, q.W - q.w, q.W);
               }),
    RectEffect(9, "Expand in to middle",
               [](Q q, F f) {
                 f.D = Cols(q, q.w - q.W, 2 * q.W - q.w);
                 f.S = Cols(q, (q.W - q.w) / 2, (q.W + q.w) / 2);
               }),
    RectEffect(10, "Expand out from middle", [](Q q, F f) { f.D = Cols(q, (q.W - q.w) / 2, (q.W + q.w) / 2); }),
    RectEffect(11, "Reveal out from middle",
               [](Q q, F f) { f.D = f.S = Cols(q, (q.W - q.w) / 2, (q.W + q.w) / 2); }),
    RectEffect(12, "Reveal in from sides",
               [](Q q, F f) {
                 f.D = f.S = Cols(q, 0, q.w / 2 + 1);
                 f.Copy();
                 f.D = f.S = Cols(q, q.W - q.w / 2 - 1, q.W);
               }),
    RectEffect(13, "Expand in from sides",
               [](Q q, F f) {
                 f.D = Cols(q, 0, q.w / 2 + 1);
                 f.S = Cols(q, 0, q.W / 2 + 1);
                 f.Copy();
                 f.D = Cols(q, q.W - q.w / 2 - 1, q.W);
                 f.S = Cols(q, q.W / 2, q.W);
               }),
    RectEffect(14, "Unroll from left",
               [](Q q, F f) {
                 const int r = RollWidth(q.w, q.W);
                 f.D = Cols(q, q.w, q.w + r);
                 f.S = Cols(q, q.w + r, q.w + 2 * r);
                 f.CopyMirroredX();
                 f.D = f.S = Cols(q, 0, q.w);
               }),
    RectEffect(15, "Unroll from right",
               [](Q q, F f) {
                 const int r = RollWidth(q.w, q.W);
                 const int e = q.W - q.w - r;
                 f.D = Cols(q, e, q.W - q.w);
                 f.S = Cols(q, 2 * e - (q.W - q.w), e);
                 f.CopyMirroredX();
                 f.D = f.S = Cols(q, q.W - q.w, q.W);
               }),
    RectEffect(16, "Build up from right",
               [](Q q, F f) {
                 f.D = f.S = Cols(q, 0, q.w);
                 f.Copy();
                 f.D = Cols(q, q.w, q.W);
                 f.S = Cols(q, q.w, q.w + q.W / 20);
               }),
    RectEffect(17, "Build up from left",
               [](Q q, F f) {
                 f.D = f.S = Cols(q, q.W - q.w, q.W);
                 f.Copy();
                 f.D = Cols(q, 0, q.W - q.w);
                 f.S = Cols(q, q.W - q.w - q.W / 20, q.W - q.w);
               }),
    RectEffect(18, "Expand from bottom", [](Q q, F f) { f.D = Rows(q, q.H - q.h, q.H); }),
    RectEffect(19, "Expand from top", [](Q q, F f) { f.D = Rows(q, 0, q.h); }),
    RectEffect(20, "Slide in from bottom", [](Q q, F f) { f.D = Rows(q, q.H - q.h, 2 * q.H - q.h); }),
    RectEffect(21, "Slide in from top", [](Q q, F f) { f.D = Rows(q, q.h - q.H, q.h); }),
    RectEffect(22, "Reveal from top", [](Q q, F f) { f.D = f.S = Rows(q, 0, q.h); }),
    RectEffect(23, "Reveal from bottom", [](Q q, F f) { f.D = f.S = Rows(q, q.H - q.h, q.H); }),
    RectEffect(24, "Expand in from bottom",
               [](Q q, F f) {
                 f.D = Rows(q, 0, 2 * q.H - q.h);
                 f.S = Rows(q, 0, q.h);
               }),
    RectEffect(25, "Expand in from top",
               [](Q q, F f) {
                 f.D = Rows(q, q.h - q.H, q.H);
                 f.S = Rows(q, q.H - q.h, q.H);
               }),
    RectEffect(26, "Expand in to middle (horiz)",
               [](Q q, F f) {
                 f.D = Rows(q, q.h - q.H, 2 * q.H - q.h);
                 f.S = Rows(q, (q.H - q.h) / 2, (q.H + q.h) / 2);
               }),
    RectEffect(27, "Expand out from middle (horiz)",
               [](Q q, F f) { f.D = Rows(q, (q.H - q.h) / 2, (q.H + q.h) / 2); }),
    RectEffect(28, "Reveal from middle (horiz)",
               [](Q q, F f) { f.D = f.S = Rows(q, (q.H - q.h) / 2, (q.H + q.h) / 2); }),
    RectEffect(29, "Slide in from top / bottom",
               [](Q q, F f) {
                 f.D = f.S = Rows(q, 0, q.h / 2 + 1);
                 f.Copy();
                 f.D = f.S = Rows(q, q.H - q.h / 2 - 1, q.H);
               }),
    RectEffect(30, "Expand in from top / bottom",
               [](Q q, F f) {
                 f.D = Rows(q, 0, q.h / 2 + 1);
                 f.S = Rows(q, 0, q.H / 2 + 1);
                 f.Copy();
                 f.D = Rows(q, q.H - q.h / 2 - 1, q.H);
                 f.S = Rows(q, q.H / 2, q.H);
               }),
    RectEffect(31, "Unroll from top",
               [](Q q, F f) {
                 const int r = RollWidth(q.h, q.H);
                 f.D = Rows(q, q.h, q.h + r);
                 f.S = Rows(q, q.h + r, q.h + 2 * r);
                 f.CopyMirroredY();
                 f.D = f.S = Rows(q, 0, q.h);
               }),
    RectEffect(32, "Unroll from bottom",
               [](Q q, F f) {
                 const int r = RollWidth(q.h, q.H);
                 const int e = q.H - q.h - r;
                 f.D = Rows(q, e, q.H - q.h);
                 f.S = Rows(q, 2 * e - (q.H - q.h), e);
                 f.CopyMirroredY();
                 f.D = f.S = Rows(q, q.H - q.h, q.H);
               }),
    RectEffect(33, "Expand from bottom",
               [](Q q, F f) {
                 f.D = f.S = Rows(q, 0, q.h);
                 f.Copy();
                 f.D = Rows(q, q.h, q.H);
                 f.S = Rows(q, q.h, q.h + q.H / 20);
               }),
    RectEffect(34, "Expand in from top",
               [](Q q, F f) {
                 f.D = f.S = Rows(q, q.H - q.h, q.H);
                 f.Copy();
                 f.D = Rows(q, 0, q.H - q.h);
                 f.S = Rows(q, q.H - q.h - q.H / 20, q.H - q.h);
               }),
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
                 f.D = {q.w - q.W, q.h - q.H, 2 * q.W - q.w, 2 * q.H - q.h};
                 f.S = Centre(q);
               }),
    RectEffect(52, "Expand out from centre", [](Q q, F f) { f.D = Centre(q); }),
    RectEffect(53, "Reveal out from centre", [](Q q, F f) { f.D = f.S = Centre(q); }),
    RectEffect(54, "Reveal in to centre",
               [](Q q, F f) {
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
