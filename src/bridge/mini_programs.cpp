/*
 * Turns the host's array of mini-programs into a numbered table and remembers which were opened.
 * saveOpened() writes a 1 under the id itself, and the next setWX() looks it up to decide whether
 * the entry counts as opened or is offered again. Reading and writing both pass over reserved ids.
 */
#include "bridge/mini_programs.h"

#include "bridge/json_text.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "foundation/saved_keys.h"

namespace crayons {
namespace {

constexpr int kOpened = 1;

bool wasOpened(const std::string& id) { return !keys::isReserved(id) && engine().settings.getInt(id, 0) == kOpened; }

MiniPrograms::WXxcxClass readEntry(const nlohmann::json& object) {
    if (!object.is_object()) throw std::runtime_error("a mini-program entry is not an object");
    MiniPrograms::WXxcxClass entry;
    readText(object, "id", entry.id);
    readText(object, "pic1", entry.pic1);
    readText(object, "pic2", entry.pic2);
    readText(object, "path", entry.path);
    readText(object, "isForceOpen", entry.isForceOpen);
    readText(object, "reShow", entry.reShow);
    // Only a JSON true counts; 1 or "true" gives false.
    entry.isShow = object.contains("isShow") && object["isShow"] == true;
    return entry;
}

/// Draws whether an entry that was opened before is offered again. If so, it is never forced.
void reconsider(MiniPrograms::WXxcxClass& entry) {
    const auto percent = parseInt(entry.reShow);
    if (!percent) throw std::runtime_error("a mini-program's reShow is not an integer");
    // With a reShow of "30", a draw of 31 leaves the entry as opened and a draw of 30 offers it
    // again.
    entry.isClick = *percent < randomRange(1, 100);
    if (!entry.isClick) entry.isForceOpen = MiniPrograms::WXxcxClass{}.isForceOpen;
}

}  // namespace

void MiniPrograms::setWX(const nlohmann::json& entries) {
    wxList.clear();
    for (int key = 1; const nlohmann::json& object : entries) {
        WXxcxClass entry = readEntry(object);
        // reShow is parsed only for opened entries, so a malformed one in any other entry does not
        // throw.
        if (wasOpened(entry.id)) reconsider(entry);
        wxList[key++] = std::move(entry);
    }
}

void MiniPrograms::saveOpened(const std::string& id) {
    if (!keys::isReserved(id)) engine().settings.set(id, kOpened);
}

}  // namespace crayons
