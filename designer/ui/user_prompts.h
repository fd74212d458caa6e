#pragma once
// Everything the designer asks the user in a modal box goes through this
// interface, so tests can answer for the user.

#include <optional>
#include <string>

namespace corvane {

enum class TSaveAnswer { Yes, No, Cancel };

class UserPrompts {
 public:
  virtual ~UserPrompts() = default;

  // A circuit file to open; nothing when the dialog was cancelled.
  virtual std::optional<std::string> OpenCircuitFile() = 0;
  // A file to save the circuit in, starting from suggestedName.
  virtual std::optional<std::string> SaveCircuitFile(const std::string& suggestedName) = 0;
  // A bitmap to draw under the circuit; title is the dialog's caption.
  virtual std::optional<std::string> OpenTemplateFile(const std::string& title) = 0;
  // The PDF file a print goes to when there is no printer, starting from
  // the file of the previous print.
  virtual std::optional<std::string> SavePdfFile(const std::string& title, const std::string& suggestedName) = 0;

  // MessageDialog: one message and OK.
  virtual void Message(const std::string& caption, const std::string& text) = 0;
  // SaveQuestionDialog: "Do you wish to save changes?" with Yes, No, Cancel.
  virtual TSaveAnswer SaveQuestion() = 0;
  // A yes/no question; true for yes.
  virtual bool Confirm(const std::string& caption, const std::string& text) = 0;
};

}  // namespace corvane
