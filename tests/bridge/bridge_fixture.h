#pragma once

#include "bridge/ad_control.h"
#include "engine/image/codec.h"
#include "support/loopback_server.h"
#include "support/test_app.h"

namespace crayons {

inline Bytes pngOf(IVec2 size) { return encodePng(Image(size, Pixel{255, 0, 0, 255})); }

/// The app in its first scene, where no screen talks to the facade, and a server to download from.
class Bridge : public testing::Test {
protected:
    /// Sends a message and lets the downloads that it starts end.
    void send(const std::string& name, const std::string& text = "") {
        app.message(name, text);
        finishTransfers();
        app.frame();
    }

    /// A handler that notes what it hears in `heard`.
    auto noteText() {
        return [this](const std::string& text) { heard.push_back(text); };
    }
    auto noteState() {
        return [this](ADSTATE state) { heard.push_back(nameOf(state)); };
    }
    auto noteHomeButton() {
        return [this](std::string text, const HomeButtonValue& value) {
            if (value.on) text += " on";
            if (!value.order.empty()) text.append(" ").append(value.order);
            if (value.icon) text.append(" ").append(std::to_string(value.icon->texture->pixels().width()));
            heard.push_back(text);
        };
    }
    /// What was heard since the last time.
    Texts news() { return std::exchange(heard, {}); }

    static std::string nameOf(ADSTATE state) {
        return std::array{"NONE", "SHOW", "FAILED", "LOADING", "CLOSE", "ABANDON"}.at(static_cast<std::size_t>(state));
    }
    static Settings& settings() { return engine().settings; }

    LoopbackServer server;
    Texts heard;
    TestApp app{{.holdSplash = true}};
};

}  // namespace crayons
