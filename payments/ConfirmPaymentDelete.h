#pragma once
// "Please confirm..." before a payment is deleted. It holds nothing: "Yes" deletes the payment
// selected in the payments window at that moment. Return and Escape answer nothing.
#include "platform/controls/ControlWindow.h"

namespace payments {

class confirmPaymentDelete : public platform::ControlWindow {
    Q_OBJECT
public:
    confirmPaymentDelete();
    static confirmPaymentDelete* instance() { return platform::SingleWindow<confirmPaymentDelete>::get(); }
    static confirmPaymentDelete* ifOpen() { return platform::SingleWindow<confirmPaymentDelete>::ifOpen(); }

private:
    void deleteYes_Action();
    void deleteNo_Action();
};

}  // namespace payments
