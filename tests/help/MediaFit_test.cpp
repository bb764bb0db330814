/*
 * Checks how a picture or movie is scaled to fit a display area while keeping its proportions.
 */
#include "help/MediaFit.h"
#include <gtest/gtest.h>

TEST(MediaFit, ScalesByTheTighterRatioAndNeverEnlarges) {
    struct Case {
        QSize area;
        QSize natural;
        double scale;
        QSize fitted;
    };
    // The scale is the smallest of the width ratio, the height ratio and 1. For 782x264 in 291x264
    // that is 291/782, and 264 * 291 / 782 = 98.2 gives a whole height of 98.
    const Case cases[] = {
        {{391, 264}, {782, 264}, 0.5, {391, 132}},
        {{391, 264}, {400, 1056}, 0.25, {100, 264}},
        {{391, 264}, {200, 100}, 1.0, {200, 100}},
        {{391, 264}, {320, 240}, 1.0, {320, 240}},
        {{291, 264}, {782, 264}, 291.0 / 782.0, {291, 98}},
        {{291, 264}, {320, 240}, 0.909375, {291, 218}},
    };
    for (const Case& c : cases) {
        const help::MediaFit fit = help::fitInto(c.area, c.natural);
        EXPECT_DOUBLE_EQ(fit.scale, c.scale) << c.natural.width() << "x" << c.natural.height();
        EXPECT_EQ(fit.size, c.fitted) << c.natural.width() << "x" << c.natural.height();
    }
}
