/*
 * Keeps a map in memory in step with a table in an SQLite file. The getters read through all(),
 * where readIfChanged() loads the rows again only after another connection has committed. set()
 * and deleteAll() change the map first and then the table, and diverged_ records that a write
 * failed. Statement turns SQLite's result codes into DatabaseError. The constructor alone treats
 * such an error as possible damage, and then closes, renames and opens anew; all(), set() and
 * deleteAll() log it and carry on with the map.
 */
#include "engine/io/settings.h"

#include <sqlite3.h>

#include "engine/core/log.h"

namespace crayons {
namespace {

constexpr int kBusyMilliseconds = 500;

struct DatabaseError : std::runtime_error {
    int code;

    explicit DatabaseError(sqlite3* database)
        : std::runtime_error(std::string("settings: ") + sqlite3_errmsg(database)), code(sqlite3_errcode(database)) {}

    /// As opposed to a disk that is full, busy or read-only. A plain error means that the table is not ours.
    bool isDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }
};

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database_(database) {
        if (sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr) != SQLITE_OK) throw DatabaseError(database);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    void bind(int index, int value) { sqlite3_bind_int(statement_, index, value); }
    void bind(int index, float value) { sqlite3_bind_double(statement_, index, value); }
    /// The text must outlive the statement.
    void bind(int index, const std::string& value) {
        sqlite3_bind_text64(statement_, index, value.data(), value.size(), nullptr, SQLITE_UTF8);
    }

    /// Tells whether there is a row to read.
    bool step() {
        const int result = sqlite3_step(statement_);
        if (result != SQLITE_ROW && result != SQLITE_DONE) throw DatabaseError(database_);
        return result == SQLITE_ROW;
    }

    std::string text(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
        // The length is asked for after the blob, because reading the blob may convert the value:
        // data_version is an integer and gets its byte count only as text.
        return bytes ? std::string(bytes, sqlite3_column_bytes(statement_, column)) : "";
    }
    Settings::Value value(int column) const {
        switch (sqlite3_column_type(statement_, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(statement_, column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement_, column));
            default: return text(column);
        }
    }

private:
    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

void moveAside(const Path& file) {
    std::string aside = file.string() + ".damaged";
    for (int n = 2; std::filesystem::exists(aside); ++n) aside = file.string() + ".damaged" + std::to_string(n);
    // The journal goes along under the matching name. Left behind, it would be taken for the
    // journal of the new database made at the old path.
    for (const char* suffix : {"", "-journal"}) {
        if (fileExists(file.string() + suffix)) std::filesystem::rename(file.string() + suffix, aside + suffix);
    }
    logWarning("the settings were damaged and have been moved to " + aside);
}

template <class T>
T valueOr(const std::map<std::string, Settings::Value>& values, const std::string& key, const T& fallback) {
    const auto found = values.find(key);
    return found != values.end() && std::holds_alternative<T>(found->second) ? std::get<T>(found->second) : fallback;
}

}  // namespace

Settings::Settings(const Path& file) : database_(nullptr, sqlite3_close) {
    try {
        open(file);
    } catch (const DatabaseError& error) {
        if (!error.isDamage()) throw std::runtime_error(file.string() + ": " + error.what());
        database_.reset();
        values_.clear();
        moveAside(file);
        open(file);
    }
}

int Settings::getInt(const std::string& key, int fallback) const { return valueOr(all(), key, fallback); }

float Settings::getFloat(const std::string& key, float fallback) const { return valueOr(all(), key, fallback); }

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
    return valueOr(all(), key, fallback);
}

const std::map<std::string, Settings::Value>& Settings::all() const {
    try {
        readIfChanged();
    } catch (const DatabaseError& error) {
        logWarning(error.what());
    }
    return values_;
}

bool Settings::set(const std::string& key, const Value& value) {
    // Once a write has failed, an equal value in the map no longer proves that the row is on disk,
    // so it is written again. A later success does not reset diverged_, as other keys may still be
    // missing.
    if (all().contains(key) && values_.at(key) == value && !diverged_) return true;
    values_[key] = value;
    try {
        Statement write(database_.get(), "INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
        write.bind(1, key);
        std::visit([&](const auto& content) { write.bind(2, content); }, value);
        write.step();
        return true;
    } catch (const DatabaseError& error) {
        logError(error.what());
        diverged_ = true;
        return false;
    }
}

bool Settings::deleteAll() {
    values_.clear();
    try {
        Statement(database_.get(), "DELETE FROM settings").step();
        diverged_ = false;
        return true;
    } catch (const DatabaseError& error) {
        logError(error.what());
        diverged_ = true;
        return false;
    }
}

void Settings::open(const Path& file) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open(file.c_str(), &database);
    // sqlite3_open can hand back a connection even when it fails; owned at once, it supplies the
    // error text and is closed later.
    database_.reset(database);
    if (result != SQLITE_OK) throw DatabaseError(database);
    sqlite3_busy_timeout(database, kBusyMilliseconds);
    // A journal that is kept and overwritten needs no new disk space, so most writes succeed even on a full disk.
    Statement(database, "PRAGMA journal_mode = PERSIST").step();
    // The value column has no type, so SQLite keeps what was bound: 2.0f comes back as a float. A
    // NUMERIC column would store it as the integer 2, and getFloat() would return the fallback.
    Statement(database, "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID").step();
    readIfChanged();
}

void Settings::readIfChanged() const {
    Statement version(database_.get(), "PRAGMA data_version");
    if (!version.step() || version.text(0) == dataVersion_) return;
    for (Statement rows(database_.get(), "SELECT key, value FROM settings"); rows.step();) {
        // Rows are laid over the map, so a key that is only in memory because its write failed
        // survives.
        values_[rows.text(0)] = rows.value(1);
    }
    // Recorded last, so that a read that throws is tried again at the next call.
    dataVersion_ = version.text(0);
}

}  // namespace crayons
