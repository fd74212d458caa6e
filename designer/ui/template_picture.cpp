#include "designer/ui/template_picture.h"

#include <QImageReader>

#include "designer/ui/qt_canvas.h"
#include "designer/ui/texts.h"

namespace corvane {

TTemplateRead ReadTemplatePicture(const std::string& path, int language) {
  QImageReader reader(QString::fromStdString(path));
  const QImage picture = reader.read();
  if (!picture.isNull()) return {FromQImage(picture), {}};
  // Qt's reason stays as Qt words it, after a lead-in in the user's language.
  const std::string cannot = language == kEnglish ? "The template cannot be read: "
                                                   : "No se puede leer la plantilla: ";
  return {RgbImage(), path + ":\n" + cannot + reader.errorString().toStdString()};
}

}  // namespace corvane
