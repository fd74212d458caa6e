// The messages about the designer's files, in both languages, from real
// bad input.
#include "designer/circuit/circuit_file_messages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "designer/circuit/circuit_file.h"
#include "designer/stock/stock_file.h"
#include "designer/tests/file_fixtures.h"
#include "designer/ui/texts.h"

namespace corvane {
namespace {

using testing::DataPath;
using testing::FirstLines;
using testing::ReadBytes;
using testing::ReplaceLine;
using testing::TempFolder;
using testing::WriteBytes;

// One table row. `what` labels the row through SCOPED_TRACE, `bytes` is the input given to the
// parser, and the two strings are the exact messages expected in each language.
struct BothLanguages {
  const char* what;
  std::string bytes;
  std::string english;
  std::string spanish;
};

// The same refusal value is rendered in English and in Spanish and compared word for word. A
// wording change in either language therefore fails here. Each message names the line it comes
// from and quotes the offending text.
TEST(CircuitFileMessages, RefusedFilesAreExplainedInBothLanguages) {
  const std::string oval = ReadBytes(DataPath("oval.CVC"));
  // Each row damages one line of the oval fixture, or cuts it short, so that parsing is refused.
  // FirstLines(oval, 206) keeps 206 lines, so the parser asks for the 207th and reports it
  // missing. The long-text row expects the quoted value to be cut to 40 characters, the accented
  // letter plus 39 x, and then followed by an ellipsis.
  const BothLanguages cases[] = {
      {"version not a number", ReplaceLine(oval, 2, "five"),
       "line 2: version is not a whole number: \"five\"",
       "línea 2: la versión no es un número entero: \"five\""},
      {"version 0", ReplaceLine(oval, 2, "0"), "line 2: version 0 is not a circuit file version",
       "línea 2: 0 no es una versión de fichero de circuito"},
      {"too many pieces", ReplaceLine(oval, 3, "301"), "line 3: number of pieces 301 outside 0..300",
       "línea 3: el número de tramos (301) está fuera del intervalo 0..300"},
      {"huge start x", ReplaceLine(oval, 4, "2E9"), "line 4: start x is out of range: \"2E9\"",
       "línea 4: la x inicial está fuera de rango: \"2E9\""},
      {"start y overflows", ReplaceLine(oval, 5, "1E400"),
       "line 5: start y is not a usable number: \"1E400\"",
       "línea 5: la y inicial no es un número válido: \"1E400\""},
      {"unknown piece kind", ReplaceLine(oval, 187, "15"), "line 187: piece kind 15 outside 0..14",
       "línea 187: el tipo de tramo (15) está fuera del intervalo 0..14"},
      {"cut after piece 2", FirstLines(oval, 206),
       "line 207: piece kind is missing (the file ends before it)",
       "línea 207: falta el tipo de tramo (el fichero termina antes)"},
      // Windows-1252 shown as UTF-8, cut after 40 characters.
      {"long accented text", ReplaceLine(oval, 25, "\xF1" + std::string(50, 'x')),
       "line 25: background code is not a whole number: \"ñ" + std::string(39, 'x') + "...\"",
       "línea 25: el código del color de fondo no es un número entero: \"ñ" + std::string(39, 'x') +
           "...\""},
  };
  for (const BothLanguages& c : cases) {
    SCOPED_TRACE(c.what);
    // ASSERT_FALSE returns from the whole test body, so a row that parses unexpectedly stops the
    // later rows as well.
    const TParseResult r = ParseCircuitFile(c.bytes);
    ASSERT_FALSE(r.Parsed);
    EXPECT_EQ(FileProblemText(r.Error, kEnglish), c.english);
    EXPECT_EQ(FileProblemText(r.Error, kSpanish), c.spanish);
  }
}

// Reading a missing file and saving into a missing folder both fail. The system's own reason is
// appended to a translated prefix, and that reason stays in English in the Spanish text too.
TEST(CircuitFileMessages, UnreadableFileAndFailedSaveKeepTheSystemsReason) {
  TempFolder dir;
  TCircuit circuit(0, 0);
  const TLoadReport load = LoadFromFile(circuit, dir / "none.CVC");
  ASSERT_FALSE(load.Loaded);
  EXPECT_EQ(FileProblemText(load.Error, kEnglish), "The file cannot be read: No such file or directory");
  EXPECT_EQ(FileProblemText(load.Error, kSpanish), "No se puede leer el fichero: No such file or directory");

  // The subfolder is never created inside the TempFolder, so opening the file for writing fails.
  const TSaveReport save = SaveToFile(circuit, dir / "no-folder/a.CVC", {});
  ASSERT_FALSE(save.Saved);
  // Save failures are rendered by CircuitSaveErrorText, not by FileProblemText.
  EXPECT_EQ(CircuitSaveErrorText(save.Error, kEnglish),
            "The circuit could not be saved: No such file or directory");
  EXPECT_EQ(CircuitSaveErrorText(save.Error, kSpanish),
            "No se ha podido guardar el circuito: No such file or directory");
}

// Out-of-range values do not refuse the file. Parsing succeeds and records one adjustment that
// names both the old and the new value, for example a scale of 5000 brought down to 1000.
TEST(CircuitFileMessages, ValuesBroughtIntoRangeAreExplainedInBothLanguages) {
  const std::string oval = ReadBytes(DataPath("oval.CVC"));
  const BothLanguages cases[] = {
      {"grid size 0", ReplaceLine(oval, 10, "0"), "line 10: grid size 0 became 200",
       "línea 10: el tamaño de la cuadrícula (0) se ha cambiado a 200"},
      {"huge scale", ReplaceLine(oval, 18, "5000"), "line 18: scale 5000 became 1000",
       "línea 18: la escala (5000) se ha cambiado a 1000"},
      {"unknown icon", ReplaceLine(oval, 34, "7"), "line 34: icon kind 7 became 0",
       "línea 34: el tipo de icono (7) se ha cambiado a 0"},
  };
  for (const BothLanguages& c : cases) {
    SCOPED_TRACE(c.what);
    const TParseResult r = ParseCircuitFile(c.bytes);
    // If parsing fails unexpectedly, the streamed English text shows the reason.
    ASSERT_TRUE(r.Parsed) << FileProblemText(r.Error, kEnglish);
    // Exactly one adjustment shows that the replaced line is the only value of the fixture that
    // gets brought into range.
    ASSERT_EQ(r.Parsed->Adjustments.size(), 1u);
    EXPECT_EQ(FileAdjustmentText(r.Parsed->Adjustments[0], kEnglish), c.english);
    EXPECT_EQ(FileAdjustmentText(r.Parsed->Adjustments[0], kSpanish), c.spanish);
  }
}

// UnstorableTexts returns a key for each text the circuit file cannot hold. Here the title and the
// text in the braced argument contain Ω, and the template file name contains a line break. The
// keys come back in the order title, template file, notes.
TEST(CircuitFileMessages, TextsTheFileCannotStoreAreNamedInBothLanguages) {
  TCircuit circuit(0, 0);
  circuit.TemplateFile = "plano\nuno.bmp";
  const std::vector<std::string> what = UnstorableTexts(circuit, "Curva Ω", {3000, 2000, "Ω"});
  ASSERT_EQ(what.size(), 3u);
  std::vector<std::string> english, spanish;
  // The keys themselves are language-neutral; UnstorableTextName turns each one into its name in
  // the given language.
  for (const std::string& w : what) {
    english.push_back(UnstorableTextName(w, kEnglish));
    spanish.push_back(UnstorableTextName(w, kSpanish));
  }
  EXPECT_EQ(english, (std::vector<std::string>{"title", "template file", "notes"}));
  EXPECT_EQ(spanish, (std::vector<std::string>{"título", "fichero de plantilla", "notas"}));
}

// Walks every TFileField value from 0 up to and including StockCount. For each language it
// requires a name that is not empty and that no other field shares.
TEST(CircuitFileMessages, EveryFieldHasItsOwnNameInEachLanguage) {
  for (int language : {kSpanish, kEnglish}) {
    std::set<std::string> names;
    for (int f = 0; f <= static_cast<int>(TFileField::StockCount); ++f) {
      const std::string name = FileFieldName(static_cast<TFileField>(f), language);
      EXPECT_FALSE(name.empty());
      // insert().second is false on a repeated name, and the name is streamed so that the clash is
      // visible.
      EXPECT_TRUE(names.insert(name).second) << name;
    }
  }
}

std::string StockLines(int language, int lines, int badLine, const char* bad) {
  std::string bytes;
  for (int n = 1; n <= lines; ++n)
    bytes += (n == badLine ? std::string(bad) : n == 1 ? std::to_string(language) : "0") + "\r\n";
  return bytes;
}

// The "cut" row writes only 30 lines, so the parser fails while asking for the 31st. Stock
// messages, unlike the circuit ones, are prefixed with the file name and a line break.
TEST(StockFileMessages, DamagedStockFilesAreExplainedInBothLanguages) {
  const BothLanguages cases[] = {
      {"letters", StockLines(2, 55, 17, "doce"),
       "line 17: stock count is not a whole number: \"doce\"",
       "línea 17: la cantidad en stock no es un número entero: \"doce\""},
      {"language 3", StockLines(2, 55, 1, "3"), "line 1: language 3 is neither 1 nor 2",
       "línea 1: el idioma 3 no es ni 1 ni 2"},
      {"cut", StockLines(1, 30, 0, ""), "line 31: stock count is missing (the file ends before it)",
       "línea 31: falta la cantidad en stock (el fichero termina antes)"},
  };
  for (const BothLanguages& c : cases) {
    SCOPED_TRACE(c.what);
    const TStockLoad load = ParseStock(c.bytes);
    EXPECT_EQ(StockProblemText(load.Problem, "s.CVs", kEnglish), "s.CVs:\n" + c.english);
    EXPECT_EQ(StockProblemText(load.Problem, "s.CVs", kSpanish), "s.CVs:\n" + c.spanish);
  }
}

// Saving a stock that was loaded from a damaged file keeps the damaged bytes as path + ".bak" and
// reports it in the save result. A second save through the same TStockFile gives no text, so the
// notice comes only once.
TEST(StockFileMessages, BackupNoticeAndFailedSaveInBothLanguages) {
  TempFolder dir;
  const std::string path = dir / "stock.CVs";
  // A language line followed by a line that is not a number makes the stock damaged.
  WriteBytes(path, "2\r\nbroken\r\n");
  TStockFile damaged(path);
  const TStockLoad load = damaged.Load();
  // Saves whatever stock and language Load still returned from the damaged file.
  const TStockSave kept = damaged.Save(load.Stock, load.Language);
  ASSERT_TRUE(kept.Saved) << kept.Reason;
  EXPECT_EQ(StockSaveText(kept, path, kEnglish), "The damaged stock file was kept as " + path + ".bak");
  EXPECT_EQ(StockSaveText(kept, path, kSpanish),
            "El fichero de stock dañado se ha conservado como " + path + ".bak");
  // The next save has nothing to say.
  EXPECT_EQ(StockSaveText(damaged.Save(load.Stock, load.Language), path, kSpanish), "");

  // "file" is made a plain file, so no path beneath it can be created and the system reports "Not
  // a directory". The failure text starts with the path and a line break.
  const std::string blocked = dir / "file/stock.CVs";
  WriteBytes(dir / "file", "x");
  TStockFile unwritable(blocked);
  const TStockSave failed = unwritable.Save(load.Stock, kSpanish);
  ASSERT_FALSE(failed.Saved);
  EXPECT_EQ(StockSaveText(failed, blocked, kEnglish),
            blocked + ":\nThe stock could not be saved: Not a directory");
  EXPECT_EQ(StockSaveText(failed, blocked, kSpanish),
            blocked + ":\nNo se ha podido guardar el stock: Not a directory");
}

}  // namespace
}  // namespace corvane
