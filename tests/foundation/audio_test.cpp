/*
 * Checks which sounds the app starts, when they stop, and how the sound bank is scrambled and
 * addressed. The tests of the audio manager run in a whole TestApp, which records the name of each
 * sound it starts; sounds() hands that list over and empties it. Looping and unscrambling are
 * tested directly on samples and bytes. Switches and key are static members of Exchange, so a test
 * sets them before the call that reads them.
 */
#include "engine/audio/audio_source.h"
#include "foundation/audio_manager.h"
#include "foundation/sound_bank.h"
#include "support/test_app.h"

namespace crayons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class AudioTest : public testing::Test {
protected:
    std::vector<std::string> sounds() { return std::exchange(app.record.sounds, {}); }
    // The record lists starts but not stops, so the source of the loop is asked itself.
    bool painting() const { return app.object("audio/paint").get<AudioSource>().isPlaying(); }

    TestApp app{{.holdSplash = true}};
};

TEST_F(AudioTest, NumberedEffectsComeFromTheScrambledBankAndSoundOnceAtATime) {
    // Read as it lies on the disk the bank is no valid archive; it has to be unscrambled first.
    EXPECT_THROW(Assets(readFile(engine().assetFolder() / "zimbetFiles/soundCommonB.zimbet")), std::runtime_error);
    // Counted before anything plays: once the effects have ended, the object must not have
    // gathered components.
    const std::size_t components = app.object("audio").components().size();
    // The second call for 1 comes while the first still sounds and adds nothing. After five
    // seconds of waiting, 1 can be heard again.
    for (const int effect : {1, 1, 2}) audio().playEffectCommon(effect);
    audio().stopEffectCommon(2);
    audio().playEffectCommon(2);
    app.wait(5);
    EXPECT_EQ(app.object("audio").components().size(), components);
    audio().playEffectCommon(1);
    EXPECT_THAT(sounds(), ElementsAre("1", "2", "effect6", "1"));
}

TEST_F(AudioTest, TheEffectSwitchSilencesEffectsButNeitherTheMusicNorStopping) {
    audio().playPaint(true, false);
    sounds();
    Exchange::effectSound = 0;
    audio().playButton();
    audio().playEffectCommonInGaming(5);
    // Comes while effects are switched off. If the switch also blocked stopping, the loop would go
    // on for good.
    audio().playPaint(false, false);
    audio().playBG(true);
    app.wait(200);
    // Asked for again after 200 seconds, the music is still listed once, so the call leaves
    // running music alone.
    audio().playBG(true);
    EXPECT_THAT(sounds(), ElementsAre("music"));
    EXPECT_FALSE(painting());
}

TEST_F(AudioTest, ThePaintLoopStopsInTheTwentyFourthFrameOfRest) {
    audio().playPaint(true, true);
    for (const int restingFrames : {23, 24}) {
        for (int i = 0; i < restingFrames; ++i) audio().pausePaint();
        EXPECT_EQ(painting(), restingFrames == 23);
        // After 23 resting frames the loop still runs and nothing is started. After 24 it has
        // stopped and starts again, which makes the second of the two entries.
        audio().resumePaint();
    }
    EXPECT_THAT(sounds(), ElementsAre("eraserLoop", "eraserLoop"));
}

TEST_F(AudioTest, ALaughFollowsTenQuietSecondsUntilItIsStopped) {
    audio().playInGaming(true);
    app.wait(9);
    // Comes at second 9, before the laugh is due, and starts the quiet time over: ten seconds
    // later there is still no laugh.
    audio().playEffectCommonInGaming(7);
    app.wait(10);
    // This call makes no sound and does not extend the wait either, or the laugh could not come
    // within the next three seconds.
    audio().playEffectCommonInGaming(4);
    EXPECT_THAT(sounds(), ElementsAre("effect7"));
    app.wait(3);
    EXPECT_THAT(sounds(), ElementsAre(StartsWith("haha")));
    audio().playInGaming(false);
    app.wait(30);
    EXPECT_THAT(sounds(), IsEmpty());
}

TEST_F(AudioTest, AVoiceLoopsWithoutAGapAndOtherwiseEndsWithItsClip) {
    const AudioClipPtr clip = engine().assets.clip("paintLoop");
    // The length in samples, so that the buffer holds the clip exactly twice.
    const auto length = static_cast<std::size_t>(std::lround(clip->length() * kSampleRate));
    std::vector<float> twice(2 * length);
    // mixInto tells whether the voice goes on: a looping one does, while one without a loop has
    // ended within a buffer twice its length.
    EXPECT_TRUE(Voice(clip, 1, true, 0).mixInto(twice));
    // Two silent halves would be equal too, so there has to be something to hear.
    EXPECT_GT(std::ranges::max(twice), 0.01f);
    EXPECT_TRUE(std::ranges::equal(std::span(twice).first(length), std::span(twice).last(length)));
    EXPECT_FALSE(Voice(clip, 1, false, 0).mixInto(twice));
}

TEST(SoundBank, TheKeyRepeatsOverEveryByteAndEachOfItsCharactersCountsWithItsLowByte) {
    const Bytes bank{0x00, 0x10, 0x20, 0x30, 0x40};
    // Each byte is combined with a key character by exclusive or: 0x10 with "a", 0x61, gives 0x71.
    // A short key starts over, and a long one is used only as far as the bank reaches. Of U+4E01
    // only 0x01 counts, so 0x10 becomes 0x11.
    const std::vector<std::pair<std::string, Bytes>> cases{
        {"a", {0x61, 0x71, 0x41, 0x51, 0x21}},
        {"abcdefgh", {0x61, 0x72, 0x43, 0x54, 0x25}},
        // U+0161 and U+4E01
        {"\u0161\u4E01", {0x61, 0x11, 0x41, 0x31, 0x21}},
    };
    for (const auto& [key, scrambled] : cases) {
        Exchange::all2ToB = key;
        EXPECT_EQ(Decryption(bank), scrambled) << key;
        // Exclusive or undoes itself, so the same function scrambles and unscrambles.
        EXPECT_EQ(Decryption(Decryption(bank)), bank) << key;
    }
}

TEST(SoundBank, IsReadAsAFileAddressOffTheDevice) {
    for (const Platform platform : {Platform::Desktop, Platform::Android}) {
        const TestApp app({.platform = platform, .holdSplash = true});
        const std::string address = soundBankAddress("soundCommon");
        EXPECT_EQ(address.starts_with("file://"), platform == Platform::Desktop) << address;
        EXPECT_THAT(address, testing::EndsWith("/zimbetFiles/soundCommonB.zimbet"));
    }
}

}  // namespace
}  // namespace crayons
