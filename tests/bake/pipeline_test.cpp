/*
 * Runs the whole bake over a temporary content folder and checks what is baked, kept, removed or
 * refused from one run to the next. Each test writes sources, bakes, changes something and bakes
 * again; the settings, the data folder and the ledger path stay the same between runs, so every
 * step depends on those before it.
 */
#include "bake/pipeline.h"

#include "bake_fixture.h"

namespace crayons {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PipelineTest : public BakeTest {
protected:
    // Rewriting a sheet under the same name with another sprite replaces its source, so the former
    // sprite has to go.
    Path sheet(const std::string& name, const std::string& sprite, const std::string& fill = "#f00") const {
        return source("sprites/" + name + ".svg", "<svg xmlns='http://www.w3.org/2000/svg'><svg id='" + sprite +
                                                      "' width='2' height='2'><rect width='2' height='2' fill='" +
                                                      fill + "'/></svg></svg>");
    }
    BakeReport bake() const { return bakeContent(settings_); }
    // The last argument makes the parser skip comments, which the template in the first test
    // contains.
    Json baked(const std::string& path) const {
        return Json::parse(readFile(settings_.data / path), nullptr, true, true);
    }

    BakeSettings settings_{folder_ / "content", folder_ / "data", folder_ / "ledger.json", "key", "1"};
};

TEST_F(PipelineTest, OnlyWhatIsOutOfDateIsBakedAgain) {
    sheet("a", "sun");
    const Path doomed = sheet("b", "moon");
    source("templates/ui/key.json", R"({"tag": "@CRAYONS_SOUND_KEY@"} // a comment)");
    EXPECT_THAT(bake().errors, IsEmpty());
    // Nothing changed since the run above, so nothing may be baked.
    EXPECT_THAT(bake().baked, IsEmpty());

    sheet("a", "star");
    EXPECT_THAT(bake().baked, ElementsAre("sprites/a.svg"));
    // The sheet now yields "star", so the image of its former sprite is removed, while the other
    // sheet's entry stays.
    EXPECT_FALSE(fileExists(settings_.data / "images/sun.png"));
    EXPECT_TRUE(baked("sprites.json").contains("moon"));

    std::filesystem::remove(doomed);
    EXPECT_THAT(bake().baked, IsEmpty());
    EXPECT_FALSE(fileExists(settings_.data / "images/moon.png"));
    EXPECT_FALSE(baked("sprites.json").contains("moon"));

    // A lost output makes its source out of date, even though the source is unchanged.
    std::filesystem::remove(settings_.data / "images/star.png");
    EXPECT_THAT(bake().baked, ElementsAre("sprites/a.svg"));
    settings_.version = "2";
    EXPECT_THAT(bake().baked, testing::Contains("sprites/a.svg"));
    // The quote and the backslash must be escaped when the key is put into the JSON text, or it
    // would not parse back to the same key.
    settings_.soundKey = "a\"b\\";
    bake();
    EXPECT_EQ(baked("templates/ui/key.json")["tag"], settings_.soundKey);
}

TEST_F(PipelineTest, ABadSourceFailsEveryTimeWithoutStoppingTheOthers) {
    source("scenes/broken.json", "{\n\"name\": }");
    sheet("a", "sun");
    // The second round shows that a failed source isn't recorded as done: it is tried and reported
    // again.
    for (int i = 0; i < 2; ++i) EXPECT_THAT(bake().errors, ElementsAre(testing::ContainsRegex("broken.json.*line 2")));
    EXPECT_TRUE(baked("sprites.json").contains("sun"));
}

TEST_F(PipelineTest, ASpriteThatTwoSheetsClaimIsRefusedAndRestoredOnceOneGivesWay) {
    sheet("a", "sun");
    bake();
    const Bytes original = readFile(settings_.data / "images/sun.png");
    sheet("b", "sun", "#00f");
    for (int i = 0; i < 2; ++i) {
        EXPECT_THAT(bake().errors, ElementsAre(HasSubstr("sun.png comes from sprites/a.svg too")));
    }
    sheet("b", "moon", "#00f");
    EXPECT_THAT(bake().errors, IsEmpty());
    // Sheet a was never edited, yet its image must come back byte for byte once the other sheet
    // gives up the name.
    EXPECT_EQ(readFile(settings_.data / "images/sun.png"), original);
}

}  // namespace
}  // namespace crayons
