#pragma once
// The printouts name fonts of the platform they were designed on; each is printed in an
// installed font with the same character widths.
#include <QFont>
#include <QString>

namespace platform {

// "Arial" -> Liberation Sans, "Courier" -> Liberation Mono, "Times" -> Liberation Serif,
// "Monaco" -> DejaVu Sans Mono; any other name -> DejaVu Sans.
QString printFontFamily(const QString& name);

// The font of that name at `pixelSize` pixels, unhinted, so that what is measured is what is drawn.
QFont printFont(const QString& name, int pixelSize, bool bold, bool italic);

}  // namespace platform
