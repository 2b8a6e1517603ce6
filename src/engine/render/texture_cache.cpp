#include "engine/render/texture_cache.h"

#include <set>

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/parallel.h"
#include "engine/render/shrink.h"

namespace crayons {
namespace {

/// A smaller copy is used once it still has this many texels to a pixel.
constexpr float kLeastDensity = 0.9f;
/// The copies that are not on screen may take this much: room for all frames of the clips that a scene is playing.
constexpr std::size_t kUnseenBytes = std::size_t{32} << 20;

/// The smallest block of whole steps around another.
PixelRect aligned(const PixelRect& block, int step) {
    return {block.min / step * step, (block.max + step - 1) / step * step};
}

void write(SDL_Texture* texture, IVec2 at, const Image& block) {
    const SDL_Rect rect{at.x, at.y, block.width(), block.height()};
    SDL_UpdateTexture(texture, &rect, block.pixels().data(), static_cast<int>(block.row(0).size_bytes()));
}

}  // namespace

void SdlTextureDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

/// The making of the missing copies of one texture.
struct TextureCache::Job {
    struct Copy {
        Image pixels;
        Coverage coverage;
    };

    Entry* entry;
    std::vector<const Quad*> quads;
    std::array<std::optional<Copy>, kLevels> copies;
    std::string error;

    void run(float zoom) {
        try {
            shrink(premultiplied(quads.front()->texture->copyPixels()), zoom);
        } catch (const std::exception& failure) {
            error = failure.what();
        }
    }

    void shrink(Image image, float zoom) {
        entry->size = image.size();
        std::set<int> wanted;
        for (const Quad* quad : quads) wanted.insert(levelIndex(*quad, zoom, entry->size));
        for (int index = 0; !wanted.empty(); ++index) {
            const bool keep = wanted.erase(index) > 0;
            Image full = std::exchange(image, wanted.empty() ? Image() : halved(image));
            if (!keep) continue;
            Coverage coverage(full);
            // A clear copy is never uploaded, so it need not wait in memory for the others.
            copies[index] = {coverage.ofAll() == Cover::Clear ? Image() : std::move(full), std::move(coverage)};
        }
    }
};

void TextureCache::prepare(std::span<const Quad> quads, float zoom) {
    std::erase_if(entries_, [](const auto& entry) { return entry.first.expired(); });
    ++frame_;
    std::vector<Job> jobs;
    for (const Quad& quad : quads) {
        if (!quad.texture) continue;
        Entry& entry = entries_[quad.texture];
        uploadChanges(*quad.texture, entry);
        Level& level = entry.levels[levelIndex(quad, zoom, entry.size)];
        level.lastSeen = frame_;
        if (level.made) continue;
        const auto found = std::ranges::find(jobs, &entry, &Job::entry);
        (found == jobs.end() ? jobs.emplace_back(Job{&entry}) : *found).quads.push_back(&quad);
    }
    if (jobs.empty()) return;
    dropLongUnseen();
    parallelFor(jobs.size(), [&](std::size_t i) { jobs[i].run(zoom); });
    for (Job& job : jobs) upload(job);
}

const TextureCache::Level& TextureCache::levelFor(const Quad& quad, float zoom) const {
    const Entry& entry = entries_.find(quad.texture)->second;
    return entry.levels[levelIndex(quad, zoom, entry.size)];
}

int TextureCache::levelIndex(const Quad& quad, float zoom, IVec2 size) {
    const Vec2 density = Vec2(size) * quad.uv.size() / (quad.toScreen.scale() * zoom);
    int level = 0;
    for (float d = std::min(density.x, density.y) / 2; d >= kLeastDensity && level < kLevels - 1; d /= 2) ++level;
    return level;
}

void TextureCache::uploadChanges(Texture& texture, Entry& entry) {
    const PixelRect changed = texture.takeChanges().intersected({{0, 0}, entry.size});
    if (changed.empty()) return;
    for (int index = 0; index < kLevels; ++index) {
        Level& level = entry.levels[index];
        if (!level.made) continue;
        const PixelRect block = aligned(changed, Coverage::kCell << index).intersected({{0, 0}, entry.size});
        Image pixels = premultiplied(texture.pixels().cropped(block));
        for (int i = 0; i < index; ++i) pixels = halved(pixels);
        if (!level.texture) {
            // Every stroke wipes the stamp layer too: an empty one must not be gone through again each time.
            level.made = pixels.visibleBounds().empty();
            continue;
        }
        // Paper that was blank may no longer be gentle.
        SDL_SetTextureScaleMode(level.texture.get(), SDL_ScaleModeLinear);
        level.coverage.update(block.min >> index, pixels);
        write(level.texture.get(), block.min >> index, pixels);
    }
}

void TextureCache::upload(Job& job) {
    if (!job.error.empty()) {
        // Drawn as nothing from now on, rather than tried again in every frame.
        for (Level& level : job.entry->levels) level.made = true;
        logError(job.error);
        return;
    }
    for (int index = 0; index < kLevels; ++index) {
        std::optional<Job::Copy> copy = std::exchange(job.copies[index], {});
        if (!copy) continue;
        Level& level = job.entry->levels[index];
        level = {nullptr, Vec2(job.entry->size) / Vec2(IVec2(1) << index), std::move(copy->coverage), true, frame_};
        if (copy->pixels.bounds().empty()) continue;
        level.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                              copy->pixels.width(), copy->pixels.height()));
        if (!level.texture) {
            logError(std::string("cannot make a texture: ") + SDL_GetError());
            continue;
        }
        // Filtering is a third of the cost of a pixel.
        const bool sky = level.coverage.ofAll() == Cover::Solid && isGentle(copy->pixels);
        SDL_SetTextureScaleMode(level.texture.get(), sky ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        write(level.texture.get(), {0, 0}, copy->pixels);
    }
}

void TextureCache::dropLongUnseen() {
    std::vector<Level*> unseen;
    for (auto& [texture, entry] : entries_) {
        for (Level& level : entry.levels) {
            if (level.texture && level.lastSeen != frame_) unseen.push_back(&level);
        }
    }
    std::ranges::sort(unseen, std::greater(), &Level::lastSeen);
    std::size_t bytes = 0;
    for (Level* level : unseen) {
        bytes += sizeof(Pixel) * level->coverage.size().x * level->coverage.size().y;
        if (bytes > kUnseenBytes) *level = {};
    }
}

}  // namespace crayons
