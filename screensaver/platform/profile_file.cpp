/*
 * Reads and edits an INI-style settings file as a list of lines that keep their own text and line
 * ends, so untouched lines are written back byte for byte. Open loads the file, or nothing, into
 * lines_ through LoadFromBytes and ParseLine. Reads find a section and then a key by case-folded
 * name; writes edit or insert lines and set modified_. UpdateFile writes the whole text to a
 * temporary file and renames it over savePath_. A leading UTF-8 byte order mark selects UTF-8;
 * otherwise the lines hold Windows-1252, and ToRaw and FromRaw convert to and from UTF-8 at the
 * interface.
 */
#include "screensaver/platform/profile_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <limits>
#include <unordered_map>

#include "common/cp1252.h"

namespace glimmo {

namespace {

// When this byte order mark starts the file, the file is read and written as UTF-8.
constexpr std::string_view kBom = "\xEF\xBB\xBF";
// A settings file is a few kilobytes; anything far larger is not one.
constexpr std::uintmax_t kMaxFileSize = 16u << 20;

// '\n' is not listed because lines are already split before any trimming.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  // For example, "  a = b \t" becomes "a = b".
  return s.substr(b, e - b);
}

// Upper and lower case letters of Windows-1252 (and plain ASCII for UTF-8
// files), so "Été.jpg" and "éTÉ.JPG" name the same key as on Windows.
unsigned char FoldByte(unsigned char c, bool utf8) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  // UTF-8 files fold only ASCII letters, since their multibyte letters cannot be folded one byte
  // at a time.
  if (utf8) return c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c == 0x8A || c == 0x8C || c == 0x8E) return c + 16;
  if (c == 0x9F) return 0xFF;
  return c;
}

bool SameName(std::string_view a, std::string_view b, bool utf8) {
  // The names are compared byte by byte after folding, so differing lengths can never match.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (FoldByte(static_cast<unsigned char>(a[i]), utf8) != FoldByte(static_cast<unsigned char>(b[i]), utf8))
      return false;
  return true;
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

bool WriteWhole(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    // write may take fewer bytes than asked; the loop resumes at the offset reached and retries
    // calls interrupted by a signal.
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

// Accepts optional blanks and a sign around plain digits: "  -42 " gives -42, while "", "1e3", "12
// 3" and any run of more than 18 digits, even zeros, give nullopt.
std::optional<int64_t> ParseDecimal(std::string_view text) {
  std::string_view s = Trim(text);
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s.empty() || s.size() > 18) return std::nullopt;  // 18 digits cannot overflow
  int64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return negative ? -v : v;
}

// Lines are sorted into comments and other text, section headers and keys. A key without "=" keeps
// valueStart as npos and an empty value, and a "[" with no "]" is treated as neither. For example,
// "  Speed = 5 " gives name "Speed" and value "5", with valueStart just after the "=".
ProfileFile::Line ProfileFile::ParseLine(std::string text, std::string eol) {
  Line line;
  line.text = std::move(text);
  line.eol = std::move(eol);
  line.valueStart = std::string::npos;
  std::string_view t = Trim(line.text);
  if (t.empty() || t[0] == ';') return line;
  if (t[0] == '[') {
    size_t close = t.find(']');
    if (close != std::string_view::npos) {
      line.kind = Kind::kSection;
      // The name is the trimmed text between the brackets; anything after "]" is ignored.
      line.name = std::string(Trim(t.substr(1, close - 1)));
    }
    return line;
  }
  size_t eq = line.text.find('=');
  std::string_view full = line.text;
  std::string_view name = Trim(eq == std::string::npos ? full : full.substr(0, eq));
  if (name.empty()) return line;
  line.kind = Kind::kKey;
  line.name = std::string(name);
  if (eq != std::string::npos) {
    line.valueStart = eq + 1;
    line.value = std::string(Trim(full.substr(eq + 1)));
  }
  return line;
}

void ProfileFile::Open(const std::string& path, const std::string& savePath) {
  path_ = path;
  // An empty savePath means the file is saved back where it was read.
  savePath_ = savePath.empty() ? path : savePath;
  std::string bytes;
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  // A missing, oversized or non-regular file loads as empty, so reads return their defaults and
  // writes build the file from scratch.
  if (!ec && size <= kMaxFileSize && std::filesystem::is_regular_file(path, ec)) {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A stream failure other than end of file discards what was read.
    if (!in.good() && !in.eof()) bytes.clear();
  }
  LoadFromBytes(bytes);
}

void ProfileFile::LoadFromBytes(std::string_view bytes) {
  lines_.clear();
  modified_ = false;
  utf8_ = bytes.substr(0, kBom.size()) == kBom;
  if (utf8_) bytes.remove_prefix(kBom.size());
  // A line ends at CR LF, LF or a lone CR, so no value ever holds a line break.
  size_t pos = 0;
  while (pos < bytes.size()) {
    size_t end = bytes.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) {
      // A last line without a line end keeps an empty eol, so Bytes reproduces the file exactly.
      lines_.push_back(ParseLine(std::string(bytes.substr(pos)), ""));
      break;
    }
    // "a\r\nb" gives eol "\r\n" for the first line, while "a\rb" gives "\r".
    size_t eolSize = bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1;
    lines_.push_back(ParseLine(std::string(bytes.substr(pos, end - pos)), std::string(bytes.substr(end, eolSize))));
    pos = end + eolSize;
  }
}

std::string ProfileFile::Bytes() const {
  // The byte order mark is written back only when it was read.
  std::string out = utf8_ ? std::string(kBom) : std::string();
  for (const Line& l : lines_) {
    out += l.text;
    out += l.eol;
  }
  return out;
}

std::string ProfileFile::ToRaw(std::string_view utf8) const {
  return utf8_ ? std::string(utf8) : common::Utf8ToCp1252(utf8);
}

std::string ProfileFile::FromRaw(std::string_view raw) const {
  return utf8_ ? std::string(raw) : common::Cp1252ToUtf8(raw);
}

// The first matching header wins; its range runs up to the next header or the end, so a later
// duplicate section is never seen.
std::optional<ProfileFile::SectionRange> ProfileFile::FindSection(std::string_view rawSection) const {
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].kind != Kind::kSection || !SameName(lines_[i].name, rawSection, utf8_)) continue;
    size_t end = i + 1;
    while (end < lines_.size() && lines_[end].kind != Kind::kSection) ++end;
    return SectionRange{i, end};
  }
  return std::nullopt;
}

// Only the first matching key in the range is found.
std::optional<size_t> ProfileFile::FindKey(const SectionRange& range, std::string_view rawKey) const {
  for (size_t i = range.header + 1; i < range.end; ++i)
    if (lines_[i].kind == Kind::kKey && SameName(lines_[i].name, rawKey, utf8_)) return i;
  return std::nullopt;
}

bool ProfileFile::SectionExists(std::string_view section) const {
  return FindSection(ToRaw(section)).has_value();
}

std::vector<std::string> ProfileFile::ReadSection(std::string_view section) const {
  std::vector<std::string> keys;
  auto range = FindSection(ToRaw(section));
  if (!range) return keys;
  // Key names are listed in file order, duplicates included.
  for (size_t i = range->header + 1; i < range->end; ++i)
    if (lines_[i].kind == Kind::kKey) keys.push_back(FromRaw(lines_[i].name));
  return keys;
}

std::vector<std::pair<std::string, std::string>> ProfileFile::ReadSectionValues(std::string_view section) const {
  std::vector<std::pair<std::string, std::string>> entries;
  auto range = FindSection(ToRaw(section));
  if (!range) return entries;
  // Looking each key up again would be quadratic: a list section may hold
  // thousands of entries.
  std::unordered_map<std::string, const std::string*> first;
  for (size_t i = range->header + 1; i < range->end; ++i) {
    const Line& line = lines_[i];
    if (line.kind != Kind::kKey) continue;
    std::string folded = line.name;
    for (char& c : folded) c = static_cast<char>(FoldByte(static_cast<unsigned char>(c), utf8_));
    // try_emplace keeps the first value for each folded name, so "A=1" followed by "a=2" yields
    // ("A","1") and ("a","1"), matching what ReadValue finds.
    const std::string* value = first.try_emplace(std::move(folded), &line.value).first->second;
    entries.emplace_back(FromRaw(line.name), FromRaw(*value));
  }
  return entries;
}

std::optional<std::string> ProfileFile::ReadValue(std::string_view section, std::string_view key) const {
  auto range = FindSection(ToRaw(section));
  if (!range) return std::nullopt;
  auto at = FindKey(*range, ToRaw(key));
  if (!at) return std::nullopt;
  return FromRaw(lines_[*at].value);
}

std::string ProfileFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
  auto v = ReadValue(section, key);
  return v ? *v : std::string(def);
}

int ProfileFile::ReadInteger(std::string_view section, std::string_view key, int def) const {
  auto v = ReadValue(section, key);
  if (!v) return def;
  auto n = ParseDecimal(*v);
  // Text that does not parse, or a number outside the int range such as "3000000000", gives the
  // default.
  if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) return def;
  return static_cast<int>(*n);
}

bool ProfileFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
  // Any nonzero integer reads as true; text that does not parse gives the default.
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

bool ProfileFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  std::string rawSection = ToRaw(section);
  std::string rawKey = ToRaw(key);
  // An empty name, a line break or a "]" would make the header parse differently when the file is
  // read back.
  if (Trim(rawSection).empty() || HasLineBreak(rawSection) || rawSection.find(']') != std::string::npos)
    return false;
  std::string_view trimmedKey = Trim(rawKey);
  // An "=" would split the key, and a leading "[" or ";" would turn the line into a header or a
  // comment.
  if (trimmedKey.empty() || HasLineBreak(rawKey) || rawKey.find('=') != std::string::npos ||
      trimmedKey[0] == '[' || trimmedKey[0] == ';')
    return false;
  std::string rawValue = ToRaw(value);
  // A value cannot span lines, so line breaks become spaces.
  for (char& c : rawValue)
    if (c == '\r' || c == '\n') c = ' ';

  auto range = FindSection(rawSection);
  if (!range) {
    // A last line without a line end gets one, so the new header starts on its own line.
    if (!lines_.empty() && lines_.back().eol.empty()) lines_.back().eol = "\r\n";
    lines_.push_back(ParseLine("[" + rawSection + "]", "\r\n"));
    lines_.push_back(ParseLine(rawKey + "=" + rawValue, "\r\n"));
    modified_ = true;
    return true;
  }
  if (auto at = FindKey(*range, rawKey)) {
    Line& line = lines_[*at];
    // An unchanged value leaves modified_ alone, so UpdateFile has nothing to write.
    if (line.valueStart != std::string::npos && line.value == rawValue) return true;
    std::string text;
    if (line.valueStart == std::string::npos) {
      // A bare key line gains an "=" and the value.
      text = line.text + "=" + rawValue;
    } else {
      // Keep the key and the blanks after "=" as the file had them.
      size_t keep = line.valueStart;
      while (keep < line.text.size() && (line.text[keep] == ' ' || line.text[keep] == '\t')) ++keep;
      // For example, "Speed =  5" written with 7 becomes "Speed =  7".
      text = line.text.substr(0, keep) + rawValue;
    }
    // Parsing again refreshes name, value and valueStart from the new text.
    line = ParseLine(std::move(text), line.eol);
    modified_ = true;
    return true;
  }
  // After the section's last non-blank line, so blank separators stay
  // before the next section.
  size_t insertAt = range->header + 1;
  for (size_t i = range->header + 1; i < range->end; ++i)
    if (!Trim(lines_[i].text).empty()) insertAt = i + 1;
  // When the section holds only blank lines, insertAt - 1 is the header itself. For example, with
  // a header at 0, keys at 1 and 2, a blank at 3 and the next header at 4, the new key goes in at
  // 3.
  if (lines_[insertAt - 1].eol.empty()) lines_[insertAt - 1].eol = "\r\n";
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt),
                ParseLine(rawKey + "=" + rawValue, "\r\n"));
  modified_ = true;
  return true;
}

bool ProfileFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  return WriteString(section, key, std::to_string(value));
}

bool ProfileFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  return WriteString(section, key, value ? "1" : "0");
}

bool ProfileFile::UpdateFile() {
  // With nothing changed, success is returned without touching the disk.
  if (!modified_) return true;
  if (savePath_.empty()) return false;
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path target(savePath_);
  // Errors are ignored here; mkstemp then fails when the folder still does not exist.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);

  // The temporary file sits beside the target, so the rename replaces the target in a single step.
  std::string temp = savePath_ + ".XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  struct stat st {};
  // An existing file keeps its permission bits; a new one gets 0644 instead of mkstemp's own mode.
  mode_t mode = ::stat(savePath_.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
  // fsync runs before the rename so the new contents are on disk before they replace the old file.
  bool ok = WriteWhole(fd, Bytes()) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
  // close always runs, and a failed close also fails the save.
  ok = ::close(fd) == 0 && ok;
  if (!ok || ::rename(temp.c_str(), savePath_.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  // Later saves go to the same file that was just written.
  path_ = savePath_;
  modified_ = false;
  return true;
}

}  // namespace glimmo
