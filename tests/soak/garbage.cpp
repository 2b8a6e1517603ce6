/*
 * Plays rounds of the app on damaged input and tells what they reached. Each round runs in a child
 * process with its own seed, and its tally comes back as the child's report, to be added up here.
 * Within a round the order matters: sound works are made first, then their files and the settings
 * are spoiled, and a restart makes the app begin with them. Spoilt messages, downloads and
 * mini-games follow, and the raw settings database comes last.
 */
#include <limits>

#include "foundation/saved_works.h"
#include "soak/child_process.h"
#include "soak/errands.h"
#include "soak/garble.h"
#include "soak/samples.h"
#include "soak/trials.h"

namespace crayons {
namespace {

/// Each gets freshly damaged downloads.
constexpr int kLaunchesPerRound = 4;
constexpr int kGamesPerRound = 12;

/// Draws one frame, which is when images are decoded.
void look(Player& player) {
    player.wait(0.2);
    engine().draw();
}

// Leaves one coloured picture and one free drawing, so that there are works of both kinds to
// spoil. Going back to the menu is what saves the first, and the camera button saves the second.
void makeWorks(Player& player, Dice& dice, int picture) {
    goToPicture(player, dice, picture);
    paintSomething(player, dice);
    goToMenu(player, dice);
    player.command("tap buttonLine");
    player.wait(1);
    player.drag({500, 300}, {700, 400}, 5);
    player.command("tap buttonCamera");
    goToMenu(player, dice);
}

void spoilFiles(const Path& folder, Dice& dice, Tally& reached) {
    std::vector<Path> files;
    // The list is complete before the first file is written, so the walk never meets its own
    // changes.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // The order of a directory walk is unspecified. Sorted, each file gets the same draws whenever
    // the seed is the same.
    std::ranges::sort(files);
    for (const Path& file : files) {
        const std::string damaged = garbledImage(std::string(asText(readFile(file))), dice);
        writeFile(file, Bytes(damaged.begin(), damaged.end()));
        reached.count("damaged", file.extension());
    }
}

// Text such as "a|b" mostly becomes "a|b|" and a damaged copy of itself. Empty text, and one in
// four of the others, gives way to an extreme number or an odd string, so the type may change too.
Settings::Value awkwardValue(const std::string& text, Dice& dice) {
    using Int = std::numeric_limits<int>;
    using Float = std::numeric_limits<float>;
    // The text that it had, twice, so that a list keeps some entries that lead to works.
    if (!text.empty() && !dice.oneIn(4)) return text + "|" + garbled(text, dice);
    return dice.pick<Settings::Value>({Int::min(), Int::max(), -1, 7, Float::max(), Float::lowest(), Float::infinity(),
                                       -Float::infinity(), Float::quiet_NaN(), 1e9f, "", "7", "|||", "../..",
                                       "Canvas99|free_"});
}

void spoilSettings(Dice& dice, Tally& reached) {
    Settings& settings = engine().settings;
    // These two are named so that they get a value even if none is stored. All names are gathered
    // before the first is set, so that the settings are not changed while they are walked.
    std::vector<std::string> names{keys::kEyeMode, keys::kLikes};
    for (const auto& [key, value] : settings.all()) names.push_back(key);
    for (const std::string& key : names) settings.set(key, awkwardValue(settings.getString(key, ""), dice));
    reached.count("damaged", "settings", std::ssize(names));
}

/// Zooms in on a work of each list, if one can still be shown.
void visitWorks(Player& player, Dice& dice) {
    for (const char* tab : {"buttonTitle1", "buttonTitle2"}) {
        goToMenu(player, dice);
        player.command("tap buttonRep");
        player.wait(1);
        player.command(std::string("tap ") + tab);
        look(player);
        // The result is ignored, since a spoilt list may have nothing left to tap.
        tapRole(player, dice, "onButtonBG");
        player.wait(1);
        look(player);
    }
}

/// In the menu, which shows the icons and the promo tile, and with its exit prompt, which shows the native ads.
void receiveDownloads(Player& player, SampleServer& server, Dice& dice) {
    player.restart();
    server.spoil(dice);
    goToMenu(player, dice);
    for (const HostMessage& message : hostMessages()) {
        // Only messages that carry the server's address lead to a download. Mini-games have their
        // own turn in playMiniGame().
        if (message.text.find(kServer) == std::string::npos || message.name == "startMiniGame") continue;
        player.command(message.command());
        finishTransfers();
        player.reached.count("damaged", "downloads of " + message.name);
    }
    player.command("back");
    look(player);
}

void playMiniGame(Player& player, SampleServer& server, Dice& dice) {
    server.spoil(dice);
    player.command("message startMiniGame " + kServer + "game.bundle|online");
    finishTransfers();
    player.drag({640, 360}, {400, 300}, 3);
    player.tap({640, 360});
    look(player);
    player.reached.count("damaged", "bundles");
}

std::string playRound(std::uint32_t seed) {
    Dice dice(seed);
    // The folder and the server are declared before the player, so they outlive it.
    const TempFolder data;
    SampleServer server;
    Player player({"--platform android", data.path(), server.address()});
    const int picture = dice.range(1, kPictureCount);
    makeWorks(player, dice, picture);
    spoilFiles(worksFolder(), dice, player.reached);
    spoilSettings(dice, player.reached);

    player.restart();
    visitWorks(player, dice);
    for (const HostMessage& message : hostMessages()) player.command(message.spoilt(dice).command());
    player.reached.count("damaged", "messages", std::ssize(hostMessages()));
    // An errand throws if it finds no way, so the round fails if the damage has put this picture
    // out of reach.
    goToPicture(player, dice, picture);
    look(player);
    paintSomething(player, dice);
    goToMenu(player, dice);

    for (int i = 0; i < kLaunchesPerRound; ++i) receiveDownloads(player, server, dice);
    for (int i = 0; i < kGamesPerRound; ++i) playMiniGame(player, server, dice);

    // This damages the bytes of the file itself, whereas spoilSettings() only stored odd values
    // through the settings' own interface.
    const Path database = data.path() / "settings.db";
    const std::string damaged = garbled(std::string(asText(readFile(database))), dice);
    writeFile(database, Bytes(damaged.begin(), damaged.end()));
    player.reached.count("damaged", "databases");
    player.restart();
    paintSomething(player, dice);
    return player.reached.packed();
}

}  // namespace

// Rounds take consecutive seeds: from seed 5, three rounds use 5, 6 and 7. If the second fails,
// the error names 6, and a run with that seed begins with the same round. The tally is printed
// only if no round fails.
void runGarbage(std::uint32_t seed, int rounds) {
    Tally reached;
    for (; rounds > 0; --rounds, ++seed) {
        try {
            reached.add(ChildProcess([seed] { return playRound(seed); }).finish());
        } catch (const std::exception& error) {
            throw std::runtime_error("the round with --seed " + std::to_string(seed) + " " + error.what());
        }
    }
    reached.print();
}

}  // namespace crayons
