/*
 * Renders short tunes and sox scripts and measures the sound that comes out. The fixture decodes
 * the rendered file to raw floats with sox, so lengths are counted in samples and loudness is read
 * as the largest amplitude. The bank test works on bytes instead, and the last one on the error
 * messages.
 */
#include "bake/sounds.h"

#include <cmath>
#include <span>

#include "bake_fixture.h"
#include "engine/core/scramble.h"

namespace crayons {
namespace {

// Samples in a second of decoded sound, so a size equal to this also shows that there is a single
// channel.
constexpr std::size_t kSecond = 44100;
/// A marimba, at a quarter of a second a note.
const std::string kHeader = "X:1\nL:1/8\nQ:1/4=120\nK:C\n%%MIDI program 12\n";

// The projection finds the sample farthest from zero, which may be negative, hence the outer abs.
// There must be at least one sample.
float peak(std::span<const float> samples) {
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

class SoundsTest : public BakeTest {
protected:
    std::vector<float> hear(const std::string& name, const std::string& text) const {
        store(folder_ / "heard.ogg", renderSound(source(name, text)));
        folder_.run({"sox", folder_ / "heard.ogg", folder_ / "heard.f32"});
        const Bytes bytes = readFile(folder_ / "heard.f32");
        std::vector<float> samples(bytes.size() / sizeof(float));
        // Copies the raw bytes into the floats' storage, which was sized from the same byte count.
        std::ranges::copy(bytes, reinterpret_cast<std::uint8_t*>(samples.data()));
        return samples;
    }
};

TEST_F(SoundsTest, ACueIsTrimmedAtBothEndsAndNormalised) {
    // The tune lasts 24 eighths, or 6 seconds, with 2 seconds of rest before the note. A peak of
    // -12 dB is 10^(-12/20), about 0.25, and sound within the first 20 ms shows that the leading
    // rest is gone.
    const std::vector<float> cue = hear("cue.abc", "%peak -12\n" + kHeader + "z8|c z7|z8|\n");
    EXPECT_LT(cue.size(), 2 * kSecond);
    EXPECT_NEAR(peak(cue), 0.25f, 0.02f);
    EXPECT_GT(peak(std::span(cue).first(kSecond / 50)), 0.1f);
}

TEST_F(SoundsTest, ALoopHasItsExactLengthAndNoGapAtItsStart) {
    // Three rests and a note fill one second, so the note starts at 0.75. Its ringing passes the
    // end of the loop and has to be carried over to the start, which would otherwise be silent.
    const std::vector<float> tune = hear("tune.abc", "%loop 1\n" + kHeader + "z3 C|\n");
    EXPECT_EQ(tune.size(), kSecond);
    EXPECT_GT(peak(std::span(tune).first(kSecond / 50)), 0.02f) << "the last note should ring on";

    // The script makes 1.5 seconds of noise for a loop of one. Comparing the start with the
    // overall peak would reveal a fade-in.
    const std::vector<float> noise = hear("noise.sox", "#loop 1\nsynth 1.5 whitenoise vol 0.3 # soft\nlowpass 2000");
    EXPECT_EQ(noise.size(), kSecond);
    EXPECT_GT(peak(std::span(noise).first(kSecond / 50)), peak(noise) / 3);
}

TEST_F(SoundsTest, TheBankIsAScrambledZipThatComesOutTheSameEveryTime) {
    const std::vector<Path> sources{source("back.abc", kHeader + "c|\n"), source("rub.sox", "0.1 pinknoise vol 0.3")};
    Bytes bank = renderSoundBank(sources, "key");
    EXPECT_EQ(bank, renderSoundBank(sources, "key"));
    // Applying the same key a second time undoes the scrambling, after which the zip signature can
    // be seen.
    packXor(bank, "key");
    EXPECT_TRUE(asText(bank).starts_with("PK"));
    EXPECT_NE(asText(bank).find("sounds/rub.ogg"), std::string_view::npos);
    // The rendered sound is found unchanged inside the bank, so the zip stores it without
    // compression.
    EXPECT_NE(asText(bank).find(asText(renderSound(sources[0]))), std::string_view::npos);
}

TEST_F(SoundsTest, BadSoundsAreRefused) {
    const struct {
        std::string name, text, problem;
    } cases[] = {
        {"rest.abc", kHeader + "z8|\n", "silent"},
        {"prose.abc", "not a tune\n", "Error"},
        {"loud.abc", "%peak 0\n" + kHeader + "c|\n", "clips"},
        {"loud.sox", "synth 0.1 sine 440 vol 4", "clips"},
        {"typo.sox", "synth 0.1 sine 440 lowpas", "sox failed"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { renderSound(source(bad.name, bad.text)); }, refuses(bad.name, bad.problem));
    }
}

}  // namespace
}  // namespace crayons
