#pragma once

#include "engine/scene/node.h"
#include "foundation/saved_works.h"

namespace crayons {

/// Which of a line's saved layers were put back.
struct RestoredPaint {
    bool colours = false;
    bool stamps = false;
};

/// Gives a line its stamp layer, the child "draw2", and puts the saved paint back into both of its layers.
/// A file that is missing, damaged or not of the line's size leaves its layer blank, and counts as no paint.
RestoredPaint restorePaint(Node& line, const PaintFiles& files);

}  // namespace crayons
