#pragma once
// The stand-in for the system font runs wider than the original: a single-line text that would
// be clipped is drawn a pixel size smaller, as many times as it takes, down to a legible size.
#include <QFont>
#include <QString>

namespace platform {

QFont fittedFont(QFont font, const QString& text, int room);

}  // namespace platform
