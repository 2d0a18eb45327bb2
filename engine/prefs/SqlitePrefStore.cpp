/*
 * Stores preferences as rows of key, kind and value, using five statements that are prepared once
 * and reused. The constructor takes its connection from PrefDatabase, and the same code then
 * serves a file or a memory database. Getters call Find and read the value from the row it stopped
 * on; setters bind their values and pass the statement to RunWrite. Each use has to end in a
 * reset, or the statement would keep its row and bindings into the next call.
 */
#include "engine/prefs/SqlitePrefStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <utility>

namespace engine {

namespace {
// These numbers are saved in the kind column, so changing one would make existing rows read as
// another kind. kAnyKind is only a search argument and is not stored.
enum Kind { kAnyKind = -1, kInt = 0, kFloat = 1, kString = 2 };

constexpr const char* kSelect = "SELECT kind, value FROM prefs WHERE key = ?1";
// An existing key has its kind replaced along with its value, so the two cannot drift apart.
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";
// The WHERE clause also lets SQLite's parser tell the ON CONFLICT from a join's ON.
constexpr const char* kCopy =
    "INSERT INTO prefs (key, kind, value) SELECT ?2, kind, value FROM prefs WHERE key = ?1 "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

// Leaves a statement ready for its next use, whatever path the caller takes out.
struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() {
        if (statement) {
            // Resetting ends the statement's hold on the database but keeps its bindings, so those
            // are cleared separately.
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
        }
    }
};

// SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive the call.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // A default string_view has no data; bind it as the empty text rather than as NULL.
    sqlite3_bind_text64(statement, index, text.data() ? text.data() : "", text.size(), SQLITE_TRANSIENT,
                        SQLITE_UTF8);
}

} // namespace

SqlitePrefStore::SqlitePrefStore(std::filesystem::path file) : _file(std::move(file)) {
    PrefDatabase::Opened opened = PrefDatabase::Open(_file);
    _db = opened.db;
    _mode = opened.mode;
    const std::pair<const char*, sqlite3_stmt**> statements[] = {{kSelect, &_select},
                                                                 {kUpsert, &_upsert},
                                                                 {kDelete, &_delete},
                                                                 {kDeleteAll, &_deleteAll},
                                                                 {kCopy, &_copy}};
    for (const auto& [sql, statement] : statements) {
        // A statement that fails to prepare is left null, and the methods using it then find or
        // write nothing.
        if (_db &&
            sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) != SQLITE_OK)
            Log::Error("Preferences: cannot prepare \"{0}\": {1}", sql, sqlite3_errmsg(_db));
    }
}

SqlitePrefStore::~SqlitePrefStore() {
    Close();
}

void SqlitePrefStore::Close() {
    // Statements are finalized before the connection closes. Clearing the pointers makes a second
    // Close harmless, since SQLite ignores null in both calls.
    for (sqlite3_stmt** statement : {&_select, &_upsert, &_delete, &_deleteAll, &_copy}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close_v2(_db);
    _db = nullptr;
}

// On true the statement still stands on the found row, so the caller can read column 1. The caller
// must own a ResetOnExit, because nothing is reset here.
bool SqlitePrefStore::Find(std::string_view key, int kind) const {
    if (!_select)
        return false;
    BindText(_select, 1, key);
    const int code = sqlite3_step(_select);
    if (code == SQLITE_ROW)
        return kind == kAnyKind || sqlite3_column_int(_select, 0) == kind;
    if (code != SQLITE_DONE)
        Log::Error("Cannot read preference {0}: {1}", key, sqlite3_errmsg(_db));
    return false;
}

// Expects the parameters to be bound already and resets the statement on success and failure
// alike.
bool SqlitePrefStore::RunWrite(sqlite3_stmt* statement, std::string_view key) {
    if (!statement)
        return false;
    ResetOnExit reset{statement};
    if (sqlite3_step(statement) != SQLITE_DONE) {
        // A run of failures logs only its first one; the next successful write arms the message
        // again.
        if (!_writeFailing)
            Log::Error("Cannot save preference {0}: {1}", key, sqlite3_errmsg(_db));
        _writeFailing = true;
        return false;
    }
    _writeFailing = false;
    // Writing to the memory copy succeeds, so the player is told once per store that the value
    // will not last.
    if (_mode == PrefDatabase::Mode::ReadOnlyCopy && !_toldNotSaved) {
        Log::Warning("Preference {0} cannot be saved: {1} cannot be written; changes last until the game "
                     "closes",
                     key, _file.string());
        _toldNotSaved = true;
    }
    return true;
}

bool SqlitePrefStore::HasKey(std::string_view key) const {
    ResetOnExit reset{_select};
    return Find(key, kAnyKind);
}

int SqlitePrefStore::GetInt(std::string_view key, int defaultValue) const {
    ResetOnExit reset{_select};
    if (!Find(key, kInt))
        return defaultValue;
    // Another program may have stored a 64-bit number; cutting it to 32 bits would give a wrong value.
    const sqlite3_int64 value = sqlite3_column_int64(_select, 1);
    // For example, 3000000000 is above 2147483647 and gives the default.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        Log::Warning("Preference {0} holds {1}, which is out of range; using {2}", key, value, defaultValue);
        return defaultValue;
    }
    return static_cast<int>(value);
}

float SqlitePrefStore::GetFloat(std::string_view key, float defaultValue) const {
    ResetOnExit reset{_select};
    if (!Find(key, kFloat))
        return defaultValue;
    // SQLite stores NaN as NULL; give the NaN back.
    if (sqlite3_column_type(_select, 1) == SQLITE_NULL)
        return std::numeric_limits<float>::quiet_NaN();
    // Beyond the float range the cast is undefined; such a value reads as an infinity of its sign.
    const double value = sqlite3_column_double(_select, 1);
    // A stored infinity also exceeds the largest float, so it comes back as the same infinity.
    if (std::abs(value) > std::numeric_limits<float>::max())
        return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

std::string SqlitePrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
    ResetOnExit reset{_select};
    if (!Find(key, kString))
        return std::string(defaultValue);
    // The text is fetched before its byte count, since fetching may convert the value and change
    // its length. Using the count keeps embedded zero characters.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_select, 1));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(_select, 1))) : std::string();
}

void SqlitePrefStore::SetInt(std::string_view key, int value) {
    if (_upsert) {
        BindText(_upsert, 1, key);
        sqlite3_bind_int(_upsert, 2, kInt);
        sqlite3_bind_int(_upsert, 3, value);
    }
    RunWrite(_upsert, key);
}

void SqlitePrefStore::SetFloat(std::string_view key, float value) {
    if (_upsert) {
        BindText(_upsert, 1, key);
        sqlite3_bind_int(_upsert, 2, kFloat);
        // A double holds each finite float exactly, so the value reads back unchanged.
        sqlite3_bind_double(_upsert, 3, static_cast<double>(value));
    }
    RunWrite(_upsert, key);
}

void SqlitePrefStore::SetString(std::string_view key, std::string_view value) {
    if (_upsert) {
        BindText(_upsert, 1, key);
        sqlite3_bind_int(_upsert, 2, kString);
        BindText(_upsert, 3, value);
    }
    RunWrite(_upsert, key);
}

void SqlitePrefStore::DeleteKey(std::string_view key) {
    if (_delete)
        BindText(_delete, 1, key);
    RunWrite(_delete, key);
}

void SqlitePrefStore::DeleteAll() {
    // The "*" takes the place of a key in log messages only; the statement has no parameters.
    RunWrite(_deleteAll, "*");
}

bool SqlitePrefStore::CopyValue(std::string_view fromKey, std::string_view toKey) {
    // Copying an absent key would insert no row and still finish with SQLITE_DONE, which RunWrite
    // reports as success, so the key is checked first.
    if (!HasKey(fromKey))
        return false;
    if (_copy) {
        BindText(_copy, 1, fromKey);
        BindText(_copy, 2, toKey);
    }
    return RunWrite(_copy, toKey);
}

} // namespace engine
