/*
 * Keeps one borrowed pointer, null until set; nothing here deletes it.
 */
#include "app/MainWindowLink.h"

namespace app {

namespace {
MainWindowLink* installedLink = nullptr;
}

void setMainWindowLink(MainWindowLink* link) { installedLink = link; }

MainWindowLink* mainWindowLink() { return installedLink; }

}  // namespace app
