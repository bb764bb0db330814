#pragma once
// The first window of the first run: the licence agreement, accepted or declined.
#include "platform/controls/ControlWindow.h"

namespace app {

class licenseBox : public platform::ControlWindow {
    Q_OBJECT
public:
    licenseBox();
    static licenseBox* instance() { return platform::SingleWindow<licenseBox>::get(); }
    static licenseBox* ifOpen() { return platform::SingleWindow<licenseBox>::ifOpen(); }
    static void closeIfOpen() { platform::SingleWindow<licenseBox>::closeIfOpen(); }

    static const char* const kThankYou;  // shown by "Accept" before the business form

private:
    void PushButton1_Action();  // Accept
    void PushButton2_Action();  // Disagree
};

}  // namespace app
