#include "app/CustomerPair.h"

#include "platform/controls/Controls.h"

namespace app {

void CustomerPair::selectById(const QString& id) const {
    int index = -1;
    for (int entry = 0; entry < ids->listCount() && index < 0; ++entry)
        if (ids->list(entry) == id) index = entry;
    ids->setListIndex(index);
    if (index >= 0) names->setListIndex(index);
}

QString CustomerPair::chosenId() const { return ids->text(); }

}  // namespace app
