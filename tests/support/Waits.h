#pragma once
// How long a test waits for what is bound to happen (a window shown or made active, a player's
// first frame, a message, a server's socket): far longer than the slowest run takes, under a
// sanitizer with every CPU busy, so that only a fault reaches it. A wait ends when the event comes.
namespace testing_support {

constexpr int kEventWaitMs = 60000;

}  // namespace testing_support
