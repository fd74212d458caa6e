#pragma once
// TForm1, the Tracks Stock dialog: five pages of rows, one number field per
// track system, holding the pieces the user owns.

#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "designer/stock/track_list.h"

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace corvane {

// One of the 47 fields: which count of the stock it shows and stores.
struct TStockField {
  const char* Edit;
  bool Border;
  TTrackSystem System;
  int Kind;
  bool Hidden = false;  // never shown: the count only passes through
};

class TForm1 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm1(QWidget* parent = nullptr);
  void ApplyTexts(int language);

  // Fills every field from the stock (each time the dialog opens).
  void Fill(const TTrackList& stock);
  // The stock as the visible fields give it (hidden counts unchanged);
  // nothing when a field is empty or too large, and that field gets the
  // focus.
  std::optional<TTrackList> Read(const TTrackList& stock);
  // Shows the dialog until OK with valid fields or Cancel; true when the
  // stock was changed.
  bool Edit(TTrackList& stock);

  QLineEdit* Field(const char* name) const;
  static const std::vector<TStockField>& Fields();

  QTabWidget* PageControl1;
  QPushButton* Button4;  // OK
  QPushButton* Button2;  // Cancel

  // Says why OK was refused.
  std::function<void(const std::string&)> InvalidField;

 private:
  int language_ = 1;
  const TTrackList* base_ = nullptr;  // the stock while Edit() runs
  std::optional<TTrackList> read_;
  std::vector<std::pair<QWidget*, int>> names_;  // labels and their text entries
};

}  // namespace corvane
