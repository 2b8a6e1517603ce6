/*
 * Translates between the component names in scene data and the C++ types behind them. add()
 * records a factory and a type for a name; create() uses the first and nameOf() the second.
 * engineComponents() returns a filled registry by value, to which a caller can add more.
 */
#include "engine/scene/registry.h"

#include "engine/audio/audio_source.h"
#include "engine/input/box_collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/raw_image.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_animator.h"
#include "engine/render/text.h"
#include "engine/widgets/camera_anchor.h"
#include "engine/widgets/scroll_area.h"
#include "engine/widgets/touch_button.h"

namespace crayons {

std::unique_ptr<Component> Registry::create(const std::string& name) const {
    const auto found = factories_.find(name);
    if (found == factories_.end()) throw std::runtime_error("unknown component \"" + name + "\"");
    // The new component has no object yet; Node::add() sets that.
    return found->second();
}

std::string Registry::nameOf(const Component& component) const {
    // typeid looks through the reference to the actual class, so a subclass of a registered
    // component does not match its base's entry.
    const auto found = names_.find(typeid(component));
    return found == names_.end() ? "" : found->second;
}

Registry engineComponents() {
    // These names are the keys that scene files use under "components", so renaming one breaks the
    // files that use it.
    Registry registry;
    registry.add<AudioSource>("AudioSource");
    registry.add<BoxCollider>("BoxCollider");
    registry.add<CameraAnchor>("CameraAnchor");
    registry.add<Canvas>("Canvas");
    registry.add<Mask>("Mask");
    registry.add<ParticleSystem>("ParticleSystem");
    registry.add<RawImage>("RawImage");
    registry.add<ScrollArea>("ScrollArea");
    registry.add<SlicedSprite>("SlicedSprite");
    registry.add<Sprite>("Sprite");
    registry.add<SpriteAnimator>("SpriteAnimator");
    registry.add<Text>("Text");
    registry.add<TouchButton>("TouchButton");
    return registry;
}

}  // namespace crayons
