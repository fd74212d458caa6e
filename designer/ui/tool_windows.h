#pragma once
// The designer's tool windows and the main-window commands that open
// them: track list, stock, stock control, close circuit, dimensions,
// convert, equilibrate and lap times.

#include <memory>

#include "common/program_random.h"
#include "designer/ui/close_circuit_dialog.h"
#include "designer/ui/convert_dialog.h"
#include "designer/ui/dimensions_dialog.h"
#include "designer/ui/lap_times_window.h"
#include "designer/ui/main_window.h"
#include "designer/ui/progress_window.h"
#include "designer/ui/stock_control_window.h"
#include "designer/ui/stock_dialog.h"
#include "designer/ui/track_list_dialog.h"

namespace corvane {

class UserPrompts;

class TToolWindows {
 public:
  // The windows belong to the form; the prompts and the stock file must
  // outlive this object.
  TToolWindows(TSDIAppForm& form, UserPrompts& prompts, TStockFile& stock);
  ~TToolWindows();
  void ApplyTexts(int language);

  // The commands, by their keys in the main window.
  void TrackList();
  void Stock();
  void StockControl();
  void CloseCircuit();
  void Dimensions();
  void Convert();
  void Equilibrate();
  void LapTimes();

  TForm3& Form3() { return *form3_; }
  TForm1& Form1() { return *form1_; }
  TForm8& Form8() { return *form8_; }
  TForm5& Form5() { return *form5_; }
  TForm6& Form6() { return *form6_; }
  TForm15& Form15() { return *form15_; }
  TForm4& Form4() { return *form4_; }
  TForm12& Form12() { return *form12_; }
  TForm14& Form14() { return *form14_; }

 private:
  void Message(int entry);
  void Message(const std::string& text);

  TSDIAppForm& form_;
  UserPrompts& prompts_;
  TStockFile& stock_;
  // The random closing solutions follow one sequence for the whole run.
  common::ProgramRandom random_;
  std::unique_ptr<TForm3> form3_;
  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<TForm8> form8_;
  std::unique_ptr<TForm5> form5_;
  std::unique_ptr<TForm6> form6_;
  std::unique_ptr<TForm15> form15_;
  std::unique_ptr<TForm4> form4_;
  std::unique_ptr<TForm12> form12_;
  std::unique_ptr<TForm14> form14_;
};

}  // namespace corvane
