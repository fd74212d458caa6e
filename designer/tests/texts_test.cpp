/*
 * Tests the two-language text table: Text(language, entry) returns an entry's string in Spanish or
 * English and throws std::out_of_range outside the table. The helpers built on it are tested too:
 * they split hints at "|", switch an untitled title between the languages and build the lane count
 * list. Fixed samples catch shifted or retyped rows. Checks over every slot cover which entries
 * are empty, the bars in hints, and fitting the Windows code page.
 */
#include "designer/ui/texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "common/cp1252.h"

namespace corvane {
namespace {

// One entry number and its exact text in each language.
struct Sample {
  int entry;
  std::string spanish;
  std::string english;
};

// Entries spread over the whole table, with the odd spellings, accents and
// blanks that must survive: a shifted or retyped row shows up here.
const Sample kSamples[] = {
    {0, "Dimensiones del Circuito", "Circuit Dimensions"},
    {1, "Longitud", "Lenght"},
    {12, "Faltan", "Default"},
    {23, "Pista de Conexiones", "Starting Straight"},
    {53, "Acerca de SlotCorvane", "About SlotCorvane"},
    {55, "Rectas", "Straigths"},
    {61, "Longitud en cm:", "Lenght in cm:"},
    {68, " Pistas", " Lanes"},
    {72, "Cancelar", "Cancel"},
    {73, "Sin Título", "Untitled"},
    {89, "Girar a la Derecha|Gira el circuito 22,5° a la derecha",
     "Rotate Right|Rotates the circuit 22.5° right"},
    {98,
     "Orientación.\rPara mantener esta opción fija, deseleccione\rcualquier pista y pulse "
     "este botón.|Cambia la orientación de las curvas",
     "Orientation|Changes the curves orientation"},
    {105, "Información", "Information"},
    {116, "¿Desea guardar los cambios?", "Do you wish to save changes?"},
    {117, "Sí", "Yes"},
    {119, "Remanente ", "Remaining "},
    {120, "Circuito cerrado ", "Circuit closed "},
    {121, "Circuito abierto ", "Circuit opened "},
    {122, "Límite de pistas ", "Tracks Limit "},
    {130, "Borde Externo de Curva Interior", "Inner Curve Outer Border"},
    {152, "Tipo de Tramo" + std::string(23, ' ') + "Necesarios En Stock Faltan",
     "Track Type" + std::string(13, ' ')},
    {159, "Conversión imposible: dos anchos distintos.", "Can`t convert: two different widths."},
    {163, "Conversión imposible: existen curvas interiores.",
     "Can`t convert: the circuit has inner curves."},
    {195, "No se puede encontrar ", "Can´t find "},
    {199, "", ""},
    {206, "¿Desea buscar otra solución?", "Do you wish to search another solution?"},
    {215, "Mando", "Controller"},
    {221, "Tierra", "Sand"},
    {223, "Alimentador", "Power Source"},
    {225, "Compacidad: ", "Compactness: "},
    {226, "Aprovechamiento del Espacio", "Area Proficiency"},
    {237, "Anchos incompatibles", "Wide incompatibility"},
    {238, "Mostrar Reglas", "Show Rulers"},
    {239, "", ""},
};

// Strings are compared byte for byte, so accents and trailing blanks must match.
TEST(Texts, SampleEntriesInBothLanguages) {
  for (const Sample& s : kSamples) {
    EXPECT_EQ(Text(kSpanish, s.entry), s.spanish) << "entry " << s.entry;
    EXPECT_EQ(Text(kEnglish, s.entry), s.english) << "entry " << s.entry;
  }
}

// Slots run from 0 to kTextSlots − 1, and entries 199 and 239 are the only ones empty, in both
// languages.
TEST(Texts, EveryListedEntryHasTextAndOnlyTheGapsAreEmpty) {
  for (int k = 0; k < kTextSlots; ++k) {
    bool gap = k == 199 || k == 239;
    for (int language : {kSpanish, kEnglish}) {
      EXPECT_EQ(Text(language, k).empty(), gap) << "entry " << k << " language " << language;
    }
  }
}

// Hints are split at "|" by the windows: a Spanish row that lost or gained
// its bar would put the wrong text in the tooltip or the status bar.
TEST(Texts, HintEntriesHaveOneBarInBothLanguages) {
  int hints = 0;
  for (int k = 0; k < kTextSlots; ++k) {
    // Counts the bars in one language's text for entry k.
    auto bars = [&](int language) {
      const std::string& t = Text(language, k);
      return std::count(t.begin(), t.end(), '|');
    };
    // At most one bar in English and the same count in Spanish, so a hint splits into the same
    // parts in both.
    EXPECT_LE(bars(kEnglish), 1) << "entry " << k;
    EXPECT_EQ(bars(kSpanish), bars(kEnglish)) << "entry " << k;
    hints += bars(kEnglish);
  }
  // 59 entries across the table are hints.
  EXPECT_EQ(hints, 59);
}

// Texts end up in files and on the printer through the Windows code page.
TEST(Texts, EveryTextIsValidUtf8InTheWindowsCodePage) {
  for (int k = 0; k < kTextSlots; ++k) {
    for (int language : {kSpanish, kEnglish}) {
      // Each string is checked as it is stored in the table.
      EXPECT_TRUE(common::FitsCp1252(Text(language, k))) << "entry " << k;
    }
  }
}

TEST(Texts, OutOfRangeIsRefused) {
  // Languages 0 and 3 are refused, and so are entries below 0 and at kTextSlots.
  EXPECT_THROW(Text(0, 1), std::out_of_range);
  EXPECT_THROW(Text(3, 1), std::out_of_range);
  EXPECT_THROW(Text(kSpanish, -1), std::out_of_range);
  EXPECT_THROW(Text(kEnglish, kTextSlots), std::out_of_range);
  EXPECT_FALSE(IsLanguage(0));
  EXPECT_TRUE(IsLanguage(kSpanish));
  EXPECT_TRUE(IsLanguage(kEnglish));
}

TEST(Texts, TitleFollowsTheLanguageOnlyWhileUntitled) {
  struct Case {
    std::string title;
    int language;
    std::string expected;
  };
  // Only an exact untitled text of either language is replaced by the other language's; numbered,
  // lowercase, other and empty titles are kept.
  const Case cases[] = {
      {"Sin Título", kEnglish, "Untitled"},
      {"Untitled", kSpanish, "Sin Título"},
      {"Untitled", kEnglish, "Untitled"},
      {"Sin Título", kSpanish, "Sin Título"},
      {"Untitled 3", kSpanish, "Untitled 3"},
      {"Sin Título 2", kEnglish, "Sin Título 2"},
      {"Oval", kSpanish, "Oval"},
      {"untitled", kSpanish, "untitled"},
      {"", kEnglish, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TitleForLanguage(c.title, c.language), c.expected) << c.title;
  }
}

TEST(Texts, HintParts) {
  // HintShort gives the text before the bar and HintLong the text after it.
  EXPECT_EQ(HintShort(Text(kEnglish, 74)), "Delete");
  EXPECT_EQ(HintLong(Text(kEnglish, 74)), "Deletes the selected track");
  // Carriage returns inside the short part are kept as they are.
  EXPECT_EQ(HintShort(Text(kSpanish, 98)),
            "Orientación.\rPara mantener esta opción fija, deseleccione\rcualquier pista y pulse "
            "este botón.");
  EXPECT_EQ(HintLong(Text(kSpanish, 98)), "Cambia la orientación de las curvas");
  // Without a bar both places show the whole text.
  EXPECT_EQ(HintShort(Text(kEnglish, 224)), "Fit to Window");
  EXPECT_EQ(HintLong(Text(kEnglish, 224)), "Fit to Window");
}

TEST(Texts, LaneCountItems) {
  // Each item is an even lane count from two to eight, followed by the language's word for lanes.
  EXPECT_EQ(LaneCountItems(kEnglish),
            (std::vector<std::string>{"2 Lanes", "4 Lanes", "6 Lanes", "8 Lanes"}));
  EXPECT_EQ(LaneCountItems(kSpanish),
            (std::vector<std::string>{"2 Pistas", "4 Pistas", "6 Pistas", "8 Pistas"}));
}

}  // namespace
}  // namespace corvane
