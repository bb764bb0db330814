#include "Pictures.h"
#include "platform/controls/Controls.h"
#include <QCoreApplication>
#include <QHash>

// The resources are compiled into a static library, so nothing would pull them into the
// executable without this explicit registration.
static void registerPictureResources() { Q_INIT_RESOURCE(resources); }

namespace app {
namespace {

QHash<QString, QPixmap>& cache() {
    static QHash<QString, QPixmap> pictures;
    return pictures;
}

// Pixmaps must go before the application object that owns the graphics system.
void releasePictures() { cache().clear(); }

}  // namespace

QPixmap picture(const QString& name) {
    static const bool ready = [] {
        registerPictureResources();
        qAddPostRoutine(releasePictures);
        return true;
    }();
    Q_UNUSED(ready);
    auto found = cache().constFind(name);
    if (found != cache().cend()) return *found;
    QPixmap loaded(QStringLiteral(":/pictures/%1.png").arg(name));
    if (!loaded.isNull()) cache().insert(name, loaded);
    return loaded;
}

QIcon applicationIcon() {
    QIcon icon;
    for (int size : {48, 128, 256}) icon.addPixmap(picture(QStringLiteral("cobaltquill-%1").arg(size)));
    return icon;
}

void installPictureProvider() { platform::setPictureProvider(picture); }

}  // namespace app
