#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace crayons {

/// The tools of both painting screens, in the order of their column. Each screen has five of them.
enum class Tool { Common, Magic, Bucket, Light, Rainbow, Stamp, Eraser };

/// Whether the tool paints in the chosen crayon's colour, so that the strip belongs on screen with it.
constexpr bool usesCrayon(Tool tool) { return tool == Tool::Common || tool == Tool::Bucket; }

/// The click and the voice of a tool that is picked.
void announce(Tool tool);

/// A screen's tool buttons (template "tool_button").
class ToolButtons {
public:
    /// Reads those of the fields `buttonCommon`, `buttonMagic`, `buttonBucket`, `buttonLight`, `buttonRainbow`,
    /// `buttonDone` (the stamp) and `buttonEraser` that the screen has.
    void read(const Fields& fields);

    /// The buttons that are not hidden, from the top.
    std::vector<Ref<Node>> column() const;
    /// Lights one button and gives it its star, or none. Buttons that are still sliding in jump to their places.
    void highlight(std::optional<Tool> chosen) const;

private:
    std::map<Tool, Ref<Node>> buttons_;
};

}  // namespace crayons
