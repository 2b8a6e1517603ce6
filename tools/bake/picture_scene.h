#pragma once

#include "bake/picture.h"

namespace crayons {

/// Adds the scene "colorGameN": the picture's object tree, its bindings and all the images in it.
void addScene(Baked& baked, const Picture& picture);

}  // namespace crayons
