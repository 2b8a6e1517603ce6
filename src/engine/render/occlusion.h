#pragma once

#include "engine/render/coverage.h"

namespace crayons {

/// A quad as it falls on the output, whose pixels count rows from the top.
struct Footprint {
    /// Maps the unit square.
    Affine toOutput;
    PixelRect clip;
    /// From the unit square to the pixels of its texture.
    Affine toTexels;
    /// None for a plain colour.
    const Coverage* coverage = nullptr;
    /// Its tint lets what is behind show through.
    bool faded = false;
};

/// Finds the blocks of the output in which each quad of a frame makes a difference: those where it is neither clear
/// nor behind something solid. Filling pixels is what software graphics are slow at, and most of line art is clear,
/// as most of a sky is behind the scenery.
class Occlusion {
public:
    explicit Occlusion(IVec2 outputSize);

    /// Takes the quads from front to back. The blocks do not overlap, and lie within the clip.
    std::vector<PixelRect> add(const Footprint& quad);

private:
    IVec2 size_;
    int columns_;
    /// For each tile of the output.
    std::vector<std::uint8_t> hidden_;
};

}  // namespace crayons
