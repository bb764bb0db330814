#pragma once
// Readings of the database held at their end, as a busy machine holds them: while one lives,
// every connection a thread other than the test's own opens to the database stops as it closes
// the file, once it has read what it read, until the test lets it go. SQLite's own file access
// serves as before beneath it.
#include <chrono>

namespace testing_support {

class HeldReadings {
public:
    HeldReadings();
    // Lets every reading go.
    ~HeldReadings();
    HeldReadings(const HeldReadings&) = delete;
    HeldReadings& operator=(const HeldReadings&) = delete;

    // Waits until at least `count` readings stand held; false after `most`.
    bool waitForHeld(int count, std::chrono::milliseconds most) const;
    // Lets the readings held go, and those that end from now on.
    void letGo();
    // Lets the readings held now go, and holds those that end from now on.
    void letGoOfThoseHeld();
};

}  // namespace testing_support
