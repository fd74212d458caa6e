/*
 * Turns the problems, range adjustments and failed saves recorded while reading or writing the
 * designer's files into English or Spanish text, where any language other than kEnglish gets
 * Spanish. Field names come from a table indexed by the TFileField value, and a compile-time check
 * keeps that table in step with the enum. FileProblemText picks a clause by fault kind and puts
 * "line N: " in front of it. The two exceptions are no fault, which gives an empty text, and
 * Unreadable, which carries the system's reason and no line number. Faults that echo the raw text
 * of a line quote it, while Outside, NotAVersion and NotALanguage show the value bare.
 */
#include "designer/circuit/circuit_file_messages.h"

#include <array>

#include "designer/ui/texts.h"

namespace corvane {

namespace {

// One row per field: the English name and the Spanish one with its article, so either fits the
// sentences below unchanged.
struct TFieldName {
  TFileField field;
  const char* english;
  const char* spanish;
};

// In enum order; a row out of place fails the build.
constexpr TFieldName kFieldNames[] = {
    {TFileField::None, "value", "el valor"},
    {TFileField::Version, "version", "la versión"},
    {TFileField::PieceCount, "number of pieces", "el número de tramos"},
    {TFileField::StartX, "start x", "la x inicial"},
    {TFileField::StartY, "start y", "la y inicial"},
    {TFileField::LanePairs, "lane pairs", "el número de pares de carriles"},
    {TFileField::GridSize, "grid size", "el tamaño de la cuadrícula"},
    {TFileField::BoxMaxX, "box max x", "la x máxima del recuadro"},
    {TFileField::BoxMinX, "box min x", "la x mínima del recuadro"},
    {TFileField::BoxMinY, "box min y", "la y mínima del recuadro"},
    {TFileField::BoxMaxY, "box max y", "la y máxima del recuadro"},
    {TFileField::DetailLevel, "detail level", "el nivel de detalle"},
    {TFileField::Scale, "scale", "la escala"},
    {TFileField::WorkAreaLength, "work area length", "la longitud del área de trabajo"},
    {TFileField::WorkAreaWidth, "work area width", "la anchura del área de trabajo"},
    {TFileField::BackgroundCode, "background code", "el código del color de fondo"},
    {TFileField::IconKind, "icon kind", "el tipo de icono"},
    {TFileField::IconX, "icon x", "la x del icono"},
    {TFileField::IconY, "icon y", "la y del icono"},
    {TFileField::PieceKind, "piece kind", "el tipo de tramo"},
    {TFileField::PieceAngle, "piece angle", "el ángulo del tramo"},
    {TFileField::Surface, "surface", "la superficie"},
    {TFileField::Language, "language", "el idioma"},
    {TFileField::StockCount, "stock count", "la cantidad en stock"},
};

// True only when row i holds the field whose value is i and the table has exactly StockCount + 1
// rows. FileFieldName indexes the table by the field's value, so a missing or swapped row would
// give a wrong name or read past the end.
constexpr bool InEnumOrder() {
  for (size_t i = 0; i < std::size(kFieldNames); ++i)
    if (static_cast<size_t>(kFieldNames[i].field) != i) return false;
  return static_cast<size_t>(TFileField::StockCount) + 1 == std::size(kFieldNames);
}
static_assert(InEnumOrder(), "every field needs its names, in enum order");

// Quotes make blanks or an empty line visible in the message, e.g. an empty value shows as "".
std::string Quoted(const std::string& value) { return "\"" + value + "\""; }

}  // namespace

std::string FileFieldName(TFileField field, int language) {
  const TFieldName& row = kFieldNames[static_cast<size_t>(field)];
  // Any language value other than kEnglish gives the Spanish name.
  return language == kEnglish ? row.english : row.spanish;
}

std::string FileProblemText(const TFileError& e, int language) {
  const bool en = language == kEnglish;
  const std::string field = FileFieldName(e.Field, language);
  std::string what;
  // The cases that return here produce messages without a line prefix; every other case falls
  // through to the prefix added after the switch.
  switch (e.Fault) {
    case TFileFault::None:
      return {};
    case TFileFault::Unreadable:
      return (en ? "The file cannot be read: " : "No se puede leer el fichero: ") + e.Value;
    case TFileFault::Missing:
      what = en ? field + " is missing (the file ends before it)"
                : "falta " + field + " (el fichero termina antes)";
      break;
    case TFileFault::NotWhole:
      what = field + (en ? " is not a whole number: " : " no es un número entero: ") + Quoted(e.Value);
      break;
    case TFileFault::NotNumber:
      what = field + (en ? " is not a usable number: " : " no es un número válido: ") + Quoted(e.Value);
      break;
    case TFileFault::OutOfRange:
      what = field + (en ? " is out of range: " : " está fuera de rango: ") + Quoted(e.Value);
      break;
    case TFileFault::Outside:
      what = (en ? field + " " + e.Value + " outside "
                 : field + " (" + e.Value + ") está fuera del intervalo ") +
             std::to_string(e.Low) + ".." + std::to_string(e.High);
      break;
    case TFileFault::NotAVersion:
      what = en ? "version " + e.Value + " is not a circuit file version"
                : e.Value + " no es una versión de fichero de circuito";
      break;
    // This fault carries the piece number in Low, not in Value.
    case TFileFault::PieceNotPlaced:
      what = en ? "piece " + std::to_string(e.Low) + " cannot be placed"
                : "el tramo " + std::to_string(e.Low) + " no se puede colocar";
      break;
    case TFileFault::NotALanguage:
      what = en ? "language " + e.Value + " is neither 1 nor 2"
                : "el idioma " + e.Value + " no es ni 1 ni 2";
      break;
  }
  return (en ? "line " : "línea ") + std::to_string(e.Line) + ": " + what;
}

std::string FileAdjustmentText(const TFileAdjustment& a, int language) {
  const bool en = language == kEnglish;
  const std::string field = FileFieldName(a.Field, language);
  const std::string from = std::to_string(a.From), to = std::to_string(a.To);
  return (en ? "line " : "línea ") + std::to_string(a.Line) + ": " +
         (en ? field + " " + from + " became " + to
             : field + " (" + from + ") se ha cambiado a " + to);
}

std::string CircuitSaveErrorText(const std::string& reason, int language) {
  return (language == kEnglish ? "The circuit could not be saved: "
                               : "No se ha podido guardar el circuito: ") +
         reason;
}

// Only the three names UnstorableTexts produces are translated; any other text comes back
// unchanged in both languages.
std::string UnstorableTextName(const std::string& what, int language) {
  if (language == kEnglish) return what;
  if (what == "title") return "título";
  if (what == "template file") return "fichero de plantilla";
  if (what == "notes") return "notas";
  return what;
}

}  // namespace corvane
