/*
 * Turns a decoded picture into the bitmap a transition shows, in a fixed order of stages: sizing,
 * then placement on a screen-sized background, then the caption, then the margin. Each stage that
 * changes the picture builds a new bitmap already filled with the background colour and copies the
 * picture into it, so any area the picture leaves uncovered shows that colour. The size helpers
 * are plain arithmetic and are also used by the decoder and the control to predict the sized
 * picture. The previous-picture bitmap belongs to the caller, and PreparePicture rewrites it on
 * every call.
 */
#include "screensaver/slideshow/picture_layout.h"

#include <algorithm>

#include "common/muldiv.h"
#include "common/rounding.h"
#include "screensaver/platform/blit.h"
#include "screensaver/platform/stretch_copy.h"

namespace glimmo {

namespace {

constexpr int kOptimization = 0;
constexpr int kOriginalSize = 1;
constexpr int kCaptionBelow = 1, kCaptionAbove = 2, kCaptionBottom = 3, kCaptionTop = 4, kCaptionAtXY = 5;

// True when either side is over the screen's. A 1920x500 picture on a 1600x900 screen counts as
// larger.
bool Larger(Size p, Size s) { return p.width > s.width || p.height > s.height; }

Bitmap24 Filled(Size size, uint32_t colour) {
  Bitmap24 b = Bitmap24::Create(size);
  FillRect(b, b.Bounds(), ColourToRgb(colour));
  return b;
}

void Tile(Bitmap24& dst, const Bitmap24& tile) {
  if (tile.IsEmpty()) return;
  for (int y = 0; y < dst.Height(); y += tile.Height()) {
    for (int x = 0; x < dst.Width(); x += tile.Width()) CopyBitmap(dst, {x, y}, tile, tile.Bounds());
  }
}

}  // namespace

Size ScaleToFit(Size p, Size s) {
  // A non-positive side on either size would divide by zero, so the picture size comes back
  // unchanged.
  if (p.width <= 0 || p.height <= 0 || s.width <= 0 || s.height <= 0) return p;
  const double rw = static_cast<double>(p.width) / s.width;
  const double rh = static_cast<double>(p.height) / s.height;
  // A very thin picture would truncate to nothing: keep one pixel of it.
  if (rw > rh) return {s.width, std::max<int>(1, static_cast<int>(common::Trunc(p.height / rw)))};
  return {std::max<int>(1, static_cast<int>(common::Trunc(p.width / rh))), s.height};
}

Size SizedPictureSize(Size p, Size s, int imageSize) {
  const int mode = std::clamp(imageSize, 0, 2);
  // Mode 0 only shrinks pictures that are too big. Mode 1 clamps them to the screen, and
  // PreparePicture then cuts them rather than scaling. Mode 2 always scales, so a small picture
  // grows to fill the screen.
  if (mode == kOptimization) return Larger(p, s) ? ScaleToFit(p, s) : p;
  if (mode == kOriginalSize) return Larger(p, s) ? s : p;
  return ScaleToFit(p, s);
}

CutCopy OriginalSizeCut(Size p, Size s) {
  CutCopy c;
  if (p.width > s.width) {
    // Example: a 2000-wide picture on a 1600-wide screen copies source columns 200 to 1800, the
    // middle of the picture. A narrower picture is copied whole and offset by half the slack.
    c.source.left = (p.width - s.width) / 2;
    c.source.right = c.source.left + s.width;
  } else {
    c.source.right = p.width;
    c.dest.x = (s.width - p.width) / 2;
  }
  if (p.height > s.height) {
    c.source.top = (p.height - s.height) / 2;
    c.source.bottom = c.source.top + s.height;
  } else {
    c.source.bottom = p.height;
    c.dest.y = (s.height - p.height) / 2;
  }
  return c;
}

Rect FitRect(Size p, const Rect& a) {
  if (p.width <= 0 || p.height <= 0) return a;
  int w, h;
  // Whichever side has the smaller scale factor limits the fit. Example: 400x300 into an 800x800
  // area gives 800/300 > 800/400, so w = 800 and h = MulDiv(300, 800, 400) = 600, centred at y =
  // 100.
  if (static_cast<double>(a.Height()) / p.height > static_cast<double>(a.Width()) / p.width) {
    w = a.Width();
    h = common::MulDiv(p.height, a.Width(), p.width);
  } else {
    h = a.Height();
    w = common::MulDiv(p.width, a.Height(), p.height);
  }
  const int x = a.left + (a.Width() - w) / 2;
  const int y = a.top + (a.Height() - h) / 2;
  return {x, y, x + w, y + h};
}

Point CaptionPoint(int position, Point xy, Size s, Size text, int areaHeight) {
  if (position == kCaptionAtXY) {
    // Negative coordinates become 0. A point past the screen edge is pulled back so the text ends
    // at that edge, but a point just inside the edge is kept, so the text may run off.
    Point p{std::max(xy.x, 0), std::max(xy.y, 0)};
    if (p.x > s.width) p.x = s.width - text.width;
    if (p.y > s.height) p.y = s.height - text.height;
    return p;
  }
  const int t = text.height + 10;
  // The picture's top edge as if it were centred. Below and Above are measured from here even when
  // the picture was placed at random.
  const int top = (s.height - areaHeight) / 2;
  int y = 10;
  switch (position) {
    case kCaptionBelow: y = top + areaHeight + 10; break;
    case kCaptionAbove: y = top - t; break;
    case kCaptionBottom: y = s.height - t; break;
    case kCaptionTop: y = 10; break;
    default: break;
  }
  // Keeps the caption at least 10 pixels from the top and t from the bottom; the lower bound is
  // applied last, so it wins on a very short screen. Example: height 600 and text 20 give t = 30,
  // so y lies in 10..570; Below on a 600-high picture asks for 610 and gets 570.
  y = std::min(std::max(y, 10), s.height - t);
  // The caption is always centred horizontally, or starts at 0 when it is wider than the screen.
  return {std::max((s.width - text.width) / 2, 0), y};
}

std::optional<Margin> MarginFor(Size p, Size r, bool previewLayout) {
  // Example: a picture of 800x600 against a reference of 1024x768 gives a margin of 1027x771, with
  // the picture at (114, 86).
  if (!previewLayout && p.width >= r.width && p.height >= r.height) return std::nullopt;
  Margin m;
  m.size = {std::max(p.width, r.width) + 3, std::max(p.height, r.height) + 3};
  m.at = {(m.size.width - p.width) / 2 + 1, (m.size.height - p.height) / 2 + 1};
  return m;
}

Bitmap24 PreparePicture(Bitmap24 pic, const PrepareOptions& o, Bitmap24& previous, common::ProgramRandom& random) {
  const Size s = o.screen;
  const uint32_t colour = o.colour;

  // Sizing.
  if (Larger(pic.GetSize(), s) && std::clamp(o.imageSize, 0, 2) == kOriginalSize) {
    const CutCopy c = OriginalSizeCut(pic.GetSize(), s);
    Bitmap24 cut = Filled(s, colour);
    CopyBitmap(cut, c.dest, pic, c.source);
    pic = std::move(cut);
  } else {
    const Size sized = SizedPictureSize(pic.GetSize(), s, o.imageSize);
    if (sized != pic.GetSize()) {
      Bitmap24 scaled = Filled(sized, colour);
      StretchCopy(scaled, scaled.Bounds(), pic, pic.Bounds());
      pic = std::move(scaled);
    }
  }
  const Size area = pic.GetSize();

  // Placement and background.
  const bool randomPlace = o.randomPosition && (area.width < s.width || area.height < s.height);
  const bool pictureBackground = o.backgroundKind != bkColour && o.backgroundPicture && !o.backgroundPicture->IsEmpty();
  // Any picture kind builds a screen-sized canvas, even when the background bitmap is missing or
  // empty; that canvas then shows only the colour.
  if (randomPlace || o.backgroundKind != bkColour) {
    Bitmap24 screen = Filled(s, colour);
    if (pictureBackground && o.backgroundKind == bkTiledPicture) Tile(screen, *o.backgroundPicture);
    if (pictureBackground && o.backgroundKind == bkStretchedPicture) {
      StretchCopy(screen, screen.Bounds(), *o.backgroundPicture, o.backgroundPicture->Bounds());
    }
    Point at{(s.width - area.width) / 2, (s.height - area.height) / 2};
    if (randomPlace) {
      at.x = random.Random(s.width - area.width);
      at.y = random.Random(s.height - area.height);
    }
    CopyBitmap(screen, at, pic, pic.Bounds());
    pic = std::move(screen);
  }

  // Caption.
  if (!o.caption.empty() && o.captionPosition != 0 && o.painter.measure && o.painter.draw) {
    // From here the picture is always screen-sized, with the earlier result centred on a new
    // canvas. The caption's vertical place comes from the sized height area.height, not from this
    // canvas.
    Bitmap24 screen = Filled(s, colour);
    CopyBitmap(screen, {(s.width - pic.Width()) / 2, (s.height - pic.Height()) / 2}, pic, pic.Bounds());
    const Size text = o.painter.measure(o.caption);
    o.painter.draw(screen, CaptionPoint(o.captionPosition, o.captionXY, s, text, area.height), o.caption);
    pic = std::move(screen);
  }

  // The first picture is its own previous picture, so it needs a margin only in the preview or
  // when it is smaller than itself, which never happens.
  if (previous.IsEmpty()) previous = pic;

  // Margin: a smaller picture also wipes what is left of the previous one.
  if (o.backgroundKind == bkColour) {
    // Outside the preview, the margin is measured against the previous picture, so a smaller new
    // picture gets a frame large enough to paint over all of the old one.
    const Size reference = o.previewLayout ? s : previous.GetSize();
    const auto margin = MarginFor(pic.GetSize(), reference, o.previewLayout);
    // The previous picture follows every picture, margin or not, so that a
    // later smaller one is measured against what is really on screen.
    previous = pic;
    if (margin) {
      Bitmap24 framed = Filled(margin->size, colour);
      CopyBitmap(framed, margin->at, pic, pic.Bounds());
      pic = std::move(framed);
    }
  }
  return pic;
}

}  // namespace glimmo
