/*
 * Holds every user-visible text in Spanish and English in one numbered table that is checked at
 * compile time. On first use the table is copied into two std::string arrays indexed by entry, and
 * Text returns references into them that stay valid for the rest of the program. Text is the
 * single lookup; it throws std::out_of_range for a language other than kSpanish or kEnglish, or
 * for an entry outside 0..kTextSlots-1. Hint texts keep a short and a long part separated by '|',
 * which HintShort and HintLong split apart. TitleForLanguage and LaneCountItems build on Text for
 * the untitled document name and the lane-count choices.
 */
#include "designer/ui/texts.h"

#include <array>
#include <stdexcept>

namespace corvane {
namespace {

// The table is stored as UTF-8; a compiler with another execution
// character set would corrupt every accented text.
static_assert(sizeof("é") == 3, "string literals must be UTF-8");

// One text entry in both languages. entry must equal the row's position in kRows. Either text may
// be empty or may hold a short and a long hint separated by '|'.
struct Row {
  int entry;
  const char* spanish;
  const char* english;
};

// Each row carries its number so that a missing or doubled row fails the
// build instead of shifting every later text.
constexpr Row kRows[] = {
    {0, "Dimensiones del Circuito", "Circuit Dimensions"},
    {1, "Longitud", "Lenght"},
    {2, "Anchura", "Width"},
    {3, "Cierre", "Close"},
    {4, "Longitud de Carriles", "Lane Lenghts"},
    {5, "Carril", "Lane"},
    {6, "Longitud Media de Carril", "Mean Lane Length"},
    {7, "Distancia:", "Distance:"},
    {8, "Ángulo:", "Angle:"},
    {9, "Tipo de Tramo", "Track Type"},
    {10, "Necesarios", "Required"},
    {11, "En Stock", "In Stock"},
    {12, "Faltan", "Default"},
    {13, "Lista de Tramos", "Track List"},
    {14, "Recta Estándar", "Standard Straight"},
    {15, "Media Recta", "Half Straight"},
    {16, "Cuarto de Recta", "Quarter Straight"},
    {17, "Curva Estándar", "Standard Curve"},
    {18, "Curva Interior", "Inner Curve"},
    {19, "Curva Exterior", "Outer Curve"},
    {20, "Curva Superexterior", "Super Outer Curve"},
    {21, "Pista de Cambio de Carril", "Changeover Track"},
    {22, "Chicane de Adaptación", "Adaptation Chicane"},
    {23, "Pista de Conexiones", "Starting Straight"},
    {24, "Borde Recto de Cierre", "Straight Closing Border"},
    {25, "Borde de Recta Estándar", "Standard Straight Border"},
    {26, "Borde de Media Recta", "Half Straight Border"},
    {27, "Borde de Cuarto de Recta", "Quarter Straight Border"},
    {28, "Borde Externo de Curva Estándar", "Standard Curve Outer Border"},
    {29, "Borde Interno de Curva Estándar", "Standard Curve Inner Border"},
    {30, "Borde Externo de Curva Interior", "Inner Curve Outer Border"},
    {31, "Borde Interno de Curva Interior", "Inner Curve Inner Border"},
    {32, "Borde Externo de Curva Exterior", "Outer Curve Outer Border"},
    {33, "Borde Interno de Curva Exterior", "Outer Curve Inner Border"},
    {34, "Borde Externo de Curva Superexterior", "Super Outer Curve Outer Border"},
    {35, "Borde Interno de Curva Superexterior", "Super Outer Curve Inner Border"},
    {36, "Opciones...", "Options..."},
    {37, "Herramientas", "Tools"},
    {38, "Stock de Tramos...", "Tracks Stock..."},
    {39, "Lista de Tramos...", "Track List..."},
    {40, "Dimensiones del Circuito...", "Circuit Dimensions..."},
    {41, "Acerca de...", "About..."},
    {42, "Ayuda", "Help"},
    {43, "Archivo", "File"},
    {44, "Nuevo", "New"},
    {45, "Abrir", "Open"},
    {46, "Guardar", "Save"},
    {47, "Guardar como...", "Save as..."},
    {48, "Salir", "Exit"},
    {49, "Edición", "Edit"},
    {50, "Cortar", "Cut"},
    {51, "Copiar Circuito", "Copy Circuit"},
    {52, "Pegar", "Paste"},
    {53, "Acerca de SlotCorvane", "About SlotCorvane"},
    {54, "Stock de Tramos", "Tracks Stock"},
    {55, "Rectas", "Straigths"},
    {56, "Curvas", "Curves"},
    {57, "Especiales", "Specials"},
    {58, "Bordes", "Borders"},
    {59, "Opciones", "Options"},
    {60, "Área de Trabajo", "Work Area"},
    {61, "Longitud en cm:", "Lenght in cm:"},
    {62, "Anchura en cm:", "Width in cm:"},
    {63, "Idioma", "Language"},
    {64, "Cuadrícula", "Grid Size"},
    {65, "Cuadrícula en cm:", "Grid Size in cm:"},
    {66, "Nivel de Detalle", "Detail Level"},
    {67, "Número de Carriles", "Number of Lanes"},
    {68, " Pistas", " Lanes"},
    {69, "Empezar con", "Start with"},
    {70, "Ancho NINCO", "NINCO Wide"},
    {71, "Ancho SCX", "SCX Wide"},
    {72, "Cancelar", "Cancel"},
    {73, "Sin Título", "Untitled"},
    {74, "Borrar|Borra el tramo seleccionado", "Delete|Deletes the selected track"},
    {75, "Fijar|Fija el tramo seleccionado", "Fix|Fixes the selected track"},
    {76, "Pista de Conexiones|Inserta una Pista de Conexiones", "Starting Straight|Inserts a Starting Straight"},
    {77, "Recta Estándar|Inserta una Recta Estándar", "Standard Straight|Inserts a Standard Straight"},
    {78, "Media Recta|Inserta una Media Recta", "Half Straight|Inserts a Half Straight"},
    {79, "Cuarto de Recta|Inserta un Cuarto de Recta", "Quarter Straight|Inserts a Quarter Straight"},
    {80, "Pista de Cambio de Carril|Inserta una Pista de Cambio de Carril", "Changeover Track|Inserts a Changeover Track"},
    {81, "Pista de Cambio de Carril|Inserta una Pista de Cambio de Carril", "Changeover Track|Inserts a Changeover Track"},
    {82, "Curva Interior|Inserta una Curva Interior", "Inner Curve|Inserts an Inner Curve"},
    {83, "Curva Estándar|Inserta una Curva Estándar", "Standard Curve|Inserts a Standard Curve"},
    {84, "Curva Exterior|Inserta una Curva Exterior", "Outer Curve|Inserts an Outer Curve"},
    {85, "Curva Superexterior|Inserta una Curva Superexterior", "Super Outer Curve|Inserts a Super Outer Curve"},
    {86, "Ampliar|Amplía la imagen", "Zoom In|Ampliates the image"},
    {87, "Reducir|Reduce la imagen", "Zoom Out|Reduces the image"},
    {88, "Cuadrícula|Muestra u oculta la cuadrícula", "Grid|Shows or hides the Grid"},
    {89, "Girar a la Derecha|Gira el circuito 22,5° a la derecha", "Rotate Right|Rotates the circuit 22.5° right"},
    {90, "Girar a la Izquierda|Gira el circuito 22,5° a la izquierda", "Rotate Left|Rotates the circuit 22.5° left"},
    {91, "Mover a la Derecha|Mueve el circuito a la derecha", "Move Right|Moves the circuit to the right"},
    {92, "Mover a la Izquierda|Mueve el circuito a la izquierda", "Move Left|Moves the circuit to the left"},
    {93, "Mover Abajo|Mueve el circuito hacia abajo", "Move Down|Moves the circuit down"},
    {94, "Mover Arriba|Mueve el circuito hacia arriba", "Move Up|Moves the circuit up"},
    {95, "Chicane de Adaptación|Inserta una Chicane de Adaptación", "Adaptation Chicane|Inserts an Adaptation Chicane"},
    {96, "Borde Exterior|Añade un Borde Exterior", "Outer Border|Adds an Outer Border"},
    {97, "Borde Interior|Añade un Borde Interior", "Inner Border|Adds an Inner Border"},
    {98, "Orientación.\rPara mantener esta opción fija, deseleccione\rcualquier pista y pulse este botón.|Cambia la orientación de las curvas", "Orientation|Changes the curves orientation"},
    {99, "Cerrar Circuito", "Close Circuit"},
    {100, "Usar Tramos", "Use Tracks"},
    {101, "Intentando cerrar el circuito. Espere, por favor...", "Trying to close the Circuit. Please wait..."},
    {102, "Cierre en proceso", "Closing in progress"},
    {103, "Cerrar", "Close"},
    {104, "Debe seleccionar un tramo antes de insertar.", "You must select a track before inserting."},
    {105, "Información", "Information"},
    {106, "Mostrar Código de Colores", "Show Color Code"},
    {107, "Código de Colores|Muestra el código de colores", "Color Code|Shows the color code"},
    {108, "Centrar|Centra el circuito en la pantalla", "Center|Centers the circuit on the screen"},
    {109, "Deshacer|Deshace la última acción", "Undo|Undo the last action"},
    {110, "Chicane de Salida|Inserta una chicane de salida", "Starting Chicane|Inserts an starting chicane"},
    {111, "Recta Chicane|Inserta una recta chicane", "Chicane Straight|Inserts a chicane straight"},
    {112, "Chicane Curva|Inserta una chicane curva", "Curved Chicane|Inserts a curved chicane"},
    {113, "Chicane de Salida", "Starting Chicane"},
    {114, "Recta Chicane", "Straight Chicane"},
    {115, "Chicane Curva", "Curved Chicane"},
    {116, "¿Desea guardar los cambios?", "Do you wish to save changes?"},
    {117, "Sí", "Yes"},
    {118, "No", "No"},
    {119, "Remanente ", "Remaining "},
    {120, "Circuito cerrado ", "Circuit closed "},
    {121, "Circuito abierto ", "Circuit opened "},
    {122, "Límite de pistas ", "Tracks Limit "},
    {123, "Aceptar", "OK"},
    {124, "Usar Stock", "Use Stock"},
    {125, "Holgura de Cierre en cm", "Closing Clearance in cm"},
    {126, "Barrera", "Barrier"},
    {127, "Primero debe seleccionar una curva bordeada.", "You must first select a bordered curve."},
    {128, "Borde de Cierre de Curva", "Curve Closing Border"},
    {129, "Bordes de Curva", "Curve Borders"},
    {130, "Borde Externo de Curva Interior", "Inner Curve Outer Border"},
    {131, "Cerrar Circuito|Cierra el circuito con tramos nuevos", "Close Circuit|Closes the circuit with new tracks"},
    {132, "Equilibrar Carriles|Equilibra los carriles con Pistas de Cambio de Carril", "Equilibrate Lanes|Equilibrates lanes using Changeover Tracks"},
    {133, "Nuevo|Crea un circuito nuevo", "New|Creates a new circuit"},
    {134, "Abrir|Abre un circuito del disco", "Open|Opens a circuit from disk"},
    {135, "Guardar|Guarda un circuito en el disco", "Save|Saves a circuit to disk"},
    {136, "Imprimir|Imprime el circuito", "Print|Prints the circuit"},
    {137, "Copiar Circuito|Copia la imagen del circuito al portapapeles", "Copy Circuit|Copies the circuit image onto the clipboard"},
    {138, "Opciones|Muestra el diálogo de opciones", "Options|Shows the options dialog"},
    {139, "Bordes Automáticos|Añade bordes a una curva de varias pistas", "Automatic Borders|Adds borders to a multiple tracks curve"},
    {140, "Notas|Permite escribir notas sobre el circuito", "Notes|Allows write notes about the circuit"},
    {141, "Notas", "Notes"},
    {142, "Stock de Tramos|Muestra el diálogo del stock", "Tracks Stock|Shows the stock dialog"},
    {143, "Control de Stock|Muestra la ventana de control del stock", "Tracks Stock Control|Shows the stock control window"},
    {144, "Dimensiones|Muestra las dimensiones del circuito", "Dimensions|Shows the circuit dimensions"},
    {145, "Lista de Tramos|Muestra la lista de tramos", "Track List|Shows the list of tracks"},
    {146, "Imprimir", "Print"},
    {147, "Impresora", "Printer"},
    {148, "Borrar Bordes Automáticos|Borra todos los bordes de una curva de varias pistas", "Delete Automatic Borders|Deletes all the borders of a multiple tracks curve"},
    {149, "Circuito", "Circuit"},
    {150, "Lista de Tramos", "Track List"},
    {151, "Configurar...", "Setup..."},
    {152, "Tipo de Tramo                       Necesarios En Stock Faltan", "Track Type             "},
    {153, "Convertir", "Convert"},
    {154, "Tipo de Conversión", "Convertion Type"},
    {155, "Añadir 2 Carriles Exteriores", "Add 2 Outer Lanes"},
    {156, "Añadir 2 Carriles Interiores", "Add 2 Inner Lanes"},
    {157, "Eliminar 2 Carriles Exteriores", "Delete 2 Outer Lanes"},
    {158, "Eliminar 2 Carriles Interiores", "Delete 2 Inner Lanes"},
    {159, "Conversión imposible: dos anchos distintos.", "Can`t convert: two different widths."},
    {160, "Conversión imposible: existen curvas superexteriores.", "Can`t convert: the circuit has super outer curves."},
    {161, "Conversión imposible: existen chicanes curvas.", "Can`t convert: the circuit has curved chicanes."},
    {162, "Conversión imposible: existen curvas exteriores.", "Can`t convert: the circuit has outer curves."},
    {163, "Conversión imposible: existen curvas interiores.", "Can`t convert: the circuit has inner curves."},
    {164, "Convertir|Amplía o reduce el número de carriles", "Convert|Ampliates or reduces the lane number"},
    {165, "Convertir...", "Convert..."},
    {166, "Equilibrar...", "Equilibrate..."},
    {167, "Notas...", "Notes..."},
    {168, "Deshacer", "Undo"},
    {169, "Borrar tramo...", "Delete track..."},
    {170, "Borra el tramo seleccionado", "Deletes the selected track"},
    {171, "Deshace la última acción", "Undoes the last action"},
    {172, "Copia el circuito al portapapeles", "Copies the circuit to the clipboard"},
    {173, "Muestra información sobre el programa", "Displays program information"},
    {174, "Muestra el diálogo de opciones", "Shows the options dialog"},
    {175, "Muestra la lista de tramos", "Shows the list of tracks"},
    {176, "Muestra las dimensiones del circuito", "Shows the circuit dimensions"},
    {177, "Muestra el diálogo del stock", "Shows the stock dialog"},
    {178, "Muestra la ventana de control del stock", "Shows the stock control window"},
    {179, "Cierra el circuito con tramos nuevos", "Closes the circuit with new tracks"},
    {180, "Equilibra los carriles con Pistas de Cambio de Carril", "Equilibrates lanes using Changeover Tracks"},
    {181, "Permite escribir notas sobre el circuito", "Allows write notes about the circuit"},
    {182, "Amplía o reduce el número de carriles", "Ampliates or reduces the lane number"},
    {183, "Crea un circuito nuevo", "Creates a new circuit"},
    {184, "Carga un circuito del disco", "Loads a circuit from disk"},
    {185, "Guarda el circuito actual", "Saves current circuit"},
    {186, "Guarda el circuito actual con otro nombre", "Saves current circuit with a different name"},
    {187, "Cierra la aplicación", "Closes the application"},
    {188, "Carrera individual|Añade o borra tramos de carrera individual", "Single racing|Adds or deletes single racing tracks"},
    {189, "Mostrar Plantilla|Muestra un mapa de bits como plantilla sobre la que dibujar", "Show Template|Shows a bitmap as a template to draw on"},
    {190, "Abrir Plantilla", "Open Template"},
    {191, "Abrir Plantilla...", "Open Template..."},
    {192, "Abre un mapa de bits como plantilla sobre la que dibujar", "Opens a bitmap as a template to draw on"},
    {193, "Curva Interior de Carrera Individual", "Single Racing Inner Curve"},
    {194, "Curva Exterior de Carrera Individual", "Single Racing Outer Curve"},
    {195, "No se puede encontrar ", "Can´t find "},
    {196, "Imprimir...", "Print..."},
    {197, "Muestra el diálogo de opciones de impresión", "Shows the print options dialog"},
    {198, "Debe borrar primero los tramos entre chicanes.", "You must delete first the tracks between chicanes."},
    {199, "", ""},
    {200, "Borrar todos los bordes|Borra todos los bordes", "Delete all borders|Deletes all borders"},
    {201, "Tiempos por Vuelta|Muestra el tiempo estimado de la pole", "Lap Times|Shows estimated pole time"},
    {202, "Estabilidad en Curva del Modelo", "Model Curve Stability"},
    {203, "Potencia del Motor del Modelo", "Model Engine Power"},
    {204, "Tiempos por Vuelta...", "Lap Times..."},
    {205, "Búsqueda Aleatoria", "Random Search"},
    {206, "¿Desea buscar otra solución?", "Do you wish to search another solution?"},
    {207, "Se necesitan curvas exteriores o superexteriores.", "Outer or super outer curves are required."},
    {208, "Color de Fondo", "Background Color"},
    {209, "Debe seleccionar una curva.", "You must select a curve."},
    {210, "Barreras|Añade o borra barreras de protección en el tramo seleccionado", "Crash Barriers|Adds or deletes crash barriers to the selected track"},
    {211, "Características del Modelo", "Model Features"},
    {212, "Primera Vuelta", "First Lap"},
    {213, "Borrar Barreras|Borra las barreras de los tramos seleccionados", "Delete Crash Barriers|Deletes selected tracks barriers"},
    {214, "Insertar Icono|Dibuja un icono sobre el circuito", "Insert Icon|Draws an icon on the circuit"},
    {215, "Mando", "Controller"},
    {216, "Cuenta Vueltas", "Lap Counter"},
    {217, "Salida", "Start"},
    {218, "Ayudante", "Assistant"},
    {219, "Asfalto", "Asphalt"},
    {220, "Nieve", "Snow"},
    {221, "Tierra", "Sand"},
    {222, "Agua", "Water"},
    {223, "Alimentador", "Power Source"},
    {224, "Ajustar a la Ventana", "Fit to Window"},
    {225, "Compacidad: ", "Compactness: "},
    {226, "Aprovechamiento del Espacio", "Area Proficiency"},
    {227, "Borrar Bordes Interiores|Borra los bordes interiores", "Delete Inner Borders|Deletes inner borders"},
    {228, "Borrar Bordes Exteriores|Borra los bordes exteriores", "Delete Outer Borders|Deletes outer borders"},
    {229, "Cortar Tramos|Corta los tramos seleccionados", "Cut Tracks|Cuts the selected tracks"},
    {230, "Copiar Tramos|Copia los tramos seleccionados", "Copy Tracks|Copies the selected tracks"},
    {231, "Pegar Tramos|Pega los tramos del portapapeles", "Paste Tracks|Copies the clipboard tracks"},
    {232, "Seleccionar Todo", "Select All"},
    {233, "Cortar Tramos", "Cut Tracks"},
    {234, "Copiar Tramos", "Copy Tracks"},
    {235, "Pegar Tramos", "Paste Tracks"},
    {236, "Seleccionar Todo", "Select All"},
    {237, "Anchos incompatibles", "Wide incompatibility"},
    {238, "Mostrar Reglas", "Show Rulers"},
    {239, "", ""},
};

// Walks the rows while counting, and fails at the first row whose entry differs from its position.
// With rows numbered 0, 1, 3, the third row fails because 3 != 2. A table that is in order but has
// too few or too many rows fails the final comparison with kTextSlots, so every slot of Column
// gets exactly one text.
constexpr bool NumberedInOrder() {
  int k = 0;
  for (const Row& row : kRows) {
    if (row.entry != k++) return false;
  }
  return k == kTextSlots;
}
// Being a static_assert, a gap, a repeat or a wrong row count stops the build instead of shifting
// every later text by one.
static_assert(NumberedInOrder(), "text rows must be numbered 0..239 in order");

using Column = std::array<std::string, kTextSlots>;

// The lambda runs once, at the first call; C++ static initialisation makes that first call
// thread-safe. The strings live until program exit, which is what lets Text hand out references.
// Column 0 takes the Spanish texts and column 1 the English ones, indexed by entry, and
// NumberedInOrder guarantees that every index is filled.
const std::array<Column, 2>& Columns() {
  static const std::array<Column, 2> columns = [] {
    std::array<Column, 2> c;
    for (const Row& row : kRows) {
      c[0][row.entry] = row.spanish;
      c[1][row.entry] = row.english;
    }
    return c;
  }();
  return columns;
}

// Entry of the name given to a circuit that has no file yet; TitleForLanguage compares titles
// against it.
constexpr int kUntitled = 73;

}  // namespace

// Only the two language constants are accepted; Text relies on this test before it indexes a
// column.
bool IsLanguage(int language) { return language == kSpanish || language == kEnglish; }

// Both checks run before any indexing, so a bad language or entry throws instead of reading
// outside the arrays. The message names the rejected value.
const std::string& Text(int language, int entry) {
  if (!IsLanguage(language)) {
    throw std::out_of_range("language " + std::to_string(language) + " is neither 1 nor 2");
  }
  if (entry < 0 || entry >= kTextSlots) {
    throw std::out_of_range("text entry " + std::to_string(entry) + " outside 0..239");
  }
  // The column is language - 1, so language 1 reads column 0, the Spanish texts, and language 2
  // reads column 1, the English ones, matching the range the error text states.
  return Columns()[language - 1][entry];
}

// A title equal to the untitled text in either language is replaced by the text of newLanguage, so
// "Sin Título" becomes "Untitled" on a switch to English. Any other title, such as a file name, is
// returned unchanged. An invalid newLanguage throws only when the title matches, because only that
// branch calls Text with it.
std::string TitleForLanguage(const std::string& title, int newLanguage) {
  if (title == Text(kSpanish, kUntitled) || title == Text(kEnglish, kUntitled)) {
    return Text(newLanguage, kUntitled);
  }
  return title;
}

// find returns npos when there is no bar, and substr(0, npos) then gives the whole string.
// "Fix|Fixes the selected track" gives "Fix".
std::string HintShort(const std::string& hint) { return hint.substr(0, hint.find('|')); }

// Only the first bar splits the text. With no bar the whole hint is returned, so a text without a
// long part serves as both. "Fix|Fixes the selected track" gives "Fixes the selected track".
std::string HintLong(const std::string& hint) {
  size_t bar = hint.find('|');
  return bar == std::string::npos ? hint : hint.substr(bar + 1);
}

// Entry 68 starts with a space, so the English items read "2 Lanes", "4 Lanes", "6 Lanes" and "8
// Lanes". A language that is neither of the two throws, as Text does.
std::vector<std::string> LaneCountItems(int language) {
  const std::string& lanes = Text(language, 68);
  return {"2" + lanes, "4" + lanes, "6" + lanes, "8" + lanes};
}

}  // namespace corvane
