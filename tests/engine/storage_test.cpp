/*
 * Checks that settings, files and images come back as they were stored, and what remains when
 * stored data is damaged or cannot be written. The tests that touch the disk work in a temporary
 * folder of their own. A second Settings object on the same path plays the part of a later run or
 * of another copy of the app.
 */
#include <gmock/gmock.h>

#include "drive/temp_folder.h"
#include "engine/image/codec.h"
#include "engine/io/settings.h"

namespace crayons {
namespace {

TEST(SettingsTest, ValuesKeepTheirTypesAcrossRuns) {
    const TempFolder folder;
    const Path file = folder.path() / "settings.db";
    {
        // Closed at the end of this block, so the checks below read the values back from the file.
        Settings settings(file);
        settings.set("n", 1);
        settings.set("n", 7);
        settings.set("x", -2.0f);
        // A name that is itself SQL has to be kept as plain text. Its value looks like a number
        // but was stored as a string and must come back as one.
        settings.set("'; DROP TABLE settings; --", "12");
    }
    Settings settings(file);
    EXPECT_EQ(settings.getInt("n", 0), 7);
    EXPECT_EQ(settings.getFloat("x", 0), -2.0f);
    EXPECT_EQ(settings.getString("'; DROP TABLE settings; --", ""), "12");
    // n holds a number, so asking for a string gives the fallback and not "7".
    EXPECT_EQ(settings.getString("n", "fallback"), "fallback");
    settings.deleteAll();
    EXPECT_TRUE(Settings(file).all().empty());
}

TEST(SettingsTest, TwoCopiesOfTheAppSeeEachOthersWrites) {
    const TempFolder folder;
    Settings first(folder.path() / "settings.db");
    Settings second(folder.path() / "settings.db");
    first.set("works", "a");
    second.set("works", "b|" + second.getString("works", ""));
    EXPECT_EQ(first.getString("works", ""), "b|a");
}

TEST(SettingsTest, EachDamagedDatabaseIsMovedAsideWhole) {
    const TempFolder folder;
    const Path file = folder.path() / "settings.db";
    // Both rounds use the same path. The second finds the name ending in .damaged taken and has to
    // choose .damaged2, so that the earlier copy is not overwritten.
    for (const auto& [aside, filler] : {std::pair{".damaged", 'a'}, {".damaged2", 'b'}}) {
        writeFile(file, Bytes(5000, filler));
        EXPECT_TRUE(Settings(file).set("n", 1));
        EXPECT_EQ(readFile(file.string() + aside), Bytes(5000, filler));
    }
}

TEST(FilesTest, ASetOfFilesThatCannotAllBeWrittenLeavesTheOldOnesAndNoDrafts) {
    const TempFolder folder;
    const Path first = folder.path() / "a/1.png", second = folder.path() / "a/2.png";
    writeFile(first, {1});
    // Puts a folder that is not empty where the draft of the second file belongs. The first draft
    // can be written and the second cannot, so the first must be cleaned up again.
    std::filesystem::create_directories(second.string() + ".new/in the way");
    const std::vector<FileContents> files{{first, {2}}, {second, {2}}};
    EXPECT_THROW(writeFiles(files), std::system_error);
    EXPECT_EQ(readFile(first), Bytes{1});
    EXPECT_FALSE(fileExists(first.string() + ".new"));
}

TEST(CodecTest, ImagesComeBackUprightAndDamagedOnesAreRefused) {
    Image image({32, 32}, kClearPixel);
    // Only rows 0 to 15 of 32 are painted, so an image turned upside down on the way would differ.
    for (int y = 0; y < 16; ++y) std::ranges::fill(image.row(y), Pixel{200, 10, 10, 255});
    EXPECT_EQ(decodeImage(encodePng(image)), image);
    // JPEG loses detail, so a pixel well inside the painted part is compared with a tolerance of
    // 4.
    EXPECT_NEAR(decodeImage(encodeJpeg(image, 90)).at({5, 5}).g, 10, 4);

    for (Bytes bytes : {encodePng(image), encodeJpeg(image, 90)}) {
        bytes.resize(bytes.size() / 2);
        EXPECT_THROW(decodeImage(bytes), std::runtime_error);
    }
    // This PNG is intact; it is refused for its size of 9000 by 2 pixels.
    EXPECT_THROW(decodeImage(encodePng(Image({9000, 2}, kWhitePixel))), std::runtime_error);
    EXPECT_THROW(decodeImage({}), std::runtime_error);
}

}  // namespace
}  // namespace crayons
