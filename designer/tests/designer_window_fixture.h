#pragma once
// A started designer whose questions a test answers, in its own folder.

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <deque>
#include <fstream>
#include <memory>

#include "designer/ui/start_up.h"
#include "designer/stock/stock_file.h"
#include "designer/ui/user_prompts.h"

namespace corvane::testing {

class ScriptedPrompts : public UserPrompts {
 public:
  std::deque<std::optional<std::string>> OpenFiles, SaveFiles, TemplateFiles;
  // PDF files for prints; with none queued the suggested file is taken.
  std::deque<std::optional<std::string>> PdfFiles;
  std::vector<std::string> PdfSuggestions;
  std::deque<TSaveAnswer> SaveAnswers;
  std::deque<bool> ConfirmAnswers;
  std::vector<std::string> Messages;      // texts shown by MessageDialog
  std::vector<std::string> ConfirmTexts;  // questions asked by Confirm
  int Questions = 0;
  int Confirms = 0;

  std::optional<std::string> OpenCircuitFile() override { return Next(OpenFiles); }
  std::optional<std::string> SaveCircuitFile(const std::string&) override {
    return Next(SaveFiles);
  }
  std::optional<std::string> OpenTemplateFile(const std::string&) override {
    return Next(TemplateFiles);
  }
  std::optional<std::string> SavePdfFile(const std::string&, const std::string& suggestedName) override {
    PdfSuggestions.push_back(suggestedName);
    if (PdfFiles.empty()) return suggestedName;
    return Next(PdfFiles);
  }
  void Message(const std::string&, const std::string& text) override { Messages.push_back(text); }
  TSaveAnswer SaveQuestion() override {
    ++Questions;
    if (SaveAnswers.empty()) return TSaveAnswer::Cancel;
    const TSaveAnswer a = SaveAnswers.front();
    SaveAnswers.pop_front();
    return a;
  }
  bool Confirm(const std::string&, const std::string& text) override {
    ++Confirms;
    ConfirmTexts.push_back(text);
    if (ConfirmAnswers.empty()) return false;
    const bool a = ConfirmAnswers.front();
    ConfirmAnswers.pop_front();
    return a;
  }

 private:
  static std::optional<std::string> Next(std::deque<std::optional<std::string>>& q) {
    if (q.empty()) return std::nullopt;
    auto v = q.front();
    q.pop_front();
    return v;
  }
};

// One designer per test: a stock file in a temporary folder (written with
// `language` on its first line when given), scripted prompts, the window
// shown without the splash.
struct Designer {
  QTemporaryDir Dir;
  ScriptedPrompts Prompts;
  std::unique_ptr<TStockFile> Stock;
  std::unique_ptr<TDesigner> App;

  explicit Designer(int language = 0) {
    const std::string stock = Path("stock.CVs");
    if (language != 0) {
      std::ofstream out(stock, std::ios::binary);
      out << language << "\r\n";
      for (int i = 0; i < 54; ++i) out << (i == 3 ? "7" : "0") << "\r\n";
    }
    Stock = std::make_unique<TStockFile>(stock);
    App = std::make_unique<TDesigner>(*Stock, &Prompts);
    App->Form().resize(1400, 800);
    App->Form().show();
    App->Form().FormActualize();
  }

  std::string Path(const std::string& name) const {
    return Dir.filePath(QString::fromStdString(name)).toStdString();
  }
  TSDIAppForm& Form() { return App->Form(); }
  TCircuit& Circuit() { return *App->Form().Circuit; }
  QToolButton* Button(const char* name) {
    auto* b = Form().findChild<QToolButton*>(name);
    if (!b) qFatal("no tool button %s", name);
    return b;
  }
  QAction* Item(const char* name) {
    auto* a = Form().findChild<QAction*>(name);
    if (!a) qFatal("no action %s", name);
    return a;
  }
  QWidget* Widget(const char* name) {
    auto* w = Form().findChild<QWidget*>(name);
    if (!w) qFatal("no widget %s", name);
    return w;
  }
  QWidget* Image1() { return Widget("Image1"); }

  // Mouse events with the buttons held, as a real drag sends them.
  static void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button,
                    Qt::MouseButtons held, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, mods);
    QApplication::sendEvent(w, &e);
  }
  void Click(QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    Mouse(Image1(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, mods);
    Mouse(Image1(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, mods);
  }
  // A drag with one button from `from` to `to` in small steps.
  void Drag(QWidget* w, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
    Mouse(w, QEvent::MouseButtonPress, from, button, button);
    const int steps = 10;
    for (int i = 1; i <= steps; ++i)
      Mouse(w, QEvent::MouseMove, from + (to - from) * i / steps, Qt::NoButton, button);
    Mouse(w, QEvent::MouseButtonRelease, to, button, Qt::NoButton);
  }
  // Pixel in the middle of piece i on the drawing.
  QPoint PieceCentre(int i) {
    const TTrack& t = Circuit().Pieces[i];
    return {(t.ScreenPoints[5].X + t.ScreenPoints[14].X) / 2,
            (t.ScreenPoints[5].Y + t.ScreenPoints[14].Y) / 2};
  }
  // The first piece goes in, then gets selected by a click, as a user does.
  void StartWith(const char* button) {
    Button(button)->click();
    Click(PieceCentre(1));
  }
  void Press(const char* button, int times = 1) {
    for (int i = 0; i < times; ++i) Button(button)->click();
  }
  void Curve(const char* name, Qt::MouseButton mouse) {
    QToolButton* b = Button(name);
    const QPoint mid = b->rect().center();
    Mouse(b, QEvent::MouseButtonPress, mid, mouse, mouse);
    Mouse(b, QEvent::MouseButtonRelease, mid, mouse, Qt::NoButton);
  }
  QString Panel(int i) { return Form().PanelText(i); }
  // Moving over the first tool bar shows the circuit's closed state.
  void HoverToolBar1() {
    QWidget* bar = Widget("ToolBar1");
    Mouse(bar, QEvent::MouseMove, {2, 2}, Qt::NoButton, Qt::NoButton);
  }
};

}  // namespace corvane::testing
