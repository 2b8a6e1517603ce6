/*
 * Fills the online table from a served JSON list and checks how it combines with the ids saved as
 * opened. serveList sends "1|" and an address, ids are saved before it so that the rebuild finds
 * them, and the result is read from wxList, whose keys start at 1.
 */
#include "bridge/bridge_fixture.h"
#include "foundation/saved_keys.h"
#include "online/main_json.h"

namespace crayons {
namespace {

class OnlineTable : public Bridge {
protected:
    void serveList(const std::string& entries) {
        send("onChangeWX", "1|" + server.serve("/list", R"({"xcx": [)" + entries + "]}"));
    }
};

TEST_F(OnlineTable, AServedListFillsItAndOffersOpenedEntriesAgainByChance) {
    MiniPrograms::saveOpened("never");
    MiniPrograms::saveOpened("always");
    // Chances of 0 and 100 take the luck out of reShow: "never" stays opened, and "always" is
    // offered again but no longer forced. The isClick that the list claims for "new" is ignored.
    serveList(R"({"id": "new", "pic1": "p", "path": "page", "isClick": true, "isForceOpen": "1"},
                 {"id": "never", "reShow": "0", "isForceOpen": "1"},
                 {"id": "always", "reShow": "100", "isForceOpen": "1"})");
    for (const auto& [key, entry] : ads().wxList) {
        heard.push_back(std::to_string(key) + ' ' + entry.id + entry.pic1 + entry.path + ' ' + entry.isForceOpen +
                        (entry.isClick ? " opened" : ""));
    }
    EXPECT_EQ(news(), (Texts{"1 newppage 1", "2 never 1 opened", "3 always 0"}));

    send("onChangeWX", "0");
    EXPECT_TRUE(ads().IsShowWX);
    // With "0" the address is not fetched, so the request count stays at 1.
    send("onChangeWX", "0|" + server.url("/list"));
    EXPECT_FALSE(ads().IsShowWX);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(OnlineTable, AnUnusableEntryEndsTheRebuildWithoutSuccess) {
    MiniPrograms::saveOpened("opened");
    for (const std::string unusable : {"7", R"({"id": "opened", "reShow": "often"})"}) {
        // The bad entry stands in the middle: "first" is kept and "last" is not reached.
        serveList(R"({"id": "first"}, )" + unusable + R"(, {"id": "last"})");
        EXPECT_EQ(ads().wxList.size(), 1u);
        EXPECT_EQ(MainJson::getInstance().state(), MainJson::State::LOADING);
    }
}

TEST_F(OnlineTable, AnIdIsNeverOneOfTheAppsOwnKeys) {
    settings().set(keys::kColouredWorks, "3,1");
    // An id used unchanged as a key would overwrite the works here, and below would take the music
    // switch for an opened mark.
    MiniPrograms::saveOpened("canvasDoneList");
    EXPECT_EQ(settings().getString(keys::kColouredWorks, ""), "3,1");

    settings().set(keys::kMusic, 1);
    serveList(R"({"id": "bgSound"})");
    EXPECT_FALSE(ads().wxList.at(1).isClick);
}

}  // namespace
}  // namespace crayons
