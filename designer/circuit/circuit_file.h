#pragma once
// The circuit file (.CVC): one value per line, Windows-1252, version 5
// written, versions 1 to 5 read (a higher version reads like 5).
//
// Loading is all or nothing: the file is parsed into a fresh circuit that
// replaces the caller's only when the whole file was understood. Saving
// goes through a temporary file renamed into place.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "designer/circuit/circuit.h"
#include "designer/circuit/file_text.h"

namespace corvane {

constexpr int kCircuitFileVersion = 5;
constexpr int kTextCantFind = 195;  // "Can´t find "

// What the window keeps beside the circuit and the file carries too.
struct TCircuitFileContext {
  int WorkAreaLength = kDefaultWorkAreaLength;  // mm
  int WorkAreaWidth = kDefaultWorkAreaWidth;
  std::string Notes;  // UTF-8, lines separated by "\n"
};

struct TSaveOptions {
  char DecimalSeparator = 0;  // '.' or ','; 0: the numeric locale's
  // The user agreed that characters the file cannot hold become "?" (and
  // line breaks in one-line texts blanks).
  bool ReplaceUnstorable = false;
};

struct TSaveReport {
  bool Saved = false;
  // Texts holding characters the file cannot store ("title", "template
  // file", "notes"); when not empty and not ReplaceUnstorable, nothing was
  // written.
  std::vector<std::string> Unstorable;
  std::string Error;  // why writing failed, from the system (CircuitSaveErrorText)
};

// The title a file name gives: the name after the last "/" or "\" without
// its last four characters (the extension).
std::string TitleFromFileName(const std::string& path);

// The texts of a save that the file cannot store (see TSaveReport).
std::vector<std::string> UnstorableTexts(const TCircuit& circuit, const std::string& title,
                                         const TCircuitFileContext& context);

// The file's bytes; unstorable characters become "?" or blanks.
std::string CircuitFileBytes(const TCircuit& circuit, const std::string& title,
                             const TCircuitFileContext& context, char decimalSeparator);

// Writes the file; on success clears Modified and sets Title from the name.
TSaveReport SaveToFile(TCircuit& circuit, const std::string& path,
                       const TCircuitFileContext& context, const TSaveOptions& options = {});

// A file understood whole.
struct TParsedCircuit {
  TCircuit Circuit;
  int Version = 0;
  TCircuitFileContext Context;
  // Values brought into range, one per line concerned (FileAdjustmentText).
  std::vector<TFileAdjustment> Adjustments;
};

struct TParseResult {
  std::optional<TParsedCircuit> Parsed;
  TFileError Error;
};

// Parses the bytes of a circuit file. No file access: the template picture
// is looked up by LoadFromFile.
TParseResult ParseCircuitFile(std::string_view bytes);

enum class TemplateState { None, Found, Missing };

struct TTemplateLookup {
  TemplateState State = TemplateState::None;
  std::string PicturePath;  // Found: the file to load
  std::string MissingName;  // Missing: the name without folder, for the message
};

// "Can´t find " and the name, in the language given.
std::string TemplateMissingMessage(int language, const std::string& missingName);

// A template found nowhere: the circuit stops naming it and hides it.
void ForgetTemplate(TCircuit& circuit);

struct TLoadOptions {
  // Where a template missing at its stored path is looked for; empty: the
  // process's current folder.
  std::string CurrentFolder;
  // Report a missing template but keep its name and switch in the circuit
  // (the command line rewrites files and must not drop them).
  bool KeepMissingTemplate = false;
};

struct TLoadReport {
  bool Loaded = false;
  TFileError Error;
  int Version = 0;
  TCircuitFileContext Context;
  std::vector<TFileAdjustment> Adjustments;
  TTemplateLookup Template;
};

// Reads the file into `circuit`, which is replaced only on success
// (Modified false, the template looked up; a missing one is cleared from
// the circuit and reported).
TLoadReport LoadFromFile(TCircuit& circuit, const std::string& path,
                         const TLoadOptions& options = {});

}  // namespace corvane
