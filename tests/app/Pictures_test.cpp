/*
 * Checks the pictures and the file type filters the program offers. Each picture is fetched
 * through its own function and again by name, and both ways must lead to one loaded pixmap of the
 * listed size. The control kit reaches the same pixmaps by name once the provider is installed.
 * File types are looked up by name and turned into the filter text of a file chooser.
 */
#include "app/FileTypes.h"
#include "app/Pictures.h"
#include "platform/controls/Controls.h"
#include <gtest/gtest.h>

namespace {

// The name serves both as the key for app::picture() and as the label in failure messages, so it
// must match the getter beside it.
struct PictureSize {
    const char* name;
    QPixmap (*getter)();
    int width;
    int height;
};

// The size each picture is shown at; icons above a caption leave room for it.
const PictureSize kPictures[] = {
    {"IncomeTypes", app::IncomeTypes, 36, 32},   {"reporticon", app::reporticon, 56, 64},
    {"InAppIcon", app::InAppIcon, 144, 155},     {"bookgreen", app::bookgreen, 16, 16},
    {"docwhite", app::docwhite, 16, 16},         {"fileaudio", app::fileaudio, 16, 16},
    {"fileimage", app::fileimage, 16, 16},       {"filevideo", app::filevideo, 16, 16},
    {"grabber", app::grabber, 3, 24},            {"navback", app::navback, 16, 15},
    {"navcopy", app::navcopy, 14, 15},           {"navhome", app::navhome, 17, 15},
    {"navnext", app::navnext, 16, 15},           {"navprint", app::navprint, 16, 15},
    {"InvoiceLayout", app::InvoiceLayout, 25, 32}, {"General", app::General, 36, 32},
    {"LayoutOne", app::LayoutOne, 68, 88},       {"LayoutThree", app::LayoutThree, 68, 88},
    {"LayoutTwo", app::LayoutTwo, 68, 88},
};

TEST(Pictures, EveryPictureLoadsAtItsSizeAndIsKept) {
    for (const PictureSize& expected : kPictures) {
        const QPixmap first = expected.getter();
        // A picture that fails to load ends the whole loop here; a wrong size is only noted and
        // the rest are still checked.
        ASSERT_FALSE(first.isNull()) << expected.name;
        EXPECT_EQ(first.size(), QSize(expected.width, expected.height)) << expected.name;
        // Later calls hand out the same loaded picture, whoever asks.
        EXPECT_EQ(app::picture(expected.name).cacheKey(), first.cacheKey()) << expected.name;
    }
}

TEST(Pictures, UnknownNameGivesNoPicture) { EXPECT_TRUE(app::picture("noSuchPicture").isNull()); }

TEST(Pictures, ControlKitFindsThemByName) {
    // Must come before the look-ups, which go through the provider it installs.
    app::installPictureProvider();
    EXPECT_EQ(platform::pictureNamed("reporticon").cacheKey(), app::reporticon().cacheKey());
    EXPECT_TRUE(platform::pictureNamed("noSuchPicture").isNull());
}

TEST(FileTypes, TiffChooserOffersTifAndTiffOnly) {
    // The type stores its extensions once, in lower case; the filter lists them again in capitals,
    // for file systems that tell the two apart.
    EXPECT_EQ(app::FileTypes::nameFilter("image/x-tiff"), "image/x-tiff (*.tif *.tiff *.TIF *.TIFF)");
    EXPECT_EQ(app::FileTypes::pImageXTiff.extensions, (QStringList{".tif", ".tiff"}));
}

TEST(FileTypes, TypesWithoutExtensionsAndUnknownNamesFilterNothing) {
    // These two types must exist, since an unknown name such as "image/png" gives the same empty
    // filter.
    ASSERT_NE(app::FileTypes::fileTypeNamed("text"), nullptr);
    ASSERT_NE(app::FileTypes::fileTypeNamed("Buffer"), nullptr);
    EXPECT_EQ(app::FileTypes::nameFilter("text"), "");
    EXPECT_EQ(app::FileTypes::nameFilter("Buffer"), "");
    EXPECT_EQ(app::FileTypes::fileTypeNamed("image/png"), nullptr);
    EXPECT_EQ(app::FileTypes::nameFilter("image/png"), "");
}

}  // namespace
