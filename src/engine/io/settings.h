#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/files.h"

struct sqlite3;

namespace crayons {

/// The key-value store of saved settings. Every write is on disk when it returns.
///
/// A write that the disk refuses is logged and holds until the app ends. A key that is absent, or holds another
/// type, reads as the fallback.
class Settings {
public:
    using Value = std::variant<int, float, std::string>;

    /// A damaged database is moved aside, never deleted. Throws if none can be made at all.
    explicit Settings(const Path& file);

    int getInt(const std::string& key, int fallback) const;
    float getFloat(const std::string& key, float fallback) const;
    std::string getString(const std::string& key, const std::string& fallback) const;
    /// Up to date even if a second copy of the app writes to the same file.
    const std::map<std::string, Value>& all() const;

    /// Both tell whether the change reached the disk.
    bool set(const std::string& key, const Value& value);
    bool deleteAll();

private:
    void open(const Path& file);
    void readIfChanged() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    mutable std::map<std::string, Value> values_;
    /// SQLite's count of other connections' writes when values_ was read.
    mutable std::string dataVersion_;
    /// A write has failed, so the disk may differ from values_.
    bool diverged_ = false;
};

}  // namespace crayons
