/*
 * Builds well-formed examples of what reaches the app from outside, and damaged variants of them
 * on demand. One small gradient is encoded as PNG, JPEG and WebP; SampleServer serves those files
 * with an online list and a zipped mini-game, and the texts in hostMessages() point at the same
 * paths. Serving again under a path replaces what was there, so spoil() changes the files while
 * the addresses stay as they are. All damage is drawn from the caller's Dice, so an equal state of
 * the dice gives equal damage.
 */
#include "soak/samples.h"

#include <webp/encode.h>

#include "engine/core/text.h"
#include "engine/image/codec.h"
#include "soak/garble.h"
#include "soak/player.h"
#include "support/bundle.h"

namespace crayons {
namespace {

constexpr int kQuality = 80;

// The placeholder stays in the text until serveAll() puts in the real address, whose port is known
// only once the server listens.
constexpr auto kOnlineList = R"({"xcx": [
    {"id": "gh_1", "pic1": "{server}a.png", "pic2": "{server}b.jpg", "path": "p", "isForceOpen": "1", "reShow": "50"},
    {"id": "gh_2", "pic1": "{server}b.jpg", "pic2": "{server}c.webp", "path": "p", "isForceOpen": "0", "reShow": "0"}]})";

/// One of every component that a mini-game may use.
constexpr auto kGameScene = R"({"children": [
    {"name": "ball", "position": [1, 1, 0], "rotation": 30, "scale": [2, 2], "components": {
        "Sprite": {"sprite": {"image": "ball", "size": [1, 1], "pivot": [0.5, 0.5]}, "color": "#ff0000", "order": 1},
        "SpriteAnimator": {"autoplay": true, "clips": [{"name": "roll", "fps": 12, "loop": true,
            "frames": [{"image": "ball", "size": [1, 1]}, {"image": "ball", "size": [2, 1]}]}]},
        "BoxCollider": {"center": [0, 0, 0], "size": [9, 9]}, "TouchButton": {"press": true},
        "CameraAnchor": {"anchor": "MiddleCenter", "offset": [10, 10]}}},
    {"name": "list", "components": {"Mask": {"size": [6, 4]}, "Canvas": {"order": 2}, "BoxCollider": {"size": [6, 4]},
        "ScrollArea": {"content": "content", "visibleLength": 6, "contentLength": 12}},
     "children": [{"name": "content", "children": [
        {"name": "card", "components": {"SlicedSprite": {"size": [3, 2], "sprite": {"image": "ball", "size": [1, 1], "border": [0.1, 0.1, 0.1, 0.1]}}}},
        {"name": "photo", "components": {"RawImage": {"texture": "ball", "size": [1, 1]}}},
        {"name": "words", "components": {"Text": {"text": "a <color=#00ff00>ball</color>", "size": 0.4, "wrap": 2, "bold": true}}}]}]},
    {"name": "sparks", "components": {"ParticleSystem": {"sprites": [{"image": "ball", "size": [1, 1]}], "colors": ["#ffffff"],
        "area": [0, 0, 1, 1], "rate": 20, "burst": 5, "life": [0.5, 1], "speed": [1, 2], "size": [0.1, 0.2], "spin": 90, "autoplay": true}}}]})";

// The 8-bit shade wraps from 255 to 0, so the green ramp repeats every 256 pixels, which is four
// rows of 64.
Image gradient() {
    constexpr int kSide = 64;
    Image image({kSide, kSide}, kWhitePixel);
    for (std::uint8_t shade = 0; Pixel & pixel : image.pixels()) pixel.g = shade++;
    return image;
}

// WebP allocates the buffer itself, so WebPFree has to release it. The string copies the bytes
// before the owner goes out of scope. The stride is four bytes for each pixel.
std::string webpOf(const Image& image) {
    std::uint8_t* file = nullptr;
    const std::size_t size = WebPEncodeRGBA(reinterpret_cast<const std::uint8_t*>(image.pixels().data()), image.width(),
                                            image.height(), image.width() * 4, kQuality, &file);
    const std::unique_ptr<std::uint8_t, decltype(&WebPFree)> owner(file, WebPFree);
    return std::string(asText({file, size}));
}

std::string textOf(const Bytes& bytes) { return std::string(asText(bytes)); }

// The scene names its picture "ball", so the bytes are packed as images/ball.png even when they
// are damaged.
std::string gameBundle(const std::string& scene, const std::string& ball) {
    return textOf(bundleOf({{"scenes/" + std::string(kMiniGameScene) + ".json", Bytes(scene.begin(), scene.end())},
                            {"images/ball.png", Bytes(ball.begin(), ball.end())}}));
}

/// Harm to the archive itself seldom gets past its checksums, so most is done to what is inside.
std::string garbledBundle(const std::string& ball, Dice& dice) {
    // One bundle in five is damaged as an archive. Of the remaining 80%, a fifth (16% of all) gets
    // a damaged picture, and the other 64% a damaged scene.
    if (dice.oneIn(5)) return garbled(gameBundle(kGameScene, ball), dice);
    if (dice.oneIn(5)) return gameBundle(kGameScene, garbledImage(ball, dice));
    return gameBundle(garbledJson(kGameScene, dice), ball);
}

// Only a text in braces can go to garbledJson(), and then just half the time. A text such as
// "1|10" is always garbled as plain characters.
std::string garbledText(const std::string& text, Dice& dice) {
    return text.starts_with('{') && text.ends_with('}') && dice.oneIn(2) ? garbledJson(text, dice)
                                                                         : garbled(text, dice);
}

}  // namespace

SampleServer::SampleServer() { serveAll(nullptr); }

// Null dice give the sound files. The map is walked in the order of its paths, then come the list
// and the bundle, so the draws from the dice keep a fixed order. The address goes into the list
// after the garbling, as kServer demands.
void SampleServer::serveAll(Dice* dice) {
    const Image picture = gradient();
    const std::string png = textOf(encodePng(picture));
    const std::map<std::string, std::string> images{
        {"/a.png", png}, {"/b.jpg", textOf(encodeJpeg(picture, kQuality))}, {"/c.webp", webpOf(picture)}};
    for (const auto& [path, file] : images) server_.serve(path, dice ? garbledImage(file, *dice) : file);
    server_.serve("/list.json", replaceAll(dice ? garbledText(kOnlineList, *dice) : kOnlineList, kServer, address()));
    server_.serve("/game.bundle", dice ? garbledBundle(png, *dice) : gameBundle(kGameScene, png));
}

// The placeholder is still in the result, so a noted command does not depend on the port of this
// run.
std::string HostMessage::command() const { return "message " + name + " " + text; }

// One time in four the text is first swapped for that of a message picked from the whole list, so
// a handler also meets text meant for another. The name is kept. Line feeds and NULs are removed
// after the damage, because the damage itself may bring them in.
HostMessage HostMessage::spoilt(Dice& dice) const {
    std::string damaged = garbledText(dice.oneIn(4) ? dice.pick(hostMessages()).text : text, dice);
    std::erase_if(damaged, [](char c) { return c == '\n' || c == '\0'; });
    return {name, damaged};
}

// Flattens the table once, on the first call, and returns a reference that stays valid until the
// program ends. The order is that of the sorted names, so a seed picks the same messages in every
// run. A name with three forms is picked three times as often as a name with one.
const std::vector<HostMessage>& hostMessages() {
    static const std::map<std::string, std::vector<std::string>> forms{
        {"onChangeSplashState", {"show", "fail", "close", "portrait"}},
        {"onChangeBannerState", {"0", "-1", "100"}},
        {"onClickBanner", {""}},
        {"onCloseBanner", {""}},
        {"onChangeNativeState",
         {"view", "error",
          R"({"exit": [{"imageUrl": "{server}a.png"}, {"imageUrl": "{server}b.jpg"}, {"imageUrl": "{server}c.webp"}]})"}},
        {"onChangeVideo", {"1|50|1|0|0|0", "0|0|0|0|0|0"}},
        {"onChangeVideoState", {"fail", "close", "reward"}},
        {"onChangeFullVideo", {"1|10", "0|0"}},
        {"onChangeFullVideoState", {"close"}},
        {"onChangeIdleTime", {"3"}},
        {"onShowExit", {""}},
        {"onChangeHomeButton",
         {R"({"lefttop1": "1", "lefttop2": "1", "lefttop3": "1", "lefttop4": "1"})",
          R"({"lefttops": "1", "xcxs_seq": "3,1,8,2,4,5,6"})"}},
        {"onChangeHomeIcon",
         {R"({"lefttop1Sprite": "{server}a.png", "lefttop2Sprite": "{server}b.jpg", "lefttop3Sprite": "{server}c.webp", "lefttop4Sprite": "{server}a.png"})"}},
        {"onChangeWX", {"1|{server}list.json", "0|"}},
        {"onChangeWX_ID", {"gh_1"}},
        {"onChangeWX_PATH", {"pages/index"}},
        {"startMiniGame", {"{server}game.bundle|online", "missing|buildin"}},
        {"setEffect", {"0", "1"}},
        {"setBG", {"0", "1"}},
        {"setVideoMute", {"0", "1"}},
        {"onChangePC_EYE", {"-1", "0", "1", "2"}},
        {"onChangePC_SEX", {"0", "1"}},
        {"onChangePC_UPLOAD", {"0", "1"}},
        {"onChangePC_MSG", {"3"}},
        {"onChangePC_PlayGame", {"color", "free"}},
        {"onChangePC_UID", {"42"}},
    };
    static const std::vector<HostMessage> all = [] {
        std::vector<HostMessage> messages;
        for (const auto& [name, texts] : forms) {
            for (const std::string& text : texts) messages.push_back({name, text});
        }
        return messages;
    }();
    return all;
}

}  // namespace crayons
