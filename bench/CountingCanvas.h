#pragma once
// A page canvas that keeps nothing: it takes every text, font and line as a printer is handed
// them and only counts them, so that printing is timed without the recording canvas's log of
// every call (which costs more than the printing it records).
#include "platform/printjob/pages/RecordingCanvas.h"

namespace bench {

class CountingCanvas : public platform::RecordingCanvas {
public:
    void setTextFont(const QString&) override { ++calls; }
    void setTextSize(int) override { ++calls; }
    void drawString(const QString& text, double, double, double) override {
        ++calls;
        characters += text.size();
    }
    void drawLine(double, double, double, double) override { ++calls; }
    void nextPage() override {
        ++calls;
        ++pages;
    }

    long long calls = 0;
    long long characters = 0;
};

}  // namespace bench
