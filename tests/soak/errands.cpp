/*
 * Steers a player through the running app by looking at what can be tapped now, not by following a
 * fixed route. Each errand hands persevere() a step that makes a small move and tells whether the
 * goal is reached. Because a step reads the scene afresh every time, popups, restarts and missed
 * taps only cost turns. Dice choose among nodes of equal role, and the order of the roles sets
 * what is tried first.
 */
#include "soak/errands.h"

#include "engine/input/box_collider.h"
#include "engine/render/sprite.h"
#include "foundation/lock_screen.h"
#include "soak/samples.h"

namespace crayons {
namespace {

// With the pause below, an errand waits up to 150 * 0.7 = 105 seconds between steps before it
// gives up, besides the time that the steps take.
constexpr int kMostSteps = 150;
constexpr double kPauseSeconds = 0.7;
constexpr int kStrokeFrames = 6;

bool inScene(std::string_view prefix) { return engine().sceneName().starts_with(prefix); }

std::vector<const Node*> withRole(const std::string& role) {
    auto found = touchables();
    std::erase_if(found, [&](const Node* node) { return roleOf(*node) != role; });
    return found;
}

bool canTap(const std::string& role) {
    return std::ranges::any_of(withRole(role), [](const Node* node) { return tapPoint(*node).has_value(); });
}

// Stops at the first role that could be tapped, so it makes one tap at most and the list is an
// order of preference.
bool tapFirstOf(Player& player, Dice& dice, std::initializer_list<const char*> roles) {
    return std::ranges::any_of(roles, [&](const char* role) { return tapRole(player, dice, role); });
}

/// The rest reminder has "quit" alone, which only closes it.
bool closePopup(Player& player, Dice& dice) {
    return tapFirstOf(
        player, dice,
        {"onButtonClose", "buttonClose", "onClose", "onButtonCancel", "onButtonQuit", "girl", "onButtonUnsave"});
}

// In a colour scene onButtonQuit comes first, because closePopup() would prefer a close or cancel
// button shown beside it.
void stepTowardsMenu(Player& player, Dice& dice) {
    const bool painting = inScene("color");
    if (painting && tapRole(player, dice, "onButtonQuit")) return;
    if (!closePopup(player, dice)) tapFirstOf(player, dice, {"onBack", "onMenu"});
}

/// Takes one step after another until one tells that it has arrived.
void persevere(Player& player, const std::string& goal, const std::function<bool()>& step) {
    player.up();
    for (int steps = 0; steps < kMostSteps; ++steps) {
        restartIfOver(player);
        // No tap can do this for the host.
        if (awaitsSplash()) player.command("message onChangeSplashState close");
        // A turn under the lock skips the step but still counts, so a lock that never opens ends
        // in the error below too.
        if (!LockScreen::getInstance().isLocking() && step()) return;
        player.wait(kPauseSeconds);
    }
    throw std::runtime_error("stuck in " + engine().sceneName() + ": the child cannot " + goal);
}

void stepTowardsGallery(Player& player, Dice& dice) {
    if (!tapRole(player, dice, "onStart")) stepTowardsMenu(player, dice);
}

/// Taps the picture's button, or scrolls towards it.
void stepThroughGallery(Player& player, Dice& dice, int picture) {
    if (closePopup(player, dice)) return;
    const Node& button = *engine().world.root().findDescendant("Canvas" + std::to_string(picture));
    if (const auto point = tapPoint(button)) return player.tap(*point);
    const Vec2 middle = Vec2(engine().screen.size()) / 2.0f;
    // The drag pulls the button towards the middle by a quarter of the screen's width. On a screen
    // 1920 wide, a button centred at 200 gives way 1 and a drag from 960 to 1440.
    const float way = screenRect(button).value().center().x < middle.x ? 1 : -1;
    player.drag(middle, middle + Vec2{way * middle.x / 2, 0}, kStrokeFrames);
}

/// The colour layers of the part that is zoomed in, which alone shows its fine line art.
std::vector<const Node*> zoomedLayers() {
    std::vector<const Node*> layers;
    forEachNode(engine().world.root(), [&](const Node& node) {
        if (node.name == "lineScale" && node.get<Sprite>().enabled()) layers.push_back(&node.parent()->child("draw"));
    });
    return layers;
}

/// Tells whether it left a mark.
bool scribble(Player& player, Dice& dice) {
    if (!tapRole(player, dice, "onCommon")) return false;
    player.wait(kPauseSeconds);
    tapRole(player, dice, "colorButton");
    const auto layers = zoomedLayers();
    if (layers.empty()) return false;

    const Node& layer = *dice.pick(layers);
    const TexturePtr paint = layer.get<Sprite>().frame.texture;
    const Image before = paint->copyPixels();
    const Rect box = screenRect(layer).value();
    const Vec2 from = dice.within(box);
    player.drag(from, dice.within(box), kStrokeFrames);
    // A stroke that changes no pixel counts as no mark, and persevere() then tries again with new
    // points.
    return paint->copyPixels() != before;
}

}  // namespace

// Starts at a random node and goes round through the rest, so one that has no tap point doesn't
// end the search. With nodes A, B, C and a draw of 1, the order is B, C, A.
bool tapRole(Player& player, Dice& dice, const std::string& role) {
    auto nodes = withRole(role);
    if (!nodes.empty())
        std::ranges::rotate(nodes, nodes.begin() + static_cast<std::ptrdiff_t>(dice.below(nodes.size())));
    for (const Node* node : nodes) {
        if (const auto point = tapPoint(*node)) {
            player.tap(*point);
            return true;
        }
    }
    return false;
}

void goToMenu(Player& player, Dice& dice) {
    persevere(player, "get to the menu", [&] {
        if (canTap("onStart")) return true;
        stepTowardsMenu(player, dice);
        return false;
    });
}

void goToPicture(Player& player, Dice& dice, int picture) {
    const std::string scene = "colorGame" + std::to_string(picture);
    persevere(player, "open " + scene, [&] {
        // The scene's name alone isn't enough: the errand goes on until an item can really be
        // tapped.
        if (engine().sceneName() == scene && canTap("item")) return true;
        inScene("home") ? stepThroughGallery(player, dice, picture) : stepTowardsGallery(player, dice);
        return false;
    });
}

void paintSomething(Player& player, Dice& dice) {
    persevere(player, "paint", [&] {
        // Closing a popup or tapping an item uses up the turn, so scribble() runs only when
        // neither could be done.
        if (inScene("colorGame"))
            return !closePopup(player, dice) && !tapRole(player, dice, "item") && scribble(player, dice);
        if (!inScene("home")) {
            stepTowardsGallery(player, dice);
        } else if (!closePopup(player, dice)) {
            tapRole(player, dice, "Canvas");
        }
        return false;
    });
}

bool awaitsSplash() { return inScene("start") || engine().screen.orientation == Orientation::Portrait; }

// A quit is counted before the restart; the mini game's scene restarts the app without being
// counted.
void restartIfOver(Player& player) {
    if (engine().quitRequested()) player.reached.count("run", "quits");
    if (engine().quitRequested() || engine().sceneName() == kMiniGameScene) player.restart();
}

}  // namespace crayons
