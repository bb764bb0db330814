#pragma once
// "Cobaltquill Preferences": icon-and-label entries, each opening its preference window and
// staying open behind it. The "Ledger Products" entry is built hidden and disabled.
#include "platform/controls/ControlWindow.h"

namespace preferences {

class prefWindow : public platform::ControlWindow {
    Q_OBJECT
public:
    prefWindow();
    static prefWindow* instance() { return platform::SingleWindow<prefWindow>::get(); }
    static prefWindow* ifOpen() { return platform::SingleWindow<prefWindow>::ifOpen(); }
};

}  // namespace preferences
