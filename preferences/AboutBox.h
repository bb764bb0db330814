#pragma once
// "About Marovane Cobaltquill": the icon, the name, the version and the rights notice.
#include "platform/controls/ControlWindow.h"

namespace preferences {

class aboutBox : public platform::ControlWindow {
    Q_OBJECT
public:
    aboutBox();
    static aboutBox* instance() { return platform::SingleWindow<aboutBox>::get(); }
    static aboutBox* ifOpen() { return platform::SingleWindow<aboutBox>::ifOpen(); }
};

}  // namespace preferences
