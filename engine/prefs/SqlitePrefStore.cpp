#include "engine/prefs/SqlitePrefStore.h"

#include "engine/core/Log.h"
#include "engine/core/UtcClock.h"

#include <sqlite3.h>

#include <limits>
#include <system_error>
#include <utility>

namespace engine {

namespace {
enum Kind { kAnyKind = -1, kInt = 0, kFloat = 1, kString = 2 };

constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs "
                                "(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
constexpr const char* kSelect = "SELECT kind, value FROM prefs WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

// Leaves a statement ready for its next use, whatever path the caller takes out.
struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() {
        if (statement) {
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
        }
    }
};

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // A default string_view has no data; bind it as the empty text rather than as NULL.
    sqlite3_bind_text64(statement, index, text.data() ? text.data() : "", text.size(), SQLITE_TRANSIENT,
                        SQLITE_UTF8);
}

// Failures that say the file itself is no usable preference database (rather than busy, full, read-only...).
bool MeansUnusableFile(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_CANTOPEN ||
           primary == SQLITE_ERROR;
}

int CheckIntegrity(void* failed, int columns, char** values, char**) {
    if (columns < 1 || !values[0] || std::string_view(values[0]) != "ok")
        *static_cast<bool*>(failed) = true;
    return 0;
}

std::string Timestamp() {
    const DateTime now = UtcClock::Now();
    return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}", now.Year(), now.Month(), now.Day(), now.Hour(),
                       now.Minute(), now.Second());
}

// The first of "<base>", "<base>-1", "<base>-2", ... that does not exist yet, so no copy is overwritten.
std::filesystem::path FreeName(const std::string& base) {
    std::error_code error;
    std::filesystem::path candidate = base;
    for (int i = 1; std::filesystem::exists(candidate, error); ++i)
        candidate = base + "-" + std::to_string(i);
    return candidate;
}
} // namespace

SqlitePrefStore::SqlitePrefStore(std::filesystem::path file) : _file(std::move(file)) {
    std::error_code error;
    const bool existed = std::filesystem::exists(_file, error);
    std::string reason;
    OpenResult result = Open(_file.string(), reason);
    if (result == OpenResult::Unusable && existed) {
        Close();
        MoveAside(reason);
        result = Open(_file.string(), reason);
    }
    _persistent = result == OpenResult::Ok;
    if (!_persistent) {
        Close();
        Log::Error("Cannot open the preferences file {0} ({1}); preferences are kept in memory only",
                   _file.string(), reason);
        std::string ignored;
        Open(":memory:", ignored);
    }
}

SqlitePrefStore::~SqlitePrefStore() {
    Close();
}

SqlitePrefStore::OpenResult SqlitePrefStore::Open(const std::string& target, std::string& error) {
    int code = sqlite3_open_v2(target.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    bool damaged = false;
    if (code == SQLITE_OK) {
        sqlite3_extended_result_codes(_db, 1);
        sqlite3_busy_timeout(_db, 2000);
        // Only reads until the file has proven to be ours, so a foreign file is moved aside unchanged.
        code = sqlite3_exec(_db, "PRAGMA quick_check", CheckIntegrity, &damaged, nullptr);
    }
    if (code == SQLITE_OK && !damaged)
        code = sqlite3_exec(_db, kSchema, nullptr, nullptr, nullptr);
    const std::pair<const char*, sqlite3_stmt**> statements[] = {
        {kSelect, &_select}, {kUpsert, &_upsert}, {kDelete, &_delete}, {kDeleteAll, &_deleteAll}};
    for (const auto& [sql, statement] : statements) {
        if (code == SQLITE_OK && !damaged)
            code = sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
    }
    if (code == SQLITE_OK && !damaged)
        code = sqlite3_exec(_db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK && !damaged)
        code = sqlite3_exec(_db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK && !damaged)
        return OpenResult::Ok;
    error = damaged ? "failed the integrity check" : _db ? sqlite3_errmsg(_db) : sqlite3_errstr(code);
    return damaged || MeansUnusableFile(code) ? OpenResult::Unusable : OpenResult::Failed;
}

void SqlitePrefStore::Close() {
    for (sqlite3_stmt** statement : {&_select, &_upsert, &_delete, &_deleteAll}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close_v2(_db);
    _db = nullptr;
}

void SqlitePrefStore::MoveAside(const std::string& reason) {
    const std::string original = _file.string();
    const std::filesystem::path copy = FreeName(original + ".corrupt-" + Timestamp());
    std::error_code error;
    std::filesystem::rename(_file, copy, error);
    if (error) {
        Log::Error("Preferences file {0} is not a usable database ({1}) and cannot be moved aside: {2}",
                   original, reason, error.message());
        return;
    }
    // Journal files belong to the old content; they go with it so the fresh database does not replay them.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::filesystem::path side = original + suffix;
        if (std::filesystem::exists(side, error))
            std::filesystem::rename(side, copy.string() + suffix, error);
    }
    Log::Error("Preferences file {0} is not a usable database ({1}); moved it to {2} and started empty",
               original, reason, copy.string());
}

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

void SqlitePrefStore::RunWrite(sqlite3_stmt* statement, std::string_view key) const {
    if (!statement)
        return;
    ResetOnExit reset{statement};
    if (sqlite3_step(statement) != SQLITE_DONE)
        Log::Error("Cannot save preference {0}: {1}", key, sqlite3_errmsg(_db));
}

bool SqlitePrefStore::HasKey(std::string_view key) const {
    ResetOnExit reset{_select};
    return Find(key, kAnyKind);
}

int SqlitePrefStore::GetInt(std::string_view key, int defaultValue) const {
    ResetOnExit reset{_select};
    return Find(key, kInt) ? sqlite3_column_int(_select, 1) : defaultValue;
}

float SqlitePrefStore::GetFloat(std::string_view key, float defaultValue) const {
    ResetOnExit reset{_select};
    if (!Find(key, kFloat))
        return defaultValue;
    // SQLite stores NaN as NULL; give the NaN back.
    if (sqlite3_column_type(_select, 1) == SQLITE_NULL)
        return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(sqlite3_column_double(_select, 1));
}

std::string SqlitePrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
    ResetOnExit reset{_select};
    if (!Find(key, kString))
        return std::string(defaultValue);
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
    RunWrite(_deleteAll, "*");
}

} // namespace engine
