#pragma once
// A profile (INI) file read and written by the rules of the Windows profile
// calls, which the settings file and the authoring tool rely on:
// - section and key names compare without regard to letter case;
// - the keys of a section come back in file order; values are trimmed;
// - a missing key, or a number that does not parse, gives the caller's default;
// - writing a key replaces its value in place, or appends it at the end of its
//   section (the section is created at the end of the file when missing);
// - every other byte of the file (sections, comments, unknown keys, order,
//   line ends) is kept as it was.
// The file is Windows-1252 on disk (UTF-8 when it starts with a UTF-8 byte
// order mark); the API speaks UTF-8. New lines end in CR LF.
//
// The whole file is held in memory: reads never touch the disk again, and
// UpdateFile writes the content through a temporary file and a rename.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace glimmo {

// A whole decimal number with an optional sign and surrounding blanks, as
// the profile calls read integers. Nothing else parses (no hex, no "1.5").
std::optional<int64_t> ParseDecimal(std::string_view text);

class ProfileFile {
 public:
  ProfileFile() = default;

  // Reads `path`; a missing or unreadable file reads as empty. Saves go to
  // `savePath`, or to `path` when it is empty (a read-only installed file is
  // read from one place and saved to another with its whole content).
  void Open(const std::string& path, const std::string& savePath = {});
  // Replaces the content with these bytes (no file; UpdateFile then needs a
  // save path from Open).
  void LoadFromBytes(std::string_view bytes);

  const std::string& Path() const { return path_; }
  const std::string& SavePath() const { return savePath_; }
  // The file's bytes as they would be written now.
  std::string Bytes() const;
  bool Modified() const { return modified_; }

  bool SectionExists(std::string_view section) const;
  // Key names of the section, in file order (duplicates included).
  std::vector<std::string> ReadSection(std::string_view section) const;
  // Each key of the section in file order with the value ReadValue gives it
  // (a repeated key: its first value), in one pass over the section.
  std::vector<std::pair<std::string, std::string>> ReadSectionValues(std::string_view section) const;
  // The trimmed value, or nothing when the key is missing. A key line
  // without "=" has an empty value.
  std::optional<std::string> ReadValue(std::string_view section, std::string_view key) const;
  std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
  int ReadInteger(std::string_view section, std::string_view key, int def) const;
  // An integer; non-zero is true.
  bool ReadBool(std::string_view section, std::string_view key, bool def) const;

  // False (and nothing changes) for a name that cannot be written: empty,
  // holding a line break, or a key holding "=". Line breaks inside a value
  // become spaces, since they would split the line. Writing the value a key
  // already holds leaves its line untouched.
  bool WriteString(std::string_view section, std::string_view key, std::string_view value);
  bool WriteInteger(std::string_view section, std::string_view key, int value);
  bool WriteBool(std::string_view section, std::string_view key, bool value);

  // Writes the content to the save path when it changed: a temporary file
  // in the same folder, then a rename, so a failed write leaves the old file
  // whole. The folder is created when missing. True on success or when
  // there was nothing to write.
  bool UpdateFile();

 private:
  enum class Kind : uint8_t { kOther, kSection, kKey };
  struct Line {
    std::string text;  // raw bytes without the line end
    std::string eol;   // "\r\n", "\n", "\r" or "" (last line without one)
    Kind kind = Kind::kOther;
    std::string name;   // section or key name, raw, trimmed
    std::string value;  // key value, raw, trimmed
    size_t valueStart = 0;  // offset of the text after "=" (npos: no "=")
  };
  struct SectionRange {
    size_t header;  // index of the header line
    size_t end;     // one past the section's last line
  };

  static Line ParseLine(std::string text, std::string eol);
  std::string ToRaw(std::string_view utf8) const;
  std::string FromRaw(std::string_view raw) const;
  std::optional<SectionRange> FindSection(std::string_view rawSection) const;
  std::optional<size_t> FindKey(const SectionRange& range, std::string_view rawKey) const;

  std::vector<Line> lines_;
  std::string path_;
  std::string savePath_;
  bool utf8_ = false;  // the file began with a UTF-8 byte order mark
  bool modified_ = false;
};

}  // namespace glimmo
