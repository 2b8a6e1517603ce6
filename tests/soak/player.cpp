/*
 * Drives the app by lines of text and keeps notes from which a run can be replayed. Taps, drags
 * and waits all end in command(), which notes the line, has the driver answer it and tallies what
 * the reply and the scene show. Each restart closes one launch in the notes and opens the next,
 * and replayScript() wraps them all in a shell script.
 */
#include "soak/player.h"

#include <nlohmann/json.hpp>

#include "drive/drive_options.h"
#include "drive/protocol.h"
#include "engine/core/text.h"
#include "engine/input/box_collider.h"
#include "engine/widgets/touch_button.h"

namespace crayons {
namespace {

constexpr auto kEndOfLaunch = "END\n";

// Whole numbers, so that a replay presses exactly where the noted run did.
std::string words(Vec2 point) {
    return std::to_string(std::lround(point.x)) + " " + std::to_string(std::lround(point.y));
}

bool isPopup(const Node& node) { return node.activeInTree() && node.find("blocker"); }

}  // namespace

Player::Player(Setup setup) : setup_(std::move(setup)), notes_(setup_.notes) { restart(); }

// The first launch has no earlier one to close. The old driver is destroyed before the new one is
// made, so two never share the data folder. The tally carries on across launches.
void Player::restart() {
    if (driver_) notes_ << kEndOfLaunch;
    driver_.reset();
    // The quotes around END keep the shell from expanding anything in the noted lines.
    notes_ << "launch " << setup_.options << " <<'END'" << std::endl;
    DriveOptions options = DriveOptions::parse(split(setup_.options, ' '));
    options.app.engine.dataFolder = setup_.data;
    driver_.emplace(options.app, options.makeHost);
    driver_->drawFrames = options.drawFrames;
    reached.count("run", "launches");
}

void Player::command(const std::string& line) {
    // Noted and flushed before it runs, so the notes include a line that brings the app down. They
    // keep the placeholder for the server, whose address differs in a replay.
    notes_ << line << std::endl;
    const auto reply = nlohmann::json::parse(answerCommand(*driver_, replaceAll(line, kServer, setup_.server)));
    if (!reply["errors"].empty())
        throw std::runtime_error("in " + engine().sceneName() + ", \"" + line + "\": " + reply["errors"].dump());

    for (const auto& call : reply["calls"]) {
        call[0] == "toast" ? reached.count("toasts", call[1]) : reached.count("host calls", call[0]);
        if (call[0] == "Statistics" && call[1] == "finish_scene") reached.count("run", "finished pictures left");
    }
    noteWhatIsUp();
}

// Counts only what is new since the last command: if A was up and now A and B are, only B counts.
// A popup that closes and comes back counts again.
void Player::noteWhatIsUp() {
    if (std::exchange(scene_, engine().sceneName()) != engine().sceneName()) reached.count("scenes", scene_);
    std::vector<std::string> popups;
    forEachNode(engine().world.root(), [&](const Node& node) {
        if (isPopup(node)) popups.push_back(replaceAll(node.name, "(Clone)", ""));
    });
    for (const std::string& popup : popups) {
        if (std::ranges::count(popups_, popup) == 0) reached.count("popups", popup);
    }
    popups_ = std::move(popups);
}

void Player::wait(double seconds) { command("wait " + std::to_string(seconds)); }

void Player::down(Vec2 point) { command("down " + words(point)); }

void Player::move(Vec2 point) { command("move " + words(point)); }

void Player::tap(Vec2 point) {
    // Looked up before the press, which may change what is there.
    if (const Node* hit = raycast(flipped(point))) reached.count("tapped", roleOf(*hit));
    down(point);
    up();
}

void Player::drag(Vec2 from, Vec2 to, int frames) {
    down(from);
    // The start is not repeated and the last move lands on the target: from 500 to 700 in 5 frames
    // gives 540, 580, 620, 660, 700.
    for (int i = 1; i <= frames; ++i) move(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    up();
}

// Expects soak and drive in the folder of the running program. The last launch is still open in
// the notes, so its END is added here.
std::string replayScript(const Path& notes) {
    const Path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return "#!/usr/bin/env bash\ncd '" + programs.string() + R"sh('
export LC_ALL=C no_proxy=127.0.0.1
data=$(mktemp -d)
coproc ./soak serve
read -r server <&"${COPROC[0]}"
launch() { sed "s,{server},$server,g" | ./drive --data "$data" "$@" | grep -av '"errors":\[\]'; }
)sh" + std::string(asText(readFile(notes))) +
           kEndOfLaunch;
}

// The handler of a button goes before the tag, and the tag before the name, which is cut at the
// first digit or bracket: "item12" gives "item".
std::string roleOf(const Node& node) {
    if (const auto* button = node.tryGet<TouchButton>(); button && !button->handler().empty()) return button->handler();
    if (!node.tag.empty()) return node.tag;
    return node.name.substr(0, node.name.find_first_of("0123456789("));
}

// The pointers lead into the live scene, so they should not be kept across a command.
std::vector<const Node*> touchables() {
    std::vector<const Node*> found;
    forEachNode(engine().world.root(), [&](const Node& node) {
        if (const auto* collider = node.activeInTree() ? node.tryGet<BoxCollider>() : nullptr;
            collider && collider->running())
            found.push_back(&node);
    });
    return found;
}

}  // namespace crayons
