#include <csignal>
#include <set>

#include <sys/resource.h>

#include "engine/core/text.h"
#include "foundation/saved_works.h"
#include "soak/child_process.h"
#include "soak/disk_steps.h"
#include "soak/errands.h"
#include "soak/trials.h"

// A save is first rehearsed undisturbed, which gives its old and its new files. The app repeats itself exactly, so
// whatever an interrupted save leaves behind can be compared with those byte by byte.

namespace crayons {
namespace {

namespace fs = std::filesystem;

constexpr auto kDevice = "--platform android";

/// Something for the child to make, and the taps that save it.
struct Work {
    const char* name;
    void (*make)(Player&, Dice&, int picture);
    void (*save)(Player&, Dice&);
};

void colourEveryPart(Player& player, Dice& dice, int picture) {
    goToPicture(player, dice, picture);
    for (int part = 1; engine().world.root().findDescendant("item" + std::to_string(part)); ++part) {
        if (part > 1) {
            player.command("back");
            player.wait(4);
        }
        player.command("tap item" + std::to_string(part) + "/target");
        paintSomething(player, dice);
    }
}

void drawFreely(Player& player, Dice& dice, int /*picture*/) {
    goToMenu(player, dice);
    player.command("message onChangePC_SEX 0");
    player.command("tap buttonLine");
    player.wait(1);
    const Rect middle = Rect::around(Vec2(engine().screen.size()) / 2.0f, {300, 200});
    const Vec2 from = dice.within(middle);
    player.drag(from, dice.within(middle), 10);
}

constexpr Work kColouring{"colouring",
                          [](Player& player, Dice& dice, int picture) {
                              goToPicture(player, dice, picture);
                              paintSomething(player, dice);
                          },
                          goToMenu};
constexpr Work kFreeDrawing{"free drawing", drawFreely,
                            [](Player& player, Dice&) { player.command("tap buttonCamera"); }};

/// The files of the works and the settings, each as a name and its contents.
using Holdings = std::set<std::pair<std::string, std::string>>;

/// A free drawing's name ends in random characters, the one thing that differs from run to run.
std::string withoutSalt(std::string text) {
    constexpr std::size_t kStampLength = std::string_view("-yyyyMMddHHmmss").size(), kSaltLength = 5;
    for (auto dash = text.find('-'); dash != text.npos; dash = text.find('-', dash + 1)) {
        if (dash + kStampLength < text.size()) text.erase(dash + kStampLength, kSaltLength);
    }
    return text;
}

bool isDraft(const Path& file) { return file.extension() == ".new"; }

std::vector<Path> filesUnder(const Path& folder) {
    std::vector<Path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

Holdings holdingsOf(const Path& data) {
    Holdings holdings;
    for (const Path& file : filesUnder(data / "map1")) {
        if (!isDraft(file)) holdings.emplace(withoutSalt(fs::relative(file, data)), asText(readFile(file)));
    }
    const Settings settings(data / "settings.db");
    for (const auto& [key, value] : settings.all()) {
        const auto* text = std::get_if<std::string>(&value);
        const auto* number = std::get_if<int>(&value);
        holdings.emplace(key, text     ? withoutSalt(*text)
                              : number ? std::to_string(*number)
                                       : std::to_string(std::get<float>(value)));
    }
    return holdings;
}

/// One save of one work, on top of earlier works of both kinds, that can be played again and again.
class Save {
public:
    Save(const Work& work, std::uint32_t seed)
        : work_(work), seed_(seed), picture_(Dice(seed).range(1, kPictureCount)) {
        ChildProcess([this] { return makeEarlierWorks(); }).finish();
        old_ = holdingsOf(earlier());
        ChildProcess rehearsal = start(ChildProcess::pause);
        for (DiskSteps disk(rehearsal, data()); disk.next();) ++steps_;
        rehearsal.finish();
        new_ = holdingsOf(data());
        if (new_ == old_) throw std::runtime_error("the rehearsal saved nothing");
    }

    const char* name() const { return work_.name; }
    Path data() const { return folder_.path() / "data"; }
    /// How many DiskSteps the whole save takes, roughly: its files are written side by side.
    int steps() const { return steps_; }
    /// The sizes of the files that it writes.
    std::vector<std::size_t> sizes() const {
        std::vector<std::size_t> all{fs::file_size(data() / "settings.db")};
        for (const auto& holding : new_) {
            if (!old_.contains(holding) && holding.first.starts_with("map1/")) all.push_back(holding.second.size());
        }
        return all;
    }

    /// Whether the paint itself has reached the disk.
    bool hasItsLayers() const {
        const Holdings now = holdingsOf(data());
        return std::ranges::all_of(
            new_, [&](const auto& holding) { return !holding.first.ends_with(".png") || now.contains(holding); });
    }

    /// Plays it on a fresh copy of the earlier works. The report is what the player reached.
    ChildProcess start(const std::function<void()>& beforeSaving) const {
        fs::remove_all(data());
        fs::copy(earlier(), data(), fs::copy_options::recursive);
        return ChildProcess([&] {
            Dice dice(seed_ + 1);
            Player player({kDevice, data()});
            work_.make(player, dice, picture_);
            beforeSaving();
            work_.save(player, dice);
            // With the disk as it is now.
            player.restart();
            return player.reached.packed();
        });
    }

    /// Throws unless all that is there is whole, nothing is lost and the app goes on. Tells how far the save got.
    std::string inspect() const {
        return ChildProcess([this] {
                   // First, so that the app is the one to find the settings as they were left.
                   Player player({kDevice, data()});
                   std::string outcome = compare();
                   Dice dice(seed_);
                   goToMenu(player, dice);
                   player.command("tap buttonRep");
                   player.wait(1);
                   player.command("tap buttonTitle2");
                   player.wait(1);
                   goToPicture(player, dice, picture_);
                   paintSomething(player, dice);
                   return outcome;
               })
            .finish();
    }

private:
    Path earlier() const { return folder_.path() / "earlier"; }

    std::string makeEarlierWorks() const {
        Dice dice(seed_);
        Player player({kDevice, earlier()});
        colourEveryPart(player, dice, picture_);
        for (const Work& work : {kColouring, kFreeDrawing}) {
            work.make(player, dice, picture_ % kPictureCount + 1);
            work.save(player, dice);
        }
        return "";
    }

    std::string compare() const {
        const Holdings now = holdingsOf(data());
        for (const auto& holding : now) {
            if (!old_.contains(holding) && !new_.contains(holding))
                throw std::runtime_error(holding.first + " is neither the old nor the new one");
        }
        for (const auto& [name, contents] : old_) {
            if (std::ranges::count(now, name, &Holdings::value_type::first) == 0)
                throw std::runtime_error(name + " is lost");
        }
        for (const std::string& entry : WorkList::freeDrawings().entries()) {
            const Path folder = WorkList::freeDrawings().screenshotOf(entry).value().parent_path();
            if (!fileExists(folder / "bg.png") || !fileExists(folder / "bg2.png"))
                throw std::runtime_error(entry + " is listed without its layers");
        }
        if (std::ranges::any_of(filesUnder(data()), isDraft)) return "with a file half written";
        return now == old_ ? "all old" : now == new_ ? "all new" : "some old, some new";
    }

    const Work& work_;
    std::uint32_t seed_;
    int picture_;
    TempFolder folder_;
    Holdings old_, new_;
    int steps_ = 0;
};

/// Shares the attempts among saves of both kinds, with a fresh picture every so often.
void interrupt(std::uint32_t seed, int times, const std::function<std::string(const Save&, Dice&)>& attempt) {
    constexpr int kMostPerSave = 20;
    const int perSave = std::min(kMostPerSave, (times + 1) / 2);
    Tally outcomes;
    for (int done = 0; done < times; ++seed) {
        const Save save(seed % 2 == 1 ? kColouring : kFreeDrawing, seed);
        Dice dice(seed);
        for (const int last = std::min(times, done + perSave); done < last; ++done) {
            try {
                outcomes.count(save.name(), attempt(save, dice));
            } catch (const std::exception& error) {
                throw std::runtime_error(std::string(save.name()) + " with --seed " + std::to_string(seed) + " " +
                                         error.what());
            }
        }
    }
    outcomes.print();
}

/// Writes beyond this size fail from now on, as they do on a full disk.
void limitFiles(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("cannot limit the size of files");
}

}  // namespace

void runKills(std::uint32_t seed, int times) {
    // Nearly all of a save's time goes into encoding, so the moment is counted in changes on disk, not by the clock.
    interrupt(seed, times, [](const Save& save, Dice& dice) {
        ChildProcess app = save.start(ChildProcess::pause);
        DiskSteps disk(app, save.data());
        int left = dice.range(1, save.steps());
        while (left > 0 && disk.next()) --left;
        if (left > 0) app.finish();
        app.kill();
        return save.inspect();
    });
}

void runFullDisk(std::uint32_t seed, int times) {
    interrupt(seed, times, [](const Save& save, Dice& dice) {
        const std::size_t room = dice.oneIn(8) ? 0 : dice.below(dice.pick(save.sizes()));
        Tally reached;
        reached.add(save.start([room] { limitFiles(room); }).finish());
        const bool told = reached.of("toasts", kSaveFailedToast) > 0;
        const std::string outcome = save.inspect();
        if (!told && !save.hasItsLayers()) throw std::runtime_error("failed without saying so");
        return outcome + (told ? " and said so" : " in silence");
    });
}

}  // namespace crayons
