// Printing to PDF files: the drawing scaled to the page and the track list
// as text lines, read back with pdftotext and pdftoppm.

#include <QButtonGroup>
#include <QFile>
#include <QFontDatabase>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "designer/tests/designer_window_fixture.h"
#include "designer/ui/edit_commands.h"
#include "designer/ui/printing.h"
#include "designer/ui/texts.h"

using namespace corvane;
using corvane::testing::Designer;

namespace {

// A PDF printer whose page is width x height printer pixels at 600 dpi.
void PdfPage(QPrinter& printer, const std::string& file, int width, int height) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(file));
  // At 600 dpi the page size in inches is pixels / 600; 4800 x 6800 gives 8 x 11.33 inches.
  printer.setResolution(600);
  // Full page with zero margins makes printer.width() and height() equal the requested pixels, as
  // the drawing test checks.
  printer.setFullPage(true);
  printer.setPageMargins(QMarginsF(0, 0, 0, 0));
  printer.setPageSize(QPageSize(QSizeF(width / 600.0, height / 600.0), QPageSize::Inch));
}

// The program's output; nothing when it failed.
std::optional<QString> Run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  // A timeout after 60 s, a crash or a nonzero exit code all count as failure.
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    return std::nullopt;
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Runs the Print command; `choose` works on the shown print dialog.
void PrintCommand(Designer& d, const std::function<void(TForm10&)>& choose) {
  TForm10& dialog = d.App->EditCommands().PrintDialog();
  // Queued at zero delay, the callback runs only once the event loop turns, which lets the trigger
  // below show the dialog first.
  QTimer::singleShot(0, &dialog, [&] {
    choose(dialog);
    // A failed check returns early from choose: do not leave the test hanging.
    if (dialog.isVisible()) dialog.reject();
  });
  // Print1 is the menu action that opens the print dialog.
  d.Item("Print1")->trigger();
}

}  // namespace

// QtTest runs the private slots in declaration order, and each _data slot supplies the rows for
// the test of the same name.
class PrintingTest : public QObject {
  Q_OBJECT
 private slots:
  void scaleFitsTheWorkAreaToThePage_data();
  void scaleFitsTheWorkAreaToThePage();
  void drawingIsPrintedAtThePageScaleAndTheScreenScaleComesBack();
  void trackListIsPrintedAsLinesOnAsManyPagesAsNeeded();
  void printCommandPrintsTheChosenItem();
  void eachPdfPrintAsksForItsFile();
  void enterInThePrintDialogCancels();
  void printerErrorsAreReported_data();
  void printerErrorsAreReported();
};

void PrintingTest::scaleFitsTheWorkAreaToThePage_data() {
  QTest::addColumn<int>("length");
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("pageWidth");
  QTest::addColumn<int>("pageHeight");
  QTest::addColumn<double>("scale");
  // The scale is the larger of length / pageWidth and width / pageHeight: 3000/4800 = 0.625 beats
  // 2000/6800 ≈ 0.29.
  QTest::newRow("300 x 200 cm, portrait") << 3000 << 2000 << 4800 << 6800 << 0.625;
  // 6000/4000 = 1.5 beats 3000/6000 = 0.5.
  QTest::newRow("height decides") << 3000 << 6000 << 6000 << 4000 << 1.5;
  // 1000/1000 = 1 beats 1000/2000 = 0.5.
  QTest::newRow("square") << 1000 << 1000 << 1000 << 2000 << 1.0;
}

void PrintingTest::scaleFitsTheWorkAreaToThePage() {
  QFETCH(int, length);
  QFETCH(int, width);
  QFETCH(int, pageWidth);
  QFETCH(int, pageHeight);
  QFETCH(double, scale);
  QCOMPARE(PrintScale(length, width, pageWidth, pageHeight), scale);
}

void PrintingTest::drawingIsPrintedAtThePageScaleAndTheScreenScaleComesBack() {
  Designer d(kEnglish);
  d.StartWith("ToolButton24");
  d.Press("ToolButton24", 3);
  TCircuit& c = d.Circuit();
  // Any colour other than white on the page would show that the background was printed.
  c.BackgroundColor = 0x60A060;  // the page stays white
  const double screenScale = c.Scale;
  const int screenX = c.Pieces[2].ScreenPoints[5].X;
  const std::string pdf = d.Path("drawing.pdf");
  QPrinter printer(QPrinter::HighResolution);
  PdfPage(printer, pdf, 4800, 6800);
  QCOMPARE(printer.width(), 4800);
  QCOMPARE(printer.height(), 6800);
  const TCircuitPictures pictures{&d.Form().TemplateBitmap, &d.Form().AccessoryIcons};
  const TPrintResult r = PrintDrawing(printer, c, 3000, 2000, pictures);
  QVERIFY2(r.Printed, PrintErrorText(r, kEnglish).c_str());
  QCOMPARE(r.Scale, 0.625);
  // Printing must put back the screen scale and the screen points it recomputed.
  QCOMPARE(c.Scale, screenScale);
  QCOMPARE(c.Pieces[2].ScreenPoints[5].X, screenX);

  // 30 dpi: one PNG pixel is 20 printer pixels, 12.5 mm.
  const QString base = QString::fromStdString(d.Path("drawing"));
  QVERIFY(Run("pdftoppm", {"-r", "30", "-png", "-singlefile", QString::fromStdString(pdf), base}));
  const QImage page(base + ".png");
  // 4800 and 6800 printer pixels at 600 dpi are 8 and 11.33 inches, which at 30 dpi come to 240 by
  // 340 PNG pixels.
  QCOMPARE(page.size(), QSize(240, 340));
  // Turns work-area coordinates into PNG pixels by dividing by 12.5 units per pixel (20 printer
  // pixels times the 0.625 scale).
  auto at = [&](double xMm, double yMm) { return QColor(page.pixel(xMm / 12.5, yMm / 12.5)); };
  // The middle of each piece is printed dark (grey track), the page elsewhere white.
  int dark = 0;
  for (int i = 1; i <= 4; ++i) {
    const TTrack& t = c.Pieces[i];
    const double x = (t.Points[5].X + t.Points[14].X) / 2, y = (t.Points[5].Y + t.Points[14].Y) / 2;
    if (at(x, y).lightness() < 200) ++dark;
  }
  QCOMPARE(dark, 4);
  // (50, 1900) falls on PNG pixel (4, 152), inside the work area but away from the pieces.
  QCOMPARE(at(50, 1900).lightness(), 255);  // a corner of the work area: white, not green
  QVERIFY(at(2900, 1900) != QColor(0x60, 0xA0, 0x60));
}

void PrintingTest::trackListIsPrintedAsLinesOnAsManyPagesAsNeeded() {
  Designer d(kEnglish);
  const std::string pdf = d.Path("list.pdf");
  QPrinter printer(QPrinter::HighResolution);
  PdfPage(printer, pdf, 4800, 6800);
  std::vector<std::string> lines;
  // 150 lines do not fit on one page, so the list must continue on further pages.
  for (int i = 1; i <= 150; ++i) lines.push_back("Line number " + std::to_string(i));
  const QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  const TPrintResult r = PrintTrackList(printer, "My Circuit", Text(kEnglish, 152), lines, font);
  QVERIFY2(r.Printed, PrintErrorText(r, kEnglish).c_str());
  const QString text = Run("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}).value_or("");
  QVERIFY(text.contains("My Circuit"));
  QVERIFY(text.contains("Track Type"));
  QVERIFY(text.contains("Line number 1\n"));
  QVERIFY(text.contains("Line number 150"));
  // pdftotext separates pages with form feeds.
  QVERIFY(text.count('\f') >= 2);  // more than one page
  QVERIFY(text.indexOf("Track Type") < text.indexOf("Line number 1\n"));
  QVERIFY(text.indexOf("Line number 149") < text.indexOf("Line number 150"));
}

void PrintingTest::printCommandPrintsTheChosenItem() {
  Designer d(kEnglish);
  d.StartWith("ToolButton24");
  d.Curve("ToolButton30", Qt::LeftButton);
  QCOMPARE(d.Circuit().Count(), 2);
  const std::string pdf = d.Path("command.pdf");
  PdfPage(d.App->EditCommands().Printer(), pdf, 4800, 6800);
  PrintCommand(d, [](TForm10& f) {
    // The dialog opens on item 0. Checking item 1 selects the track list, whose header and kind
    // names are read back below, and Button2 confirms.
    QCOMPARE(f.Choice(), 0);
    f.items->button(1)->setChecked(true);
    f.Button2->click();
  });
  QVERIFY(d.Prompts.Messages.empty());
  const QString text = Run("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}).value_or("");
  QVERIFY(text.contains(QString::fromStdString(d.Circuit().Title)));
  QVERIFY(text.contains("Track Type"));
  const QString straight = QString::fromStdString(Text(kEnglish, KindInfo(0).TextEntry));
  const QString curve = QString::fromStdString(Text(kEnglish, KindInfo(3).TextEntry));
  QVERIFY2(text.contains(straight) && text.contains(curve), qPrintable(text));
  // The choice stays for the next time.
  PrintCommand(d, [](TForm10& f) {
    QCOMPARE(f.Choice(), 1);
    f.Button1->click();
  });
  // In Spanish the header names the four columns.
  Designer spanish(kSpanish);
  spanish.StartWith("ToolButton24");
  const std::string spanishPdf = spanish.Path("lista.pdf");
  PdfPage(spanish.App->EditCommands().Printer(), spanishPdf, 4800, 6800);
  PrintCommand(spanish, [](TForm10& f) {
    f.items->button(1)->setChecked(true);
    f.Button2->click();
  });
  const QString lista =
      Run("pdftotext", {"-layout", QString::fromStdString(spanishPdf), "-"}).value_or("");
  for (const char* column : {"Tipo de Tramo", "Necesarios", "En Stock", "Faltan"})
    QVERIFY2(lista.contains(column), column);
}

// Without a printer every print asks for its file, offering the last one;
// the earlier PDF stays as it was unless the user picks it again.
void PrintingTest::eachPdfPrintAsksForItsFile() {
  Designer d(kEnglish);
  d.StartWith("ToolButton24");
  const std::string first = d.Path("first.pdf"), second = d.Path("second.pdf");
  // Answers for the next three file prompts in order; std::nullopt cancels the third.
  d.Prompts.PdfFiles = {first, second, std::nullopt};
  auto printDrawing = [&] { PrintCommand(d, [](TForm10& f) { f.Button2->click(); }); };
  printDrawing();
  QFile firstFile(QString::fromStdString(first));
  QVERIFY(firstFile.open(QIODevice::ReadOnly));
  const QByteArray firstBytes = firstFile.readAll();
  firstFile.close();
  QVERIFY(!firstBytes.isEmpty());
  printDrawing();
  QVERIFY(QFile::exists(QString::fromStdString(second)));
  printDrawing();  // cancelled at the file: nothing printed
  // The first prompt offers nothing, and each later prompt offers the previous file.
  QCOMPARE(d.Prompts.PdfSuggestions, (std::vector<std::string>{"", first, second}));
  QVERIFY(firstFile.open(QIODevice::ReadOnly));
  // The first PDF is unchanged by the later prints.
  QCOMPARE(firstFile.readAll(), firstBytes);
  QVERIFY(d.Prompts.Messages.empty());
}

void PrintingTest::enterInThePrintDialogCancels() {
  Designer d(kEnglish);
  d.StartWith("ToolButton24");
  const std::string pdf = d.Path("never.pdf");
  PdfPage(d.App->EditCommands().Printer(), pdf, 4800, 6800);
  PrintCommand(d, [&](TForm10& f) {
    // Centred on the main window from its first showing.
    const QPoint off = f.geometry().center() - d.Form().geometry().center();
    // The dialog centre must lie within 8 pixels, by Manhattan length, of the main window's
    // centre.
    QVERIFY2(off.manhattanLength() <= 8, qPrintable(QString("%1,%2").arg(off.x()).arg(off.y())));
    QVERIFY(f.Button1->isDefault());
    // Button1 is the default and closes without printing, so Return cancels.
    QTest::keyClick(&f, Qt::Key_Return);
  });
  // No PDF is written after a cancel.
  QVERIFY(!QFile::exists(QString::fromStdString(pdf)));
  QVERIFY(!d.App->EditCommands().PrintDialog().isVisible());
}

void PrintingTest::printerErrorsAreReported_data() {
  QTest::addColumn<int>("language");
  QTest::addColumn<QString>("start");
  QTest::newRow("Spanish") << kSpanish << "La impresora no ha podido empezar el documento (";
  QTest::newRow("English") << kEnglish << "The printer could not start the document (";
}

void PrintingTest::printerErrorsAreReported() {
  QFETCH(int, language);
  QFETCH(QString, start);
  Designer d(language);
  d.StartWith("ToolButton24");
  const double scale = d.Circuit().Scale;
  // The folder does not exist, so the printer cannot start the document.
  const std::string pdf = d.Path("no/such/folder/x.pdf");
  PdfPage(d.App->EditCommands().Printer(), pdf, 4800, 6800);
  PrintCommand(d, [](TForm10& f) { f.Button2->click(); });
  QCOMPARE(d.Prompts.Messages.size(), size_t{1});
  // The message is the language's start text followed by the file path and ").".
  QCOMPARE(QString::fromStdString(d.Prompts.Messages[0]), start + QString::fromStdString(pdf) + ").");
  // The screen scale comes back even when printing fails.
  QCOMPARE(d.Circuit().Scale, scale);
}

// Generates main, which runs every slot of PrintingTest.
QTEST_MAIN(PrintingTest)
#include "printing_uitest.moc"
