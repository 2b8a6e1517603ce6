/*
 * Lets a test start the app, jump to scenes, and find, check, tap and drag objects named by the
 * end of their path. Lookups by name share one search that puts active objects first, so a name
 * borne by both a hidden and a shown object gives the shown one. Errors recorded while the app
 * runs fail the test when the app object is destroyed.
 */
#include "support/test_app.h"

namespace crayons {
namespace {

AppOptions optionsFor(const Launch& setup) {
    return {.engine = {.window = {.size = setup.size},
                       .cutout = setup.cutout,
                       .platform = setup.platform,
                       .dataFolder = setup.data,
                       .seed = setup.seed},
            .variant = setup.variant,
            .clone = setup.clone};
}

std::vector<Node*> allNamed(const std::string& name) {
    std::vector<Node*> found;
    // The added slashes make only whole path steps match: "bg1" finds "lines/bg1" but not
    // "lines/bigbg1". The first test spares building the path of nodes whose own name cannot fit.
    forEachNode(engine().world.root(), [&](Node& node) {
        if (name.ends_with(node.name) && ("/" + node.path()).ends_with("/" + name)) found.push_back(&node);
    });
    std::ranges::stable_partition(found, &Node::activeInTree);
    return found;
}

std::optional<Vec2> firstTapPoint(const std::string& name) {
    // Tries every match, so one that is covered does not hide another that can be pressed.
    for (const Node* node : allNamed(name)) {
        if (const auto point = tapPoint(*node)) return point;
    }
    return std::nullopt;
}

}  // namespace

TestApp::TestApp(const Launch& setup) : Driver(optionsFor(setup), setup.host, setup.window) {
    if (setup.holdSplash) return;
    message("onChangeSplashState", "close");
    wait(0.4);
}

TestApp::~TestApp() { EXPECT_THAT(record.errors, testing::IsEmpty()); }

void TestApp::open(const std::string& sceneName) {
    engine().loadScene(sceneName);
    frame();
}

void TestApp::openPicture(int picture) {
    Exchange::CanvasName = "Canvas" + std::to_string(picture);
    open("colorGame" + std::to_string(picture));
}

Node* TestApp::find(const std::string& name) const {
    const auto found = allNamed(name);
    return found.empty() ? nullptr : found.front();
}

Node& TestApp::object(const std::string& name) const {
    if (Node* found = find(name)) return *found;
    throw std::runtime_error("no object \"" + name + "\" in " + scene());
}

bool TestApp::shown(const std::string& name) const {
    const Node* found = find(name);
    return found && found->activeInTree();
}

bool TestApp::canTap(const std::string& name) const { return firstTapPoint(name).has_value(); }

void TestApp::tap(const std::string& name) {
    const auto point = firstTapPoint(name);
    if (!point) throw std::runtime_error("cannot tap \"" + name + "\" in " + scene());
    tapAt(*point);
}

void TestApp::tapAt(Vec2 point) {
    down(point);
    up();
}

void TestApp::drag(Vec2 from, Vec2 to, int frames) {
    down(from);
    // The press already covers the start, so the moves begin one step on: ten frames give shares
    // 0.1, 0.2 and so on to 1, which lands on the end point before the release.
    for (int i = 1; i <= frames; ++i) move(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    up();
}

std::vector<HostArguments> TestApp::callsOf(const std::string& method) const {
    std::vector<HostArguments> found;
    for (const HostCall& call : record.calls) {
        if (call.method == method) found.push_back(call.arguments);
    }
    return found;
}

std::ostream& operator<<(std::ostream& out, const HostCall& call) {
    out << call.method;
    for (const HostArgument& argument : call.arguments)
        std::visit([&](const auto& value) { out << ' ' << value; }, argument);
    return out;
}

std::ostream& operator<<(std::ostream& out, const Pixel& pixel) {
    // The plus signs turn the channels into ints, as bytes would print as characters.
    return out << '(' << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ", " << +pixel.a << ')';
}

}  // namespace crayons
