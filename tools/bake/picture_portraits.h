#pragma once

#include "bake/picture.h"

namespace crayons {

/// Adds what other screens show of a picture: its gallery cover, its parts in colour and its line-art templates.
void addPortraits(Baked& baked, const Picture& picture);

}  // namespace crayons
