/*
 * Carries out text commands on a driver and reports the outcome as JSON. Words splits the line,
 * carryOut picks the action, and answerCommand adds the state of the app and whatever was recorded
 * since the last reply. A command that fails throws, and its message joins the recorded errors, so
 * a reply is still given. The tree listing and the tap command both ask tapPoint where a press
 * would reach an object.
 */
#include "drive/protocol.h"

#include <cmath>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/io/web_request.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "engine/widgets/touch_button.h"
#include "foundation/lock_screen.h"

namespace crayons {
namespace {

using Json = nlohmann::ordered_json;

template <class... Types>
Json toJson(const std::variant<Types...>& value) {
    return std::visit([](const auto& content) { return Json(content); }, value);
}

// Calculated as a double, so that 12.34 prints as 12.3; a float widened for JSON would show a tail
// of digits.
double tenths(float value) { return std::round(value * 10.0) / 10; }

std::string spriteName(const Node& node) {
    if (const auto* sprite = node.tryGet<Sprite>()) return sprite->frame.name;
    if (const auto* sliced = node.tryGet<SlicedSprite>()) return sliced->frame.name;
    return "";
}

Json describe(const Node& node) {
    Json object{{"path", node.path()}, {"components", Json::array()}};
    for (const auto& component : node.components()) {
        if (const auto name = engine().registry.nameOf(*component); !name.empty()) object["components"].push_back(name);
    }
    if (const auto rect = screenRect(node)) {
        object["rect"] = {tenths(rect->min.x), tenths(rect->min.y), tenths(rect->size().x), tenths(rect->size().y)};
    }
    if (const std::string sprite = spriteName(node); !sprite.empty()) object["sprite"] = sprite;
    if (const auto* text = node.tryGet<Text>()) object["text"] = text->text;
    if (!node.tag.empty()) object["tag"] = node.tag;
    if (const auto* button = node.tryGet<TouchButton>(); button && !button->handler().empty()) {
        object["handler"] = button->handler();
    }
    if (const auto tap = tapPoint(node)) object["tap"] = {std::lround(tap->x), std::lround(tap->y)};
    return object;
}

Json describeTree() {
    Json objects = Json::array();
    for (const auto& root : engine().world.root().children()) {
        forEachNode(*root, [&](const Node& node) {
            if (node.activeInTree()) objects.push_back(describe(node));
        });
    }
    return objects;
}

Json describeSettings() {
    Json settings = Json::object();
    for (const auto& [key, value] : engine().settings.all()) settings[key] = toJson(value);
    return settings;
}

/// The words of one command. Whatever does not fit throws.
class Words {
public:
    explicit Words(const std::string& line) : line_(line), in_(line) {}

    template <class T>
    T next() {
        T value{};
        if (!(in_ >> value)) reject();
        return value;
    }
    template <class T>
    T last() {
        T value = next<T>();
        end();
        return value;
    }
    void end() {
        if (std::string surplus; in_ >> surplus) reject();
    }
    // Braces evaluate their arguments from left to right, so x is read before y, and y must be the
    // last word.
    Vec2 point() { return Vec2{next<float>(), last<float>()}; }
    double seconds() {
        constexpr double kMostSeconds = 1e9;
        const auto value = last<double>();
        // The upper limit keeps the frame count in range: 1e9 seconds are 6e10 frames, which a
        // long long holds.
        if (value < 0 || value > kMostSeconds) reject();
        return value;
    }
    /// All that follows the next space.
    std::string rest() {
        std::string text;
        // Drops just the one separator, so further spaces belong to the text. With nothing left to
        // read the text stays empty.
        std::getline(in_.ignore(), text);
        return text;
    }
    std::string filledRest() {
        std::string text = rest();
        if (text.empty()) reject();
        return text;
    }
    [[noreturn]] void reject() const { throw std::runtime_error("cannot read the command \"" + line_ + "\""); }

private:
    std::string line_;
    std::istringstream in_;
};

/// The network takes real time, so while a transfer is in flight the frames do too. Otherwise the virtual clock would
/// run into its time-out before any server could answer.
void waitWithNetwork(Driver& driver, double seconds) {
    for (auto frames = Driver::framesIn(seconds); frames > 0; --frames) {
        // Asked anew before each frame, so the wait runs at full speed again once the transfer is
        // over.
        if (WebRequest::anyInFlight()) {
            std::this_thread::sleep_for(std::chrono::duration<double>(1.0 / Driver::kFramesPerSecond));
        }
        driver.frame();
    }
}

void tapObject(Driver& driver, const std::string& name) {
    std::optional<Vec2> point;
    forEachNode(engine().world.root(), [&](const Node& node) {
        // The added slashes make the name match whole parts of the path: "Button" finds
        // "Canvas/Button" but not "Canvas/RedButton". The first match with a tap point wins, and
        // matches without one are passed over.
        if (!point && ("/" + node.path()).ends_with("/" + name)) point = tapPoint(node);
    });
    if (!point) throw std::runtime_error("no object \"" + name + "\" can be tapped");
    driver.down(*point);
    driver.up();
}

/// Gives what the command adds to the reply.
Json carryOut(Driver& driver, Words words) {
    const auto command = words.next<std::string>();
    // These take no argument. They are checked first, so that a surplus word is rejected before
    // anything happens.
    if (command == "up" || command == "back" || command == "settings" || command == "tree") words.end();
    if (command == "settings") return {{"settings", describeSettings()}};
    if (command == "tree") return {{"objects", describeTree()}};

    if (command == "wait") {
        waitWithNetwork(driver, words.seconds());
    } else if (command == "down") {
        driver.down(words.point());
    } else if (command == "move") {
        driver.move(words.point());
    } else if (command == "up") {
        driver.up();
    } else if (command == "tap") {
        tapObject(driver, words.filledRest());
    } else if (command == "back") {
        driver.back();
    } else if (command == "message") {
        const auto name = words.next<std::string>();
        driver.message(name, words.rest());
    } else if (command == "answer") {
        const auto method = words.next<std::string>();
        const std::string value = words.rest();
        // Exactly "true" or "false" becomes a boolean answer; other text, even none, stays a
        // string.
        driver.answers[method] = value == "true" || value == "false" ? HostAnswer(value == "true") : HostAnswer(value);
    } else if (command == "shot") {
        driver.shot(words.filledRest());
    } else if (command == "scene") {
        const auto name = words.last<std::string>();
        // The size counts the closing zero, so 10 - 1 = 9 letters are cut off and "colorGame3"
        // gives "Canvas3".
        if (name.starts_with("colorGame")) Exchange::CanvasName = "Canvas" + name.substr(std::size("colorGame") - 1);
        engine().loadScene(name);
        driver.frame();
    } else {
        words.reject();
    }
    return Json::object();
}

}  // namespace

std::string answerCommand(Driver& driver, const std::string& line) {
    Json extra = Json::object();
    try {
        extra = carryOut(driver, Words(line));
    } catch (const std::exception& error) {
        driver.record.errors.emplace_back(error.what());
    }

    // Taking the lists leaves empty ones in the same place, which the recording host refers to. An
    // event so appears in one reply only.
    const Driver::Record record = std::exchange(driver.record, {});
    Json calls = Json::array();
    for (const auto& [method, arguments] : record.calls) {
        // A call becomes an array of the method's name followed by its arguments.
        calls.push_back(Json::array({method}));
        for (const HostArgument& argument : arguments) calls.back().push_back(toJson(argument));
    }
    Json reply{{"scene", engine().sceneName()},    {"locked", LockScreen::getInstance().isLocking()},
               {"quit", engine().quitRequested()}, {"calls", calls},
               {"sounds", record.sounds},          {"errors", record.errors}};
    reply.update(extra);
    // No indentation keeps the reply on one line. Invalid UTF-8 is replaced, because by default it
    // would throw, and here outside the try block.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace crayons
