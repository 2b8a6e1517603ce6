/*
 * Bakes only the jobs whose inputs or outputs no longer match the ledger of the last run.
 * bakeContent() copies the old records, clears the inputs of the jobs that are due and saves that
 * state, then runs those jobs in parallel, each writing only its own record and error slot. After
 * that it looks for clashes, removes old outputs that no record claims any more, and writes the
 * sprite list and, last, the ledger.
 */
#include "bake/pipeline.h"

#include <algorithm>
#include <set>

#include "bake/jobs.h"
#include "bake/workshop.h"
#include "engine/core/parallel.h"

namespace crayons {
namespace {

constexpr const char* kSpriteList = "sprites.json";

/// What is known of one job's last run.
struct Record {
    /// Of everything that went in. It is empty while the outputs are not to be trusted.
    std::string inputs;
    std::vector<std::string> outputs;
    Json sprites = Json::object();
};
// A record that lacks one of these fields throws when read, and readLedger() then starts from
// nothing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, inputs, outputs, sprites)

/// By job name.
using Ledger = std::map<std::string, Record>;

Ledger readLedger(const Path& path) {
    if (!fileExists(path)) return {};
    try {
        return Json::parse(readFile(path));
    } catch (const Json::exception&) {
        return {};  // which only means that everything is baked again
    }
}

void writeJson(const Path& path, const Json& json) { store(path, asBytes(json.dump() + '\n')); }

std::string inputsOf(const Job& job, const BakeSettings& settings) {
    std::string all = settings.version + '\n' + settings.soundKey;
    for (const Path& source : job.sources) {
        // Only the file name goes in, so moving the content folder does not change the inputs.
        all += '\n' + source.filename().string() + ' ' + fingerprint(readFile(source));
    }
    return fingerprint(asBytes(all));
}

bool isCurrent(const Record& record, const std::string& inputs, const Path& data) {
    return record.inputs == inputs &&
           std::ranges::all_of(record.outputs, [&](const std::string& output) { return fileExists(data / output); });
}

/// Returns what went wrong, if anything did.
std::string runJob(const Job& job, const BakeSettings& settings, Record& record) {
    try {
        // Fingerprinted before the job runs, so an edit made meanwhile shows as a change next
        // time.
        Record fresh{inputsOf(job, settings)};
        const Baked baked = job.run();
        fresh.sprites = baked.sprites;
        for (const auto& [path, bytes] : baked.files) {
            store(settings.data / path, bytes);
            fresh.outputs.push_back(path);
        }
        // Replaced only on success. After an error the old outputs stay listed with empty inputs,
        // so they are not removed and the job is tried again.
        record = std::move(fresh);
        return {};
    } catch (const ContentError& error) {
        return error.what();
    } catch (const std::exception& error) {
        return ContentError(settings.content / job.name, error.what()).what();
    }
}

/// Reports outputs that two sources give. One has overwritten the other, so both must be baked again.
void findClashes(Ledger& ledger, const Path& content, std::vector<std::string>& errors) {
    std::map<std::string, std::string> makers;
    for (auto& [name, record] : ledger) {
        for (const std::string& output : record.outputs) {
            const auto [maker, isNew] = makers.emplace(output, name);
            if (isNew) continue;
            errors.emplace_back(ContentError(content / name, output + " comes from " + maker->second + " too").what());
            record.inputs.clear();
            ledger.at(maker->second).inputs.clear();
        }
    }
}

void removeOrphans(const Ledger& before, const Ledger& now, const Path& data) {
    // Collected from all jobs first, because an output may have passed from one source to another.
    std::set<std::string> kept;
    for (const auto& [name, record] : now) kept.insert(record.outputs.begin(), record.outputs.end());
    for (const auto& [name, record] : before) {
        for (const std::string& output : record.outputs) {
            if (!kept.contains(output)) std::filesystem::remove(data / output);
        }
    }
}

}  // namespace

BakeReport bakeContent(const BakeSettings& settings) {
    const Ledger before = readLedger(settings.ledger);
    Ledger ledger;
    BakeReport report;
    std::vector<Job> due;
    for (Job& job : findJobs(settings.content, settings.soundKey)) {
        Record& record = ledger[job.name] = before.contains(job.name) ? before.at(job.name) : Record{};
        if (isCurrent(record, inputsOf(job, settings), settings.data)) continue;
        record.inputs.clear();
        report.baked.push_back(job.name);
        due.push_back(std::move(job));
    }
    // With nothing due each job was in the old ledger, so equal sizes mean that no source has gone
    // either.
    if (due.empty() && ledger.size() == before.size() && fileExists(settings.data / kSpriteList)) return report;

    // Written first as well, so that half-made outputs of a bake that is interrupted never pass for good ones.
    Ledger interrupted = ledger;
    // insert() leaves existing entries alone and adds only the jobs that have gone, so their
    // outputs can still be removed after an interruption.
    interrupted.insert(before.begin(), before.end());
    writeJson(settings.ledger, interrupted);

    report.errors.resize(due.size());
    parallelFor(due.size(),
                [&](std::size_t i) { report.errors[i] = runJob(due[i], settings, ledger.at(due[i].name)); });
    std::erase(report.errors, "");
    findClashes(ledger, settings.content, report.errors);
    removeOrphans(before, ledger, settings.data);

    Json sprites = Json::object();
    // From the records of all jobs, since those that were current did not run.
    for (const auto& [name, record] : ledger) sprites.update(record.sprites);
    writeJson(settings.data / kSpriteList, sprites);
    writeJson(settings.ledger, ledger);
    return report;
}

std::string fingerprint(ByteView bytes) { return std::to_string(std::hash<std::string_view>{}(asText(bytes))); }

}  // namespace crayons
