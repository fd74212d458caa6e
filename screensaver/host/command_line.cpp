/*
 * Turns the screensaver's arguments into a mode and window ids. The switch letter picks the mode,
 * and a second argument supplies the host or parent window. The foreground window is recorded only
 * for the settings dialog and full-screen modes.
 */
#include "screensaver/host/command_line.h"

#include <cctype>

#include "screensaver/platform/profile_file.h"

namespace glimmo {

namespace {

WindowId WindowArgument(const std::string& text) {
  auto n = ParseDecimal(text);
  // A window id is 32 bits wide; a sign or anything larger is not one.
  if (!n || *n < 0 || *n > 0xFFFFFFFFll || text.find('-') != std::string::npos) return 0;
  return static_cast<WindowId>(*n);
}

}  // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& args, SystemServices& services) {
  TCommandLine line;
  if (args.empty()) return line;
  const std::string& first = args[0];
  char letter;
  // "/s" gives 's' from position 1 and "s" alone gives 's'; "/" alone keeps the default smConfig.
  if (first.size() >= 2)
    letter = first[1];
  else if (first.size() == 1 && std::isalpha(static_cast<unsigned char>(first[0])))
    letter = first[0];
  else
    return line;
  letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  // Arguments after the second are ignored.
  bool hasWindow = args.size() >= 2;
  switch (letter) {
    case 'A':
      if (hasWindow) {
        line.Mode = smChangePassword;
        line.ParentWindow = WindowArgument(args[1]);
      }
      break;
    case 'C':
      line.Mode = smConfigDialog;
      line.PreviousForeground = services.ForegroundWindow();
      break;
    case 'P':
      if (hasWindow) {
        line.Mode = smPreview;
        line.ParentWindow = WindowArgument(args[1]);
      }
      break;
    default:
      line.Mode = smFullScreen;
      line.PreviousForeground = services.ForegroundWindow();
      break;
  }
  return line;
}

}  // namespace glimmo
