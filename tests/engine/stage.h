/*
 * Gives engine tests an offscreen engine, a folder of their own and a component that records its
 * hooks. show writes the objects into a scene file, loads it and runs one frame; frames then moves
 * time on. The probes write into one static diary, which diary() hands over and empties. Errors
 * reported through escapedErrors() are gathered in errors, which has to be empty again when the
 * fixture is destroyed.
 */
#pragma once

#include <gmock/gmock.h>

#include "drive/temp_folder.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/image/codec.h"
#include "engine/scene/fields.h"

namespace crayons {

/// Writes what happens to it into a shared diary.
class Probe final : public Component {
public:
    // One list for all probes, so that it also shows the order between objects. Being static it
    // outlives a test, which is why Stage clears it.
    static inline std::vector<std::string> diary;

    Probe() { expose("ping", &Probe::ping); }

    Ref<Node> other;
    std::function<void()> eachFrame;
    /// Runs in both its disable and its destruction hook.
    std::function<void()> lastWords;

    void load(const Fields& fields) override { fields.read("other", other); }

private:
    void note(const std::string& what) { diary.push_back(node().name + " " + what); }
    void ping() { note("ping"); }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override {
        if (eachFrame) eachFrame();
    }
    void onDisable() override { leave("disable"); }
    void onDestroy() override { leave("destroy"); }
    void leave(const std::string& how) {
        // Noted first, because lastWords may destroy the object.
        note(how);
        if (lastWords) lastWords();
    }
};

/// A bare engine with an empty data folder and a screen of 200 by 100 pixels that shows 2 by 1 world units.
class Stage : public testing::Test, public Object {
protected:
    Stage() {
        Probe::diary.clear();
        escapedErrors().add(*this, [this](std::string_view error) { errors.emplace_back(error); });
    }
    ~Stage() override { EXPECT_THAT(errors, testing::IsEmpty()); }

    void put(const std::string& file, std::string_view text) const {
        writeFile(folder.path() / file, Bytes(text.begin(), text.end()));
    }
    /// Loads a scene of these objects.
    void show(const std::string& objects) {
        // The native size equals that of the window. An empty text gives a scene without objects.
        put("scenes/test.json", R"({"camera": {"native": [200, 100]}, "children": [)" + objects + "]}");
        engine().loadScene("test");
        frames(1);
    }
    static void frames(int count) {
        // Fixed steps make the time in a test depend on the number of frames and not on the clock.
        for (int i = 0; i < count; ++i) engine().step(1.0f / 60);
    }
    static Node& node(const std::string& name) { return *Ref(engine().world.find(name)); }
    static std::vector<std::string> diary() { return std::exchange(Probe::diary, {}); }

    // Declared before engine_, which gets its path: the folder is made first and outlives the
    // engine. The same holds for errors.
    TempFolder folder;
    std::vector<std::string> errors;

private:
    static Registry components() {
        Registry registry = engineComponents();
        registry.add<Probe>("Probe");
        return registry;
    }

    // One folder serves for assets and data, so the engine loads what put has written.
    Engine engine_{{.window = {.size = {200, 100}, .mode = WindowOptions::Mode::Offscreen},
                    .assetFolder = folder.path(),
                    .dataFolder = folder.path()},
                   components()};
};

}  // namespace crayons
