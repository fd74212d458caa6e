// Damaged files through the window: the open command and the start-up's
// stock file. One clear message, and the work on screen stays as it was.

#include <QtTest>

#include <fstream>
#include <iterator>
#include <string>

#include "designer/circuit/circuit_file.h"
#include "designer/tests/designer_window_fixture.h"
#include "designer/tests/file_fixtures.h"
#include "designer/ui/texts.h"

using namespace corvane;
using corvane::testing::Designer;
using corvane::testing::FirstLines;
using corvane::testing::ReplaceLine;

namespace {

// Reads the whole named file from the test data folder as raw bytes.
std::string Fixture(const std::string& name) { return testing::ReadBytes(testing::DataPath(name)); }

int Occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  // Each search restarts one character past the last hit, so overlapping hits are counted too:
  // "aa" in "aaa" counts 2. The test uses this to require that the line reference appears exactly
  // once in a message.
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace

class BadInputWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void brokenCircuitFilesLeaveTheWorkAlone_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");
    const std::string oval = Fixture("oval.CVC");
    auto row = [](const char* tag, const std::string& b, int line) {
      QTest::newRow(tag) << QByteArray::fromStdString(b) << line;
    };
    row("empty file", "", 2);
    row("cut in the header", FirstLines(oval, 9), 10);
    row("cut in the pieces", FirstLines(oval, 200), 206);  // missing flags read as false
    row("wrong kind", ReplaceLine(oval, 187, "15"), 187);
    row("301 pieces", ReplaceLine(oval, 3, "301"), 3);
    // The length is given because the bytes start with a NUL; building the string from the pointer
    // alone would stop there and write an empty file.
    row("binary", std::string("\x00\xff\x13\r\n\x80", 6), 2);
  }
  void brokenCircuitFilesLeaveTheWorkAlone() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    Designer d(kEnglish);
    // The work is left modified before the open, so the test can show that a failed open neither
    // replaces nor saves it.
    d.StartWith("ToolButton24");
    d.Press("ToolButton25");
    // Snapshot of the circuit as file bytes, compared again after the failed open.
    const std::string before = CircuitFileBytes(d.Circuit(), d.Circuit().Title, {}, '.');
    const std::string file = d.Path("damaged.CVC");
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the open command reads it.
    std::ofstream(file, std::ios::binary) << bytes.toStdString();
    // Answering No to the save question lets the open go ahead without writing the modified work;
    // OpenFiles scripts the file dialog's answer.
    d.Prompts.SaveAnswers = {TSaveAnswer::No};
    d.Prompts.OpenFiles = {file};
    d.Item("FileOpenItem")->trigger();
    QCOMPARE(d.Prompts.Messages.size(), size_t(1));
    const std::string& m = d.Prompts.Messages[0];
    QVERIFY2(m.find("damaged.CVC") != std::string::npos, m.c_str());
    QVERIFY2(Occurrences(m, "line " + std::to_string(line) + ":") == 1, m.c_str());
    // Same bytes, still modified and still untitled: the damaged file left no trace on the work.
    QCOMPARE(CircuitFileBytes(d.Circuit(), d.Circuit().Title, {}, '.'), before);
    QVERIFY(d.Circuit().Modified);
    QCOMPARE(d.Form().windowTitle(), QString("SlotCorvane - Untitled"));
  }

  void utf8CircuitFileOpensWithoutAMessage() {
    Designer d(kEnglish);
    std::string bytes = Fixture("oval.CVC");
    // The title line is replaced by text holding a two-byte UTF-8 character, which the open must
    // accept without complaint.
    bytes = ReplaceLine(bytes, 1, "Curva \xC3\xB1");
    const std::string file = d.Path("utf8.CVC");
    std::ofstream(file, std::ios::binary) << bytes;
    d.Prompts.OpenFiles = {file};
    d.Item("FileOpenItem")->trigger();
    QVERIFY(d.Prompts.Messages.empty());
    // The window must hold as many pieces as a direct parse of the same bytes gives.
    QCOMPARE(d.Circuit().Count(), ParseCircuitFile(bytes).Parsed->Circuit.Count());
  }

  // A broken and an adjusted circuit file, and a save that cannot hold
  // every character and then fails, told in the window's language.
  void fileMessagesFollowTheLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("broken");
    QTest::addColumn<QString>("adjusted");
    QTest::addColumn<QString>("unstorable");
    QTest::addColumn<QString>("saveFailed");
    QTest::newRow("Spanish") << kSpanish
                             << "línea 3: el número de tramos (301) está fuera del intervalo 0..300"
                             << "línea 10: el tamaño de la cuadrícula (0) se ha cambiado a 200"
                             << "no admite algunos caracteres de: notas."
                             << "No se ha podido guardar el circuito: No such file or directory";
    QTest::newRow("English") << kEnglish << "line 3: number of pieces 301 outside 0..300"
                             << "line 10: grid size 0 became 200"
                             << "cannot hold some characters of: notes."
                             << "The circuit could not be saved: No such file or directory";
  }
  void fileMessagesFollowTheLanguage() {
    QFETCH(int, language);
    QFETCH(QString, broken);
    QFETCH(QString, adjusted);
    QFETCH(QString, unstorable);
    QFETCH(QString, saveFailed);
    Designer d(language);
    const std::string oval = Fixture("oval.CVC");
    const std::string brokenFile = d.Path("broken.CVC"), adjustedFile = d.Path("adjusted.CVC");
    std::ofstream(brokenFile, std::ios::binary) << ReplaceLine(oval, 3, "301");
    std::ofstream(adjustedFile, std::ios::binary) << ReplaceLine(oval, 10, "0");
    // The two triggers take the scripted file names in order.
    d.Prompts.OpenFiles = {brokenFile, adjustedFile};
    d.Item("FileOpenItem")->trigger();
    d.Item("FileOpenItem")->trigger();
    QCOMPARE(d.Prompts.Messages.size(), size_t(2));
    // A broken file's message starts with its path and a newline. The adjusted file's notice
    // carries no path prefix.
    QCOMPARE(QString::fromStdString(d.Prompts.Messages[0]),
             QString::fromStdString(brokenFile) + ":\n" + broken);
    QCOMPARE(QString::fromStdString(d.Prompts.Messages[1]), adjusted);

    d.Form().Notes = "Curva Ω";  // no such letter in the file's code page
    const std::string nowhere = d.Path("no-such-folder/a.CVC");
    d.Prompts.SaveFiles = {nowhere};
    // The confirm answer of true continues past the unstorable-characters warning. The save then
    // fails because the folder does not exist, giving the third message.
    d.Prompts.ConfirmAnswers = {true};
    d.Item("FileSaveItem")->trigger();
    QCOMPARE(d.Prompts.ConfirmTexts.size(), size_t(1));
    QVERIFY2(QString::fromStdString(d.Prompts.ConfirmTexts[0]).contains(unstorable),
             d.Prompts.ConfirmTexts[0].c_str());
    QCOMPARE(d.Prompts.Messages.size(), size_t(3));
    QCOMPARE(QString::fromStdString(d.Prompts.Messages[2]),
             QString::fromStdString(nowhere) + ":\n" + saveFailed);
  }

  // The start-up names the stock file and the line once, in the language
  // the file's first line gives; closing keeps the damaged file and says
  // where.
  void damagedStockFileIsNamedOnceAtStartUp_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("kept");
    QTest::newRow("Spanish") << kSpanish
                             << "línea 17: la cantidad en stock no es un número entero: \"doce\""
                             << "El fichero de stock dañado se ha conservado como ";
    QTest::newRow("English") << kEnglish << "line 17: stock count is not a whole number: \"doce\""
                             << "The damaged stock file was kept as ";
  }
  void damagedStockFileIsNamedOnceAtStartUp() {
    QFETCH(int, language);
    QFETCH(QString, problem);
    QFETCH(QString, kept);
    QTemporaryDir dir;
    const std::string stock = dir.filePath("stock.CVs").toStdString();
    {
      std::ofstream out(stock, std::ios::binary);
      out << language << "\r\n";
      for (int n = 2; n <= 55; ++n) out << (n == 17 ? "doce" : "0") << "\r\n";
    }
    testing::ScriptedPrompts prompts;
    TStockFile file(stock);
    TDesigner app(file, &prompts);
    app.Show(false);
    QCOMPARE(prompts.Messages.size(), size_t(1));
    QCOMPARE(QString::fromStdString(prompts.Messages[0]), QString::fromStdString(stock) + ":\n" + problem);
    // close() must succeed despite the damaged stock. The second message names the copy kept at
    // the stock path plus ".bak".
    QVERIFY(app.Form().close());
    QCOMPARE(prompts.Messages.size(), size_t(2));
    QCOMPARE(QString::fromStdString(prompts.Messages[1]), kept + QString::fromStdString(stock) + ".bak");
  }
};

QTEST_MAIN(BadInputWindowTest)
#include "bad_input_uitest.moc"
