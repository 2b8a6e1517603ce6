#include "bake/sounds.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <optional>

#include <zip.h>

#include "bake/svg.h"
#include "bake/workshop.h"
#include "engine/core/parallel.h"
#include "engine/core/scramble.h"

namespace crayons {
namespace {

using Samples = std::vector<float>;
using Words = std::vector<std::string>;

constexpr int kRate = 44100;
constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
/// Levels in decibels: of full scale, except that kQuiet, below which ends are trimmed, is of the sound's own peak.
constexpr float kDefaultPeak = -5;
constexpr float kHighestPeak = -3;
constexpr float kSilence = -70;
constexpr float kQuiet = -45;
/// A trimmed sound fades out over this many samples, so that it does not end in a click.
constexpr int kFade = kRate / 50;

float amplitude(float decibels) { return std::pow(10.0f, decibels / 20); }

/// The number of a comment line such as "%peak -6" or "#loop 2".
std::optional<float> directive(std::string_view text, const std::string& name) {
    for (const std::string& line : split(text, "\n")) {
        if (!line.starts_with('%' + name + ' ') && !line.starts_with('#' + name + ' ')) continue;
        const std::vector<float> numbers = NumberedText(line).numbers;
        if (numbers.empty()) throw std::runtime_error(name + " needs a number");
        return numbers[0];
    }
    return std::nullopt;
}

/// Runs sox repeatably. It only warns when it clips.
void sox(const Workshop& shop, std::initializer_list<Words> groups) {
    Words command{"sox", "-R"};
    for (const Words& group : groups) command.insert(command.end(), group.begin(), group.end());
    const std::string printed = shop.run(command);
    if (printed.find("clipped") != printed.npos) throw std::runtime_error("the sound clips: " + printed);
}

Words rawFile(const Workshop& shop) { return {"-t", "f32", "-r", std::to_string(kRate), "-c", "1", shop / "raw"}; }

void playTune(const Workshop& shop, const Path& source) {
    const std::string printed = shop.run({"abc2midi", std::filesystem::absolute(source), "-o", shop / "tune.mid"});
    if (printed.find("Error") != printed.npos || !fileExists(shop / "tune.mid")) throw std::runtime_error(printed);
    // Unpacking the whole sound font would take many times longer than playing a cue.
    shop.run({"fluidsynth", "-niq", "-f", "/dev/null", "-o", "synth.dynamic-sample-loading=1", "-r",
              std::to_string(kRate), "-O", "float", "-T", "wav", "-F", shop / "tune.wav", kSoundFont,
              shop / "tune.mid"});
    sox(shop, {{shop / "tune.wav"}, rawFile(shop)});
}

void synthesise(const Workshop& shop, std::string_view text) {
    Words effects;
    for (const std::string& line : split(text, "\n")) {
        std::ranges::move(split(line.substr(0, line.find('#'))), std::back_inserter(effects));
    }
    if (effects.empty() || effects[0] != "synth") effects.insert(effects.begin(), "synth");
    // Without a length, synth would run until the disk is full.
    sox(shop, {{"-r", std::to_string(kRate), "-n"}, rawFile(shop), effects, {"trim", "0", "120"}});
}

Samples readRaw(const Workshop& shop) {
    const Bytes bytes = readFile(shop / "raw");
    Samples samples(bytes.size() / sizeof(float));
    std::copy_n(bytes.begin(), samples.size() * sizeof(float), reinterpret_cast<std::uint8_t*>(samples.data()));
    return samples;
}

float peakOf(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void trim(Samples& samples) {
    const float quiet = peakOf(samples) * amplitude(kQuiet);
    const auto audible = [&](float sample) { return std::abs(sample) > quiet; };
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), audible).base(), samples.end());
    samples.erase(samples.begin(), std::ranges::find_if(samples, audible));
    const int fade = std::min(kFade, static_cast<int>(samples.size() / 4));
    for (int i = 0; i < fade; ++i) samples.rbegin()[i] *= static_cast<float>(i) / static_cast<float>(fade);
}

/// Fades the start in and what lies beyond `length` out, so that steady noise keeps its power once it is folded.
void crossFade(Samples& samples, std::size_t length) {
    if (samples.size() > 2 * length) samples.resize(2 * length);
    for (std::size_t i = length; i < samples.size(); ++i) {
        const float share = static_cast<float>(i - length) / static_cast<float>(samples.size() - length);
        const float angle = std::numbers::pi_v<float> / 2 * share;
        samples[i - length] *= std::sin(angle);
        samples[i] *= std::cos(angle);
    }
}

/// Lets what rings on beyond `length` sound over the start, as it would if the sound were played again.
void fold(Samples& samples, std::size_t length) {
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

Bytes encode(const Workshop& shop, const Samples& samples) {
    store(shop / "raw", {reinterpret_cast<const std::uint8_t*>(samples.data()), samples.size() * sizeof(float)});
    sox(shop, {rawFile(shop), {"-C", "4", shop / "sound.ogg"}});
    return readFile(shop / "sound.ogg");
}

Bytes render(const Path& source) {
    const std::string text(asText(readFile(source)));
    const float peak = directive(text, "peak").value_or(kDefaultPeak);
    if (peak > kHighestPeak) throw std::runtime_error("a peak above -3 dBFS clips when sounds overlap");
    const std::optional<float> loop = directive(text, "loop");
    if (loop && *loop * kRate < 1) throw std::runtime_error("loop needs a length in seconds");

    const Workshop shop;
    const bool isTune = source.extension() == ".abc";
    isTune ? playTune(shop, source) : synthesise(shop, text);
    Samples samples = readRaw(shop);
    if (peakOf(samples) < amplitude(kSilence)) throw std::runtime_error("the sound is silent");
    if (loop) {
        const std::size_t length = std::lround(*loop * kRate);
        if (!isTune) crossFade(samples, length);
        fold(samples, length);
    } else {
        trim(samples);
    }
    const float gain = amplitude(peak) / peakOf(samples);
    for (float& sample : samples) sample *= gain;
    return encode(shop, samples);
}

/// Stores files uncompressed and with a fixed date, so that the same files give the same bytes.
Bytes zipped(const std::vector<FileContents>& files) {
    constexpr zip_uint16_t kFirstOfJanuary1980 = 1 << 5 | 1;
    const Workshop shop;
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open((shop / "zip").c_str(), ZIP_CREATE, nullptr),
                                                       zip_discard);
    if (!zip) throw std::runtime_error("cannot make a zip file");
    for (const FileContents& file : files) {
        zip_source_t* source = zip_source_buffer(zip.get(), file.bytes.data(), file.bytes.size(), 0);
        const zip_int64_t index = zip_file_add(zip.get(), file.path.c_str(), source, 0);
        if (index < 0) {
            zip_source_free(source);
            throw ContentError(file.path, zip_strerror(zip.get()));
        }
        zip_set_file_compression(zip.get(), index, ZIP_CM_STORE, 0);
        zip_file_set_dostime(zip.get(), index, 0, kFirstOfJanuary1980, 0);
    }
    if (zip_close(zip.get()) != 0) throw std::runtime_error(zip_strerror(zip.get()));
    static_cast<void>(zip.release());  // closing has freed it
    return readFile(shop / "zip");
}

}  // namespace

Bytes renderSound(const Path& source) {
    try {
        return render(source);
    } catch (const std::runtime_error& error) {
        throw ContentError(source, error.what());
    }
}

Bytes renderSoundBank(const std::vector<Path>& sources, std::string_view key) {
    std::vector<FileContents> files(sources.size());
    parallelFor(sources.size(), [&](std::size_t i) {
        files[i] = {"sounds/" + sources[i].stem().string() + ".ogg", renderSound(sources[i])};
    });
    Bytes bank = zipped(files);
    packXor(bank, key);
    return bank;
}

}  // namespace crayons
