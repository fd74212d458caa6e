// Reading the circuit file.
#include <sys/stat.h>

#include <algorithm>
#include <cmath>

#include "common/cp1252.h"
#include "common/file_names.h"
#include "common/whole_file.h"
#include "designer/circuit/circuit_file.h"
#include "designer/circuit/file_text.h"
#include "designer/ui/texts.h"

namespace corvane {

namespace {

// Far beyond any work area, yet small enough that every coordinate
// derived from it still fits the integer box and pixel arithmetic.
constexpr double kMaxReal = 1e9;
constexpr size_t kMaxFileBytes = 16 << 20;
constexpr int kMinWorkArea = 1000;  // mm, the settings dialog's limits
constexpr int kMaxWorkArea = 12000;
constexpr int kMaxGridSize = kMaxWorkArea;
constexpr int kMaxIconKind = 5;
constexpr int kMaxScale = 1000;  // mm per pixel

// Thrown to leave the parse at the first problem.
struct TMalformed {
  TFileError Error;
};


// Reads the values of the file in order; every refusal names its line.
class TValueReader {
 public:
  explicit TValueReader(std::string_view bytes) : lines_(bytes) {}

  int Line() const { return lines_.LineNumber(); }

  // A missing line reads as an empty text.
  std::string_view Raw() { return lines_.Next().value_or(std::string_view()); }
  std::string Text() { return common::Cp1252ToUtf8(Raw()); }
  bool Bool() { return Raw() == "1"; }

  int Int(TFileField what) {
    const std::string_view text = Number(what);
    const auto v = ParseInt(text);
    if (!v) Fail(TFileFault::NotWhole, what, ShownFileText(text));
    return *v;
  }

  int IntIn(TFileField what, int lo, int hi) {
    const int v = Int(what);
    if (v < lo || v > hi) Fail(TFileFault::Outside, what, std::to_string(v), lo, hi);
    return v;
  }

  double Real(TFileField what) {
    const std::string_view text = Number(what);
    const auto v = ParseReal(text);
    if (!v) Fail(TFileFault::NotNumber, what, ShownFileText(text));
    if (std::abs(*v) > kMaxReal) Fail(TFileFault::OutOfRange, what, ShownFileText(text));
    return *v;
  }

  [[noreturn]] void Fail(TFileFault fault, TFileField what, std::string value = {}, int lo = 0,
                         int hi = 0) {
    throw TMalformed{{Line(), fault, what, std::move(value), lo, hi}};
  }

  // Notes: lines up to the first empty one or the end of the text.
  std::string Notes() {
    std::string notes;
    for (bool first = true;; first = false) {
      const auto line = lines_.Next();
      if (!line || line->empty()) break;
      if (!first) notes += '\n';
      notes += common::Cp1252ToUtf8(*line);
    }
    return notes;
  }

 private:
  std::string_view Number(TFileField what) {
    const auto line = lines_.Next();
    if (!line) Fail(TFileFault::Missing, what);
    return *line;
  }

  TLineReader lines_;
};

// Keeps a value the original would have taken but this program cannot
// work with inside its range, and says so.
class TAdjuster {
 public:
  explicit TAdjuster(std::vector<TFileAdjustment>& notes) : notes_(notes) {}
  int Clamp(int line, TFileField what, int v, int lo, int hi) {
    return Replace(line, what, v, std::clamp(v, lo, hi));
  }
  int Replace(int line, TFileField what, int v, int replacement) {
    if (v != replacement) notes_.push_back({line, what, v, replacement});
    return replacement;
  }

 private:
  std::vector<TFileAdjustment>& notes_;
};

TColor BackgroundOfCode(int code) {
  switch (code) {
    case 2: return 0xA0A0A0;
    case 3: return 0x60A060;
    case 4: return 0x7090A0;
    default: return 0xFFFFFF;
  }
}

void ReadIcon(TValueReader& r, TAdjuster& adjust, TCircuitIcon& icon) {
  const int kind = r.Int(TFileField::IconKind);
  // An unknown accessory would have nothing to draw: the slot stays free.
  icon.Kind = kind >= 0 && kind <= kMaxIconKind ? kind : adjust.Replace(r.Line(), TFileField::IconKind, kind, 0);
  icon.X = r.Real(TFileField::IconX);
  icon.Y = r.Real(TFileField::IconY);
  icon.Selected = r.Bool();
}

void ReadPiece(TValueReader& r, TCircuit& c, int i, int version) {
  // The insertion goes after the piece read before, as an interactive one.
  if (i > 1) c.Pieces[i - 1].Selected = true;
  const auto kind = static_cast<TTrackKind>(r.IntIn(TFileField::PieceKind, 0, kTrackKindCount - 1));
  const uint8_t orientation = r.Bool() ? 1 : 0;
  const int kindLine = r.Line() - 1;
  if (!c.InsertPiece(kind, orientation) || c.Count() != i) {
    throw TMalformed{{kindLine, TFileFault::PieceNotPlaced, TFileField::PieceKind, {}, i, 0}};
  }
  TTrack& p = c.Pieces[i];
  // Only piece 1's angle counts: every later one follows from the chain.
  p.Angle = r.Real(TFileField::PieceAngle);
  p.InnerBorder = r.Bool();
  p.OuterBorder = r.Bool();
  p.OuterHalfBorderEnd = r.Bool();
  p.OuterHalfBorderStart = r.Bool();
  p.InnerHalfBorderEnd = r.Bool();
  p.InnerHalfBorderStart = r.Bool();
  if (version >= 3) {
    const int surface = r.Int(TFileField::Surface);
    p.Surface = surface >= 1 && surface <= 4 ? static_cast<TSurface>(surface - 1) : sfAsphalt;
  }
}

TParsedCircuit Parse(std::string_view bytes) {
  TValueReader r(bytes);
  TParsedCircuit out{TCircuit(1500, 1000), 0, {}, {}};
  TCircuit& c = out.Circuit;
  TAdjuster adjust(out.Adjustments);

  c.Title = r.Text();
  out.Version = r.Int(TFileField::Version);
  if (out.Version < 1) r.Fail(TFileFault::NotAVersion, TFileField::Version, std::to_string(out.Version));
  const int v = out.Version;
  const int count = r.IntIn(TFileField::PieceCount, 0, kMaxPieces);
  c.OriginX = r.Real(TFileField::StartX);
  c.OriginY = r.Real(TFileField::StartY);
  c.DefaultOuterBorder = r.Bool();
  c.DefaultInnerBorder = r.Bool();
  c.LanePairs = r.IntIn(TFileField::LanePairs, 1, 4);
  c.GridVisible = r.Bool();
  // The move commands step by the grid and the placement divides by it.
  const int grid = r.Int(TFileField::GridSize);
  c.GridSize = grid >= 1 && grid <= kMaxGridSize ? grid : adjust.Replace(r.Line(), TFileField::GridSize, grid, 200);
  r.Raw();  // Closed follows from the rebuilt chain
  c.MaxX = r.Int(TFileField::BoxMaxX);
  c.MinX = r.Int(TFileField::BoxMinX);
  c.MinY = r.Int(TFileField::BoxMinY);
  c.MaxY = r.Int(TFileField::BoxMaxY);
  c.StartWithNinco = r.Bool();
  const int detail = r.Int(TFileField::DetailLevel);
  c.DetailLevel = adjust.Clamp(r.Line(), TFileField::DetailLevel, detail, 1, 5);
  const int scale = r.Int(TFileField::Scale);
  // Pixels are millimetres divided by the scale: none may be 0, and even
  // the largest work area keeps a drawing of some pixels.
  c.Scale = scale <= 0 ? adjust.Replace(r.Line(), TFileField::Scale, scale, 5)
                       : adjust.Clamp(r.Line(), TFileField::Scale, scale, 1, kMaxScale);
  c.ShowColorCode = r.Bool();
  const int length = r.Int(TFileField::WorkAreaLength);
  out.Context.WorkAreaLength = adjust.Clamp(r.Line(), TFileField::WorkAreaLength, length, kMinWorkArea, kMaxWorkArea);
  const int width = r.Int(TFileField::WorkAreaWidth);
  out.Context.WorkAreaWidth = adjust.Clamp(r.Line(), TFileField::WorkAreaWidth, width, kMinWorkArea, kMaxWorkArea);
  c.WorkShape.WorkLength = out.Context.WorkAreaLength;
  c.WorkShape.WorkWidth = out.Context.WorkAreaWidth;
  c.TemplateFile = r.Text();
  c.ShowTemplate = r.Bool();
  c.SingleRacing = r.Bool();
  if (v >= 2) c.BackgroundColor = BackgroundOfCode(r.Int(TFileField::BackgroundCode));
  if (v >= 3) {
    for (int i = 1; i <= 20; ++i) ReadIcon(r, adjust, c.Icons[i]);
  }
  if (v >= 4) {
    for (int i = 21; i <= kIconCount; ++i) ReadIcon(r, adjust, c.Icons[i]);
  }
  if (v >= 5) c.ShowRulers = r.Bool();

  for (int i = 1; i <= count; ++i) ReadPiece(r, c, i, v);
  if (count > 0) {
    for (TTrack& p : c.Pieces) p.Selected = false;
    // Applies piece 1's stored angle to every outline; an empty circuit
    // keeps the box stored in the file.
    c.Relink(false);
  }
  out.Context.Notes = r.Notes();
  c.Modified = false;
  return out;
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

TTemplateLookup LookUpTemplate(TCircuit& c, const TLoadOptions& options) {
  TTemplateLookup t;
  if (c.TemplateFile.empty()) return t;
  const std::string local = common::ToLocalSeparators(c.TemplateFile);
  const std::string name = common::ExtractFileName(c.TemplateFile);
  const std::string folder = options.CurrentFolder.empty() ? "." : options.CurrentFolder;
  for (const std::string& candidate : {c.TemplateFile, local, folder + "/" + name}) {
    if (FileExists(candidate)) {
      t.State = TemplateState::Found;
      t.PicturePath = candidate;
      return t;
    }
  }
  t.State = TemplateState::Missing;
  t.MissingName = name;
  if (!options.KeepMissingTemplate) ForgetTemplate(c);
  return t;
}

}  // namespace

TParseResult ParseCircuitFile(std::string_view bytes) {
  TParseResult result;
  try {
    result.Parsed.emplace(Parse(bytes));
  } catch (const TMalformed& m) {
    result.Error = m.Error;
  }
  return result;
}

std::string TemplateMissingMessage(int language, const std::string& missingName) {
  return Text(language, kTextCantFind) + missingName;
}

void ForgetTemplate(TCircuit& circuit) {
  circuit.TemplateFile.clear();
  circuit.ShowTemplate = false;
}

TLoadReport LoadFromFile(TCircuit& circuit, const std::string& path, const TLoadOptions& options) {
  TLoadReport report;
  std::string bytes;
  const std::string reason = common::ReadWholeFile(path, bytes, kMaxFileBytes);
  if (!reason.empty()) {
    report.Error = {0, TFileFault::Unreadable, TFileField::None, reason};
    return report;
  }
  TParseResult parsed = ParseCircuitFile(bytes);
  if (!parsed.Parsed) {
    report.Error = parsed.Error;
    return report;
  }
  report.Loaded = true;
  report.Version = parsed.Parsed->Version;
  report.Context = std::move(parsed.Parsed->Context);
  report.Adjustments = std::move(parsed.Parsed->Adjustments);
  report.Template = LookUpTemplate(parsed.Parsed->Circuit, options);
  circuit = std::move(parsed.Parsed->Circuit);
  return report;
}

}  // namespace corvane
