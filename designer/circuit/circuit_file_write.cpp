// Writing the circuit file.
#include <string>

#include "common/cp1252.h"
#include "common/file_names.h"
#include "common/rounding.h"
#include "common/whole_file.h"
#include "designer/circuit/circuit_file.h"
#include "designer/circuit/file_text.h"

namespace corvane {

namespace {

// kCr ends the header values and each piece's values, kCrLf ends everything from the template file
// on and each note line; kCtrlZ is kept out of every text written.
constexpr const char* kCr = "\r";
constexpr const char* kCrLf = "\r\n";
constexpr char kCtrlZ = '\x1A';

// Background colours by their code 1..4.
constexpr TColor kBackgrounds[] = {0xFFFFFF, 0xA0A0A0, 0x60A060, 0x7090A0};

// The inverse of the reader's BackgroundOfCode: index i holds code i + 1, e.g. 0x60A060 gives 3.
int BackgroundCode(TColor color) {
  for (int i = 0; i < 4; ++i)
    if (kBackgrounds[i] == color) return i + 1;
  return 1;  // reads back as white, like every unknown code
}

// Splits on CR, LF or CR LF, each break counting once. There is always at least one line, so empty
// notes still write a single empty line, which the reader takes as the end of the notes.
std::vector<std::string> NoteLines(const std::string& notes) {
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < notes.size(); ++i) {
    const char c = notes[i];
    if (c == '\r' || c == '\n') {
      // Without this skip, CR LF would count as two breaks and add an empty line.
      if (c == '\r' && i + 1 < notes.size() && notes[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

// A one-line text must not hold a line end or Ctrl-Z, which would cut it
// (an LF right after the CR of line 21 would even be taken for its end).
bool StorableLine(std::string_view utf8) {
  // The text must be representable in Windows-1252 and hold no CR, LF or Ctrl-Z.
  return common::FitsCp1252(utf8) && utf8.find_first_of("\r\n\x1A") == std::string_view::npos;
}

// Converts to Windows-1252, then blanks Ctrl-Z everywhere and CR or LF in one-line texts. This way
// a save with ReplaceUnstorable cannot split a value across lines.
std::string Encode(std::string_view utf8, bool oneLine) {
  std::string bytes = common::Utf8ToCp1252(utf8);
  for (char& c : bytes)
    if (c == kCtrlZ || (oneLine && (c == '\r' || c == '\n'))) c = ' ';
  return bytes;
}

// Appends each value as text followed by the line end given; reals use the separator fixed at
// construction. Take moves the buffer out, so it is meant to be called once, at the end.
class TWriter {
 public:
  explicit TWriter(char separator) : separator_(separator) {}
  void Text(const std::string& bytes, const char* end) { out_ += bytes + end; }
  void Int(long long v, const char* end) { Text(std::to_string(v), end); }
  void Bool(bool v, const char* end) { Text(v ? "1" : "0", end); }
  void Real(double v, const char* end) { Text(FormatReal(v, separator_), end); }
  std::string Take() { return std::move(out_); }

 private:
  char separator_;
  std::string out_;
};

}  // namespace

// For example, "Óvalo.cvc" is 9 characters, so 5 are kept and the title is "Óvalo"; a name shorter
// than four characters gives an empty title.
std::string TitleFromFileName(const std::string& path) {
  const std::string name = common::ExtractFileName(path);
  // Count characters, not bytes, so an accent before the extension stays whole.
  size_t chars = common::Utf8Length(name);
  size_t keep = chars >= 4 ? chars - 4 : 0;
  size_t pos = 0;
  for (size_t k = 0; k < keep; ++k) common::cp1252_detail::NextCodePoint(name, pos);
  return name.substr(0, pos);
}

std::vector<std::string> UnstorableTexts(const TCircuit& circuit, const std::string& title,
                                         const TCircuitFileContext& context) {
  std::vector<std::string> bad;
  if (!StorableLine(title)) bad.push_back("title");
  if (!StorableLine(circuit.TemplateFile)) bad.push_back("template file");
  // Line breaks are allowed here because NoteLines turns them into file lines; only Ctrl-Z and
  // characters outside Windows-1252 count against the notes.
  if (!common::FitsCp1252(context.Notes) || context.Notes.find(kCtrlZ) != std::string::npos) {
    bad.push_back("notes");
  }
  return bad;
}

std::string CircuitFileBytes(const TCircuit& c, const std::string& title,
                             const TCircuitFileContext& context, char decimalSeparator) {
  TWriter w(decimalSeparator);
  w.Text(Encode(title, true), kCr);
  w.Int(kCircuitFileVersion, kCr);
  w.Int(c.Count(), kCr);
  w.Real(c.OriginX, kCr);
  w.Real(c.OriginY, kCr);
  w.Bool(c.DefaultOuterBorder, kCr);
  w.Bool(c.DefaultInnerBorder, kCr);
  w.Int(c.LanePairs, kCr);
  w.Bool(c.GridVisible, kCr);
  w.Int(c.GridSize, kCr);
  // The reader skips this line and derives Closed from the rebuilt chain.
  w.Bool(c.Closed, kCr);
  w.Int(c.MaxX, kCr);
  w.Int(c.MinX, kCr);
  w.Int(c.MinY, kCr);
  w.Int(c.MaxY, kCr);
  // Reading builds piece 1 in this system, so it must be piece 1's own
  // (a cut or a reversal may have left another piece in front).
  w.Bool(c.Count() > 0 ? c.Pieces[1].IsNinco(c.LanePairs) : c.StartWithNinco, kCr);
  w.Int(c.DetailLevel, kCr);
  // The scale is rounded half to even to a whole number, e.g. 2.5 gives 2.
  w.Int(common::RoundHalfEven(c.Scale), kCr);
  w.Bool(c.ShowColorCode, kCr);
  w.Int(context.WorkAreaLength, kCr);
  w.Int(context.WorkAreaWidth, kCr);
  w.Text(Encode(c.TemplateFile, true), kCrLf);
  w.Bool(c.ShowTemplate, kCrLf);
  w.Bool(c.SingleRacing, kCrLf);
  w.Int(BackgroundCode(c.BackgroundColor), kCrLf);
  for (const TCircuitIcon& icon : c.Icons) {
    w.Int(icon.Kind, kCrLf);
    w.Real(icon.X, kCrLf);
    w.Real(icon.Y, kCrLf);
    w.Bool(icon.Selected, kCrLf);
  }
  w.Bool(c.ShowRulers, kCrLf);
  for (const TTrack& p : c.Pieces) {
    w.Int(p.Kind, kCr);
    w.Bool(p.Orientation != 0, kCr);
    w.Real(p.Angle, kCr);
    w.Bool(p.InnerBorder, kCr);
    w.Bool(p.OuterBorder, kCr);
    w.Bool(p.OuterHalfBorderEnd, kCr);
    w.Bool(p.OuterHalfBorderStart, kCr);
    w.Bool(p.InnerHalfBorderEnd, kCr);
    w.Bool(p.InnerHalfBorderStart, kCr);
    // The surface is stored 1-based; the reader maps 1..4 back and turns any other value into
    // asphalt.
    w.Int(p.Surface + 1, kCr);
  }
  for (const std::string& line : NoteLines(context.Notes)) w.Text(Encode(line, false), kCrLf);
  return w.Take();
}

TSaveReport SaveToFile(TCircuit& circuit, const std::string& path,
                       const TCircuitFileContext& context, const TSaveOptions& options) {
  TSaveReport report;
  const std::string title = TitleFromFileName(path);
  report.Unstorable = UnstorableTexts(circuit, title, context);
  // When a text cannot be stored and the user has not agreed to replacements, nothing is written
  // and the caller finds the list in Unstorable.
  if (!report.Unstorable.empty() && !options.ReplaceUnstorable) return report;
  const char separator =
      options.DecimalSeparator ? options.DecimalSeparator : LocaleDecimalSeparator();
  report.Error = common::WriteFileAtomically(
      path, CircuitFileBytes(circuit, title, context, separator));
  if (!report.Error.empty()) return report;
  report.Saved = true;
  // Modified and Title change only after a successful write, so a failed save leaves the circuit
  // marked as changed.
  circuit.Modified = false;
  circuit.Title = title;
  return report;
}

}  // namespace corvane
