// Damaged files through the window: the open command and the start-up's
// stock file. One clear message, and the work on screen stays as it was.

#include <QtTest>

#include <fstream>
#include <iterator>
#include <string>

#include "designer/circuit/circuit_file.h"
#include "designer/tests/designer_window_fixture.h"
#include "designer/ui/texts.h"

using namespace corvane;
using corvane::testing::Designer;

namespace {

std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(TEST_DATA_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first `lines` lines of a circuit file (a line ends at CR, LF after it).
std::string FirstLines(const std::string& bytes, int lines) {
  size_t end = 0;
  for (int n = 0; n < lines && end < bytes.size(); ++n) {
    end = bytes.find('\r', end) + 1;
    if (end < bytes.size() && bytes[end] == '\n') ++end;
  }
  return bytes.substr(0, end);
}

std::string WithLine(const std::string& bytes, int line, const std::string& text) {
  const size_t start = FirstLines(bytes, line - 1).size();
  return bytes.substr(0, start) + text + bytes.substr(bytes.find('\r', start));
}

int Occurrences(const std::string& text, const std::string& part) {
  int n = 0;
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
    row("wrong kind", WithLine(oval, 187, "15"), 187);
    row("301 pieces", WithLine(oval, 3, "301"), 3);
    row("binary", std::string("\x00\xff\x13\r\n\x80", 6), 2);
  }
  void brokenCircuitFilesLeaveTheWorkAlone() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    Designer d(kEnglish);
    d.StartWith("ToolButton24");
    d.Press("ToolButton25");
    const std::string before = CircuitFileBytes(d.Circuit(), d.Circuit().Title, {}, '.');
    const std::string file = d.Path("damaged.CVC");
    std::ofstream(file, std::ios::binary) << bytes.toStdString();
    d.Prompts.SaveAnswers = {TSaveAnswer::No};
    d.Prompts.OpenFiles = {file};
    d.Item("FileOpenItem")->trigger();
    QCOMPARE(d.Prompts.Messages.size(), size_t(1));
    const std::string& m = d.Prompts.Messages[0];
    QVERIFY2(m.find("damaged.CVC") != std::string::npos, m.c_str());
    QVERIFY2(Occurrences(m, "line " + std::to_string(line) + ":") == 1, m.c_str());
    QCOMPARE(CircuitFileBytes(d.Circuit(), d.Circuit().Title, {}, '.'), before);
    QVERIFY(d.Circuit().Modified);
    QCOMPARE(d.Form().windowTitle(), QString("SlotCorvane - Untitled"));
  }

  void utf8CircuitFileOpensWithoutAMessage() {
    Designer d(kEnglish);
    std::string bytes = Fixture("oval.CVC");
    bytes = WithLine(bytes, 1, "Curva \xC3\xB1");
    const std::string file = d.Path("utf8.CVC");
    std::ofstream(file, std::ios::binary) << bytes;
    d.Prompts.OpenFiles = {file};
    d.Item("FileOpenItem")->trigger();
    QVERIFY(d.Prompts.Messages.empty());
    QCOMPARE(d.Circuit().Count(), ParseCircuitFile(bytes).Parsed->Circuit.Count());
  }

  // The start-up names the stock file and the line once.
  void damagedStockFileIsNamedOnceAtStartUp() {
    QTemporaryDir dir;
    const std::string stock = dir.filePath("stock.CVs").toStdString();
    {
      std::ofstream out(stock, std::ios::binary);
      out << "2\r\n";
      for (int n = 2; n <= 55; ++n) out << (n == 17 ? "doce" : "0") << "\r\n";
    }
    testing::ScriptedPrompts prompts;
    TStockFile file(stock);
    TDesigner app(file, &prompts);
    app.Show(false);
    QCOMPARE(prompts.Messages.size(), size_t(1));
    const std::string& m = prompts.Messages[0];
    QVERIFY2(m.find("stock.CVs") != std::string::npos, m.c_str());
    QVERIFY2(Occurrences(m, "line 17:") == 1, m.c_str());
  }
};

QTEST_MAIN(BadInputWindowTest)
#include "bad_input_uitest.moc"
