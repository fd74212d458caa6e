#pragma once
// The messages of the designer's files in the user's language: problems
// met reading a circuit or stock file, values brought into range, and
// failed saves. Every message about a line starts with its number.

#include <string>

#include "designer/circuit/file_text.h"

namespace corvane {

// The field's name in running text; the Spanish one with its article
// ("grid size", "el tamaño de la cuadrícula").
std::string FileFieldName(TFileField field, int language);

// "line 12: grid size is not a whole number: "x"", or for line 0 why the
// file could not be read at all. Empty when there is no problem.
std::string FileProblemText(const TFileError& error, int language);

// "line 12: grid size 0 became 200".
std::string FileAdjustmentText(const TFileAdjustment& adjustment, int language);

// A circuit file that could not be written; `reason` comes from the system.
std::string CircuitSaveErrorText(const std::string& reason, int language);

// Name of a text the circuit file cannot store ("title", "template file",
// "notes", as UnstorableTexts gives them).
std::string UnstorableTextName(const std::string& what, int language);

}  // namespace corvane
