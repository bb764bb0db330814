#include "platform/printing/PrintFonts.h"

namespace platform {

namespace {

struct StandIn {
    const char* name;
    const char* family;
};

// Monaco is a fixed-width font: the printouts right-align its texts by counting characters.
constexpr StandIn kStandIns[] = {
    {"Arial", "Liberation Sans"},
    {"Courier", "Liberation Mono"},
    {"Times", "Liberation Serif"},
    {"Monaco", "DejaVu Sans Mono"},
};

constexpr const char* kDefaultFamily = "DejaVu Sans";

}  // namespace

QString printFontFamily(const QString& name) {
    for (const StandIn& standIn : kStandIns)
        if (name.compare(QLatin1String(standIn.name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(standIn.family);
    return QString::fromLatin1(kDefaultFamily);
}

QFont printFont(const QString& name, int pixelSize, bool bold, bool italic) {
    QFont font(printFontFamily(name));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

}  // namespace platform
