#pragma once
// Where the suite kills an operation that a kill harness kills at every write-side call: the
// first call, two inside, the last, and none. Each point is a test of its own, so that each stays
// short however slow the build or busy the machine.
#include <array>

namespace testing_support {

enum class KillPoint { First, OneThird, TwoThirds, Last, None };

constexpr std::array kKillPoints{KillPoint::First, KillPoint::OneThird, KillPoint::TwoThirds, KillPoint::Last,
                                 KillPoint::None};

// The write-side call to kill at, of the `calls` the operation makes when it runs to its end;
// past the last for none.
constexpr int killAt(KillPoint point, int calls) {
    switch (point) {
    case KillPoint::First: return 1;
    case KillPoint::OneThird: return calls / 3;
    case KillPoint::TwoThirds: return 2 * calls / 3;
    case KillPoint::Last: return calls;
    case KillPoint::None: break;
    }
    return calls + 1;
}

constexpr const char* nameOf(KillPoint point) {
    switch (point) {
    case KillPoint::First: return "First";
    case KillPoint::OneThird: return "OneThird";
    case KillPoint::TwoThirds: return "TwoThirds";
    case KillPoint::Last: return "Last";
    case KillPoint::None: break;
    }
    return "None";
}

}  // namespace testing_support
