#include "foundation/components.h"

#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "foundation/itself_audio.h"
#include "foundation/key_monitor.h"
#include "foundation/safe_area.h"
#include "foundation/sort_order.h"

namespace crayons {
namespace {

// These few are known to scene data alone.

/// Keeps its object alive across scene loads.
class Itself : public Component {
    void start() override { node().keepAcrossScenes(); }
};
class ItselfMask final : public Itself {};
class PreLoad final : public Itself {};

/// Calls an operation of another object when it starts.
class CallOnStart final : public Component {
    void load(const Fields& fields) override {
        fields.need("target", target_);
        fields.need("handler", handler_);
    }
    void start() override { target_->send(handler_); }

    Ref<Node> target_;
    std::string handler_;
};

/// A probe for trying scenes out: the A key copies another object's sprite and steps to the right.
class Test final : public Component {
    void load(const Fields& fields) override { fields.need("source", source_); }
    void update() override {
        if (!engine().input.keyDown(KeyCode::A)) return;
        node().get<Sprite>().frame = source_->frame;
        node().position.x += 1;
    }

    Ref<Sprite> source_;
};

}  // namespace

void addFoundationComponents(Registry& registry) {
    registry.add<CallOnStart>("CallOnStart");
    registry.add<Itself>("Itself");
    registry.add<ItselfAudio>("ItselfAudio");
    registry.add<ItselfKeyMonitor>("ItselfKeyMonitor");
    registry.add<ItselfMask>("ItselfMask");
    registry.add<PreLoad>("PreLoad");
    registry.add<SA>("SA");
    registry.add<SortOrder>("SortOrder");
    registry.add<SortOrderPar>("SortOrderPar");
    registry.add<Test>("Test");
    registry.add<TextMeshOrder>("TextMeshOrder");
}

}  // namespace crayons
