#pragma once
// The fit rule: a picture or movie is scaled by the tighter of the two ratios to the
// area, and never enlarged.
#include <QSize>
#include <algorithm>

namespace help {

struct MediaFit {
    double scale = 0.0;
    QSize size;
};

inline MediaFit fitInto(QSize area, QSize natural) {
    double scale = std::min(double(area.width()) / natural.width(), double(area.height()) / natural.height());
    scale = std::min(scale, 1.0);
    return MediaFit{scale, QSize(int(natural.width() * scale), int(natural.height() * scale))};
}

}  // namespace help
