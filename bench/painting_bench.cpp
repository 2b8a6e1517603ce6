// The work that a child waits for, each case beside a yardstick that does the same job with a general library:
//
//     brush       at most 0.5 of brush_cairo
//     bucket      at most 1.0 of bucket_cairo
//     save_layer  at most 0.3 of save_layer_libpng

#include <memory>

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <png.h>

#include "engine/image/codec.h"
#include "sample_line.h"

namespace crayons {
namespace {

constexpr Brush kBrush{{255, 75, 85, 255}, 24};

/// 130 pixels long, on a slant.
Segment strokeThrough(IVec2 middle) { return {middle - IVec2{60, 25}, middle + IVec2{60, 25}}; }

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Both layers as cairo surfaces, with the region as a ready-made alpha mask.
class CairoLayers {
public:
    // Wraps the two painted layers in place, so cairo draws straight into the pixels of `line`,
    // which must outlive this object. The mask is a separate surface with its own memory, filled
    // here once so that building it stays out of the timed loops.
    explicit CairoLayers(SampleLine& line)
        : colours_(contextOn(line.colours)),
          stamps_(contextOn(line.stamps)),
          mask_(cairo_image_surface_create(CAIRO_FORMAT_A8, line.mask.width(), line.mask.height()),
                cairo_surface_destroy) {
        // Cairo chooses the row length of its own surfaces and may pad it, so rows are found by
        // stride and not by width.
        const std::ptrdiff_t stride = cairo_image_surface_get_stride(mask_.get());
        for (int y = 0; y < line.mask.height(); ++y) {
            auto* row = cairo_image_surface_get_data(mask_.get()) + y * stride;
            // Coverage is all or nothing: 255 where the mask has the colour of the largest region,
            // 0 elsewhere.
            std::ranges::transform(line.mask.row(y), row,
                                   [&](Pixel p) { return p == line.largestRegion().colour ? 255 : 0; });
        }
        // The mask was written through its raw pointer, and cairo has to be told before it reads
        // the surface again.
        cairo_surface_mark_dirty(mask_.get());
        const Color colour = toColor(kBrush.colour);
        cairo_set_source_rgb(colours_.get(), colour.r, colour.g, colour.b);
        // The stamps are rubbed out where paint lands. With this operator only the alpha of the
        // source counts, so cairo's default opaque black will do and no colour is set.
        cairo_set_operator(stamps_.get(), CAIRO_OPERATOR_DEST_OUT);
    }

    void fill() const {
        // One call does both jobs, because each context keeps the operator from the constructor:
        // colours_ takes the paint and stamps_ loses what was there.
        for (cairo_t* layer : {colours_.get(), stamps_.get()}) cairo_mask_surface(layer, mask_.get(), 0, 0);
    }

    // Cairo cannot stroke through a mask in one call. The stroke is therefore drawn into a
    // temporary group first, and the group is then put on the layer through the mask.
    void stroke(Segment segment) const {
        // 24 + 1 = 25 pixels on each side, the extra one for the soft edge of the line.
        const int reach = static_cast<int>(kBrush.radius) + 1;
        // For a middle of (400, 300) the segment runs from (340, 275) to (460, 325), and the block
        // from (315, 250) to (485, 350).
        const PixelRect block{glm::min(segment.from, segment.to) - reach, glm::max(segment.from, segment.to) + reach};
        for (cairo_t* layer : {colours_.get(), stamps_.get()}) {
            cairo_save(layer);
            cairo_rectangle(layer, block.min.x, block.min.y, block.size().x, block.size().y);
            // The clip comes before the group because cairo makes a group as large as the current
            // clip. Without it each stroke would allocate and blend a surface of the whole layer's
            // size.
            cairo_clip(layer);
            cairo_push_group(layer);
            // The group inherits the layer's operator. For the stamps that is DEST_OUT, which
            // would leave an empty group with nothing to rub out.
            cairo_set_operator(layer, CAIRO_OPERATOR_OVER);
            cairo_set_line_width(layer, 2 * kBrush.radius);
            cairo_set_line_cap(layer, CAIRO_LINE_CAP_ROUND);
            cairo_move_to(layer, segment.from.x, segment.from.y);
            cairo_line_to(layer, segment.to.x, segment.to.y);
            cairo_stroke(layer);
            // Popping also brings back the operator from before the push, so the mask call below
            // paints on the colours and erases on the stamps.
            cairo_pop_group_to_source(layer);
            cairo_mask_surface(layer, mask_.get(), 0, 0);
            // Undoes the clip and puts the plain source back in place of the group. Otherwise the
            // next stroke would be cut to both blocks and drawn with the old group.
            cairo_restore(layer);
        }
    }

private:
    // The pixels are borrowed, not copied. The local surface handle may go at the end because the
    // context holds its own reference to the surface.
    static Context contextOn(Image& image) {
        auto* data = reinterpret_cast<unsigned char*>(image.pixels().data());
        const int stride = static_cast<int>(image.row(0).size_bytes());
        const Surface surface(
            cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, image.width(), image.height(), stride),
            cairo_surface_destroy);
        return {cairo_create(surface.get()), cairo_destroy};
    }

    Context colours_;
    Context stamps_;
    Surface mask_;
};

void brush(benchmark::State& state) {
    SampleLine line;
    const Region region = line.largestRegion();
    const Segment segment = strokeThrough(line.middle);
    // Every pass repeats the same stroke on the layers that the last one left, so the passes
    // differ in nothing but the state of those pixels.
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(paintSegment(line.colours, line.stamps, segment, kBrush, &region));
}

void brush_cairo(benchmark::State& state) {
    SampleLine line;
    const CairoLayers layers(line);
    for ([[maybe_unused]] auto _ : state) layers.stroke(strokeThrough(line.middle));
}

void bucket(benchmark::State& state) {
    SampleLine line;
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(fillRegion(line.colours, line.stamps, line.largestRegion(), kBrush.colour));
    }
    // The time depends on the area, so the size is printed beside it.
    state.SetLabel(std::to_string(line.mask.width()) + " x " + std::to_string(line.mask.height()));
}

void bucket_cairo(benchmark::State& state) {
    SampleLine line;
    const CairoLayers layers(line);
    for ([[maybe_unused]] auto _ : state) layers.fill();
}

Bytes encodeWithLibpng(const Image& image) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(image.width()),
                  .height = static_cast<png_uint_32>(image.height()),
                  .format = PNG_FORMAT_RGBA};
    // An upper bound for any picture of this size, so one call can write without first asking for
    // the length. Going in, `size` is the room there is; coming out, it is the bytes written.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    // Kept between calls, so that later passes reuse the memory and the encoder is timed rather
    // than the allocator. The function must therefore not run on two threads at once.
    static Bytes room;
    room.resize(size);
    // The zeros mean no reduction to 8 bits and rows packed without gaps; the null means no colour
    // map. On failure the call returns 0 and leaves the reason in `png`.
    if (!png_image_write_to_memory(&png, room.data(), &size, 0, image.pixels().data(), 0, nullptr)) {
        throw std::runtime_error(png.message);
    }
    return {room.data(), room.data() + size};
}

// colourIn() uses a fixed seed, so both encoders get the very same picture. Painting it happens
// before the loop and is not timed.
void timeEncoding(benchmark::State& state, Bytes (*encode)(const Image&)) {
    SampleLine line;
    line.colourIn();
    std::size_t bytes = 0;
    for ([[maybe_unused]] auto _ : state) bytes = encode(line.colours).size();
    // Whole KiB, rounded down: 1,500,000 bytes are shown as 1464.
    state.SetLabel(std::to_string(bytes / 1024) + " KiB");
}

void save_layer(benchmark::State& state) { timeEncoding(state, encodePng); }
void save_layer_libpng(benchmark::State& state) { timeEncoding(state, encodeWithLibpng); }

BENCHMARK(brush)->Unit(benchmark::kMicrosecond);
BENCHMARK(brush_cairo)->Unit(benchmark::kMicrosecond);
BENCHMARK(bucket)->Unit(benchmark::kMicrosecond);
BENCHMARK(bucket_cairo)->Unit(benchmark::kMicrosecond);
BENCHMARK(save_layer)->Unit(benchmark::kMillisecond);
BENCHMARK(save_layer_libpng)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace crayons
