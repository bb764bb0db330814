/*
 * Keeps one lookup for the whole program; while none is installed, or an empty one is, a name
 * gives a null pixmap.
 */
#include "Controls.h"

namespace platform {

namespace {
std::function<QPixmap(const QString&)>& provider() {
    static std::function<QPixmap(const QString&)> installed;
    return installed;
}
}  // namespace

void setPictureProvider(std::function<QPixmap(const QString&)> lookup) { provider() = std::move(lookup); }

QPixmap pictureNamed(const QString& name) { return provider() ? provider()(name) : QPixmap(); }

}  // namespace platform
