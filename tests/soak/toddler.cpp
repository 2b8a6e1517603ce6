/*
 * Plays random games in child processes and sums up what they reached. runToddler() keeps a queue
 * of Game objects, each of which runs play() in a child with its own folder. There a Toddler draws
 * one action after another from the seeded dice and passes it to the Player, with regular checks
 * that painting still works. The child's tally comes back as a packed string; if the child fails,
 * the parent prints a script made from the notes in its folder. Since each draw moves the dice on,
 * adding or reordering draws changes what every seed plays.
 */
#include <bit>
#include <deque>
#include <iostream>

#include "engine/input/box_collider.h"
#include "foundation/lock_screen.h"
#include "foundation/saved_works.h"
#include "soak/child_process.h"
#include "soak/errands.h"
#include "soak/samples.h"
#include "soak/trials.h"

namespace crayons {
namespace {

/// A game has one device and one data folder.
constexpr long kActionsPerGame = 2000;
/// After so many actions, and at the end, the child must still be able to paint.
constexpr long kActionsPerCheck = 500;

/// The options of build/drive. Any 60 seeds in a row cover every variant with every clone on every platform.
std::string deviceFor(std::uint32_t seed, Dice& dice) {
    // The lengths 3, 4 and 5 share no factor, so the three remainders together repeat only after
    // 60 seeds. Seed 7 gives V550_AD, desktop and G1. Size and cutout come from the dice instead.
    constexpr std::array kVariants{"V550_ORIGIN", "V550_AD", "V560"};
    constexpr std::array kPlatforms{"android", "desktop --host desktop --rest-minutes 1", "iphone", "desktop"};
    constexpr std::array kClones{"ORIGIN", "HP1", "G1", "G2", "G3"};
    std::string options = "--seed " + std::to_string(seed);
    options.append(" --variant ").append(kVariants[seed % kVariants.size()]);
    options.append(" --platform ").append(kPlatforms[seed % kPlatforms.size()]);
    options.append(" --clone ").append(kClones[seed % kClones.size()]);
    options.append(" --size ")
        .append(
            dice.pick({"1280x720", "1024x768", "1152x768", "1280x800", "1560x720", "1680x720", "854x480", "1000x800"}));
    options.append(" --cutout ").append(dice.pick({"0,0", "0,0", "80,0", "0,80", "88,88"}));
    return options;
}

class Toddler {
public:
    Toddler(Player& player, Dice& dice) : player_(player), dice_(dice) {}

    void act() {
        struct Habit {
            const char* name;
            int percent;
            void (Toddler::*action)();
        };
        // The percentages must add up to 100, or a high draw would run past the end of the table.
        // The draw is lowered by each share until it reaches zero or less: 55 becomes 15 after the
        // first, 7 after the second and -5 after the third, which chooses "drag".
        static constexpr Habit kHabits[]{{"tap a thing", 40, &Toddler::tapSomething},
                                         {"tap anywhere", 8, &Toddler::tapAnywhere},
                                         {"drag", 12, &Toddler::drag},
                                         {"hold", 3, &Toddler::hold},
                                         {"back", 5, &Toddler::back},
                                         {"wait", 19, &Toddler::wait},
                                         {"message", 5, &Toddler::message},
                                         {"garbled message", 3, &Toddler::garbledMessage},
                                         {"rest reminder", 2, &Toddler::remindToRest},
                                         {"host answer", 2, &Toddler::changeAnswer},
                                         {"drum", 1, &Toddler::drum}};
        helpAlong();
        int draw = dice_.range(1, 100);
        const Habit& habit = *std::ranges::find_if(kHabits, [&](const Habit& it) { return (draw -= it.percent) <= 0; });
        player_.reached.count("actions", habit.name);
        (this->*habit.action)();
    }

private:
    /// Splashes and touch locks take a few actions each, and no more: nothing much can happen during them.
    void helpAlong() {
        // These extra commands are not counted as actions. Both are left to chance, so some
        // actions still fall into a splash or a lock.
        if (awaitsSplash() && dice_.oneIn(4)) player_.command("message onChangeSplashState close");
        if (LockScreen::getInstance().isLocking() && dice_.oneIn(2)) player_.wait(dice_.range(0.1f, 1.5f));
    }

    Vec2 anywhere() { return dice_.within({{0, 0}, engine().screen.size()}); }

    /// A point on something that is not covered there. Each role has the same chance, so that the many crayons do not
    /// crowd out the one back button.
    Vec2 onSomething() {
        // Limits the search when nearly everything is covered or off the screen; after that any
        // point on the screen will do.
        constexpr int kAttempts = 40;
        std::map<std::string, std::vector<const Node*>> roles;
        for (const Node* node : touchables()) roles[roleOf(*node)].push_back(node);
        for (int attempt = 0; attempt < kAttempts && !roles.empty(); ++attempt) {
            const Node& node = *dice_.pick(dice_.pick(roles).second);
            // Objects can reach beyond the screen, and a finger cannot, so only the visible part
            // is drawn from.
            const Rect box = screenRect(node).value().intersected({{0, 0}, engine().screen.size()});
            if (box.empty()) continue;
            // The object may be covered in part, so the drawn point itself is tested. A hit counts
            // if it is the object or something the object lies within.
            const Vec2 point = dice_.within(box);
            if (const Node* hit = raycast(flipped(point)); hit && node.isWithin(*hit)) return point;
        }
        return anywhere();
    }

    void tapSomething() { player_.tap(onSomething()); }
    void tapAnywhere() { player_.tap(anywhere()); }

    /// Often from the middle, where there is something to paint, and sometimes off the screen.
    void drag() {
        const Vec2 size = engine().screen.size();
        const Vec2 from = dice_.oneIn(3) ? onSomething() : dice_.within(Rect::around(size / 2.0f, size / 3.0f));
        // This rectangle is larger than the screen, so a stroke can end beyond its edge.
        const Vec2 to = dice_.within(Rect::around(size / 2.0f, size * 1.2f));
        player_.drag(from, to, dice_.range(1, 8));
    }

    /// The finger stays down through whatever comes next, until a later tap or drag lifts it.
    void hold() { engine().input.pointer().held ? player_.move(anywhere()) : player_.down(onSomething()); }

    /// On a screen with tiles to mark, goes through their combinations: sooner or later that opens the parent gate.
    void drum() {
        // Without tiles that have a "flag", one point is tapped two to six times instead.
        auto tiles = touchables();
        std::erase_if(tiles, [](const Node* node) { return !node->find("flag"); });
        std::vector<Vec2> points;
        for (const Node* tile : tiles) points.push_back(screenRect(*tile).value().center());
        if (points.empty()) {
            const Vec2 point = onSomething();
            for (int times = dice_.range(2, 6); times > 0; --times) player_.tap(point);
            return;
        }
        // Tested before every tap, this ends the loop once the first tile is gone. The points were
        // worked out beforehand, so no tile pointer is used after the first tap.
        const Ref<const Node> gate = *tiles.front();
        // Taps in the order of a Gray code, which changes one tile at a time and passes through
        // every combination but the empty one. Three tiles are tapped as 0, 1, 0, 2, 0, 1, 0; six
        // take 63 taps.
        for (unsigned step = 1; gate && step < 1u << points.size(); ++step) player_.tap(points[std::countr_zero(step)]);
    }

    void back() { player_.command("back"); }
    void wait() { player_.wait(dice_.oneIn(100) ? 35 : dice_.pick({0.02, 0.1, 0.3, 0.5, 1.0, 1.2, 3.0})); }

    void message() { player_.command(dice_.pick(hostMessages()).command()); }
    void garbledMessage() { player_.command(dice_.pick(hostMessages()).spoilt(dice_).command()); }
    void remindToRest() { player_.command("message onShowExit"); }

    void changeAnswer() {
        // Drawn in a statement of its own, because C++ does not fix the order in which the
        // operands of + are evaluated, and two draws in one expression could swap.
        const std::string query = dice_.pick({"isShowRelax", "IsShowWxGames", "IsVideoReady", "IsFullVideoReady",
                                              "IsIconADReady", "IsSupportH5", "HomeButtonLeftState"});
        player_.command("answer " + query + " " + dice_.pick({"true", "true", "true", "false", "none"}));
    }

    Player& player_;
    Dice& dice_;
};

// Runs in the child, so the returned string is all that the parent's tally learns of the game.
std::string play(std::uint32_t seed, long actions, bool drawn, const Path& folder) {
    Dice dice(seed);
    const SampleServer server;
    Player player(
        {deviceFor(seed, dice) + (drawn ? " --draw" : ""), folder / "data", server.address(), folder / "notes"});
    Toddler toddler(player, dice);
    for (long done = 1; done <= actions; ++done) {
        toddler.act();
        // A full game is checked after 500, 1000, 1500 and 2000 actions, a game of 120 only at its
        // end. The count follows the check, so it holds only checks that did not throw.
        if (done % kActionsPerCheck == 0 || done == actions) {
            paintSomething(player, dice);
            player.reached.count("run", "ways back to painting");
        }
        restartIfOver(player);
    }
    player.reached.count("run", drawn ? "games drawn" : "games");
    player.reached.count("run", "actions", actions);
    player.reached.count("works listed", "coloured", std::ssize(WorkList::coloured().entries()));
    player.reached.count("works listed", "free", std::ssize(WorkList::freeDrawings().entries()));
    return player.reached.packed();
}

class Game {
public:
    // The folder is declared before the process, so it exists when the child starts and outlasts
    // the process object. The lambda refers to the parameters, so the child has to start within
    // this constructor.
    Game(std::uint32_t seed, long actions, bool drawn)
        : seed_(seed), process_([&] { return play(seed, actions, drawn, folder_.path()); }) {}

    std::string finish() {
        try {
            return process_.finish();
        } catch (const std::exception& error) {
            // The notes lie in the temporary folder, so they must be read while this Game still
            // exists.
            std::cout << replayScript(folder_.path() / "notes") << std::flush;
            throw std::runtime_error("the game with --seed " + std::to_string(seed_) + " " + error.what());
        }
    }

private:
    std::uint32_t seed_;
    TempFolder folder_;
    ChildProcess process_;
};

}  // namespace

void runToddler(std::uint32_t seed, const ToddlerOptions& options) {
    Tally reached;
    std::deque<Game> running;
    // Waits for the oldest game, then fills its place. With 5000 actions and two jobs, games of
    // 2000 and 2000 start, and one of 1000 follows when the first is done. Failures therefore
    // surface in the order of seeds. There must be at least one job, or front() would meet an
    // empty queue.
    for (long left = options.actions; left > 0 || !running.empty(); running.pop_front()) {
        for (; left > 0 && std::ssize(running) < options.jobs; left -= kActionsPerGame, ++seed) {
            // Testing for zero first avoids a division by zero. With 10, the games whose seeds are
            // multiples of 10 are drawn.
            running.emplace_back(seed, std::min(left, kActionsPerGame),
                                 options.drawEvery > 0 && seed % options.drawEvery == 0);
        }
        reached.add(running.front().finish());
    }
    reached.print();
}

}  // namespace crayons
