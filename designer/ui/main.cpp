// SlotCorvane, the slot-car circuit designer. One optional argument: a
// circuit file to open (what a file manager passes on a double click).

#include <QApplication>
#include <cstdlib>

#include "designer/stock/stock_file.h"
#include "designer/ui/start_up.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  corvane::TStockFile stock(corvane::ResolveStockPath(
      std::getenv("SLOTCORVANE_STOCK"), QCoreApplication::applicationDirPath().toStdString(),
      std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")));
  corvane::TDesigner designer(stock);
  designer.Show(true);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() > 1) designer.Form().OpenCircuit(args.at(1).toStdString());
  return app.exec();
}
