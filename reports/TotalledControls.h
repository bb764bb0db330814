#pragma once
// The controls of the reports laid out as the invoice register: the list above, "Print" and
// "Close" at the left under it, the total at the right.
#include "platform/controls/ControlTable.h"
#include <array>

namespace reports {

constexpr std::array<platform::ControlRow, 5> totalledReportControls(const char* headings) {
    using K = platform::ControlKind;
    using E = platform::EventKind;
    return {{
        {"reportList", K::Listbox, nullptr, -1, 20, 14, 685, 477, headings, {.columnWidths = "20%,15%,33.8%,21.2%,10%"},
         {{{E::Open, "reportList_Open"}}}},
        {"PushButton1", K::PushButton, nullptr, -1, 20, 535, 69, 20, "Close", {.isDefault = true, .isCancel = true},
         {{{E::Action, "PushButton1_Action"}}}},
        {"checkPrint", K::PushButton, nullptr, -1, 20, 503, 69, 20, "Print", {}, {{{E::Action, "checkPrint_Action"}}}},
        {"StaticText1", K::Label, nullptr, -1, 605, 503, 100, 20, "Total:", {.bold = true}, {}},
        {"txtTotal", K::Label, nullptr, -1, 605, 535, 100, 20, "", {.bold = true}, {}},
    }};
}

}  // namespace reports
