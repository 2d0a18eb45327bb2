/*
 * Opens the preference file in stages and always hands back a mode that tells the caller where its
 * values live. OpenWritable connects, inspects the content and only then writes, so a foreign
 * database is recognised before it is changed. Its verdict steers Open: NotOurs leads to MoveAside
 * and a second try, CannotWrite to OpenReadOnlyCopy, and whatever remains to an empty memory
 * database. The helpers pass an Attempt along, and Refuse closes its handle whenever a stage gives
 * up.
 */
#include "engine/prefs/PrefDatabase.h"

#include "engine/core/Log.h"
#include "engine/core/UtcClock.h"

#include <sqlite3.h>

#include <system_error>

namespace engine {

namespace {
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs "
                                "(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";

// NotOurs allows the file to be moved aside, while CannotWrite leaves it where it is, so doubtful
// failures belong to CannotWrite.
enum class Verdict { Ok, NotOurs, CannotWrite };

// Carries the open handle between stages; whoever holds the Attempt must close it or pass it on.
struct Attempt {
    sqlite3* db = nullptr;
    Verdict verdict = Verdict::CannotWrite;
    std::string reason;
};

// The reason arrives as a finished string, because SQLite's own message text is gone once the
// handle is closed. Closing a null handle does nothing.
Attempt Refuse(Attempt attempt, Verdict verdict, std::string reason) {
    sqlite3_close_v2(attempt.db);
    return {nullptr, verdict, std::move(reason)};
}

std::string Message(sqlite3* db, int code) {
    // A failed open can leave no handle at all, and then only the code can be put into words.
    return db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
}

bool MeansDamage(int code) {
    // Connect turns on extended codes, which keep the primary code in the low byte:
    // SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff gives 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

int CheckIntegrity(void* failed, int columns, char** values, char**) {
    // An intact database yields the single row "ok"; other rows each describe a problem. Returning
    // 0 lets the query go on.
    if (columns < 1 || !values[0] || std::string_view(values[0]) != "ok")
        *static_cast<bool*>(failed) = true;
    return 0;
}

int CountRows(void* count, int, char**, char**) {
    ++*static_cast<int*>(count);
    return 0;
}

// Reads only: whether the open file is an intact preference database (or an empty one to make ours).
Attempt Inspect(Attempt attempt) {
    sqlite3* db = attempt.db;
    bool damaged = false;
    int code = sqlite3_exec(db, "PRAGMA quick_check", CheckIntegrity, &damaged, nullptr);
    if (code != SQLITE_OK)
        return Refuse(attempt, MeansDamage(code) ? Verdict::NotOurs : Verdict::CannotWrite,
                      Message(db, code));
    if (damaged)
        return Refuse(attempt, Verdict::NotOurs, "failed the integrity check");
    int prefsTables = 0, otherTables = 0;
    code = sqlite3_exec(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", CountRows,
                        &prefsTables, nullptr);
    if (code == SQLITE_OK)
        code =
            sqlite3_exec(db, "SELECT 1 FROM sqlite_master WHERE name <> 'prefs' AND name NOT LIKE 'sqlite_%'",
                         CountRows, &otherTables, nullptr);
    if (code != SQLITE_OK)
        return Refuse(attempt, Verdict::CannotWrite, Message(db, code));
    // A file without tables passes, since a newly created one looks just like that.
    if (prefsTables == 0 && otherTables > 0)
        return Refuse(attempt, Verdict::NotOurs, "another program's database");
    if (prefsTables > 0) {
        sqlite3_stmt* probe = nullptr;
        // Preparing resolves the column names, so a missing column fails here without a row being
        // read.
        code = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs LIMIT 0", -1, &probe, nullptr);
        sqlite3_finalize(probe);
        if (code != SQLITE_OK)
            return Refuse(attempt, Verdict::NotOurs, "another program's prefs table");
    }
    attempt.verdict = Verdict::Ok;
    return attempt;
}

Attempt Connect(const std::string& target, int flags) {
    Attempt attempt;
    const int code = sqlite3_open_v2(target.c_str(), &attempt.db, flags, nullptr);
    // SQLite usually supplies a handle even when opening fails, and it still has to be closed,
    // which Refuse does.
    if (code != SQLITE_OK)
        return Refuse(attempt, Verdict::CannotWrite, Message(attempt.db, code));
    sqlite3_extended_result_codes(attempt.db, 1);
    // Waits up to 2000 ms for another connection's lock before reporting the database as busy.
    sqlite3_busy_timeout(attempt.db, 2000);
    attempt.verdict = Verdict::Ok;
    return attempt;
}

Attempt OpenWritable(const std::filesystem::path& file) {
    std::error_code error;
    // A folder counts as NotOurs, so Open can move it out of the way like a damaged file.
    if (std::filesystem::is_directory(file, error))
        return {nullptr, Verdict::NotOurs, "a folder"};
    Attempt attempt = Connect(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (attempt.verdict == Verdict::Ok)
        attempt = Inspect(attempt);
    if (attempt.verdict != Verdict::Ok)
        return attempt;
    // SQLite falls back to a read-only handle for a write-protected file without reporting an
    // error, so the handle itself must be asked.
    if (sqlite3_db_readonly(attempt.db, "main") == 1)
        return Refuse(attempt, Verdict::CannotWrite, "the file is read-only");
    // A write lock taken and given back proves the journal can be written before the game relies on it.
    for (const char* sql :
         {kSchema, "PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", "BEGIN IMMEDIATE", "ROLLBACK"}) {
        if (const int code = sqlite3_exec(attempt.db, sql, nullptr, nullptr, nullptr); code != SQLITE_OK)
            return Refuse(attempt, Verdict::CannotWrite, Message(attempt.db, code));
    }
    return attempt;
}

// "file:" URI of a path, with the characters a URI gives a meaning escaped.
std::string FileUri(const std::filesystem::path& file, const char* query) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        // A folder named "a#b" becomes "a%23b"; left as it is, the rest of the path would be cut
        // off as a fragment.
        if (c == '%' || c == '?' || c == '#')
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else
            uri += c;
    }
    return uri + "?" + query;
}

// The file's values copied into a memory database. A read-only open needs the write-ahead log's index
// files; when they cannot be made either, the file is read as it stands (without its unmerged log).
Attempt OpenReadOnlyCopy(const std::filesystem::path& file, std::string reason) {
    for (const char* query : {"mode=ro", "immutable=1"}) {
        Attempt source = Connect(FileUri(file, query), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        // Inspect closes the source when it refuses it, so moving on to the next query leaks no
        // handle.
        if (source.verdict == Verdict::Ok)
            source = Inspect(source);
        if (source.verdict != Verdict::Ok)
            continue;
        Attempt copy = Connect(":memory:", SQLITE_OPEN_READWRITE);
        sqlite3_backup* backup = copy.db ? sqlite3_backup_init(copy.db, "main", source.db, "main") : nullptr;
        // A page count of -1 copies the whole database in one step, and only SQLITE_DONE means
        // that it is complete.
        const bool copied = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        // The backup must be finished before either connection is closed; a null backup is
        // ignored.
        sqlite3_backup_finish(backup);
        sqlite3_close_v2(source.db);
        // An empty source passes Inspect without a prefs table, so the copy gets one here.
        if (copied && sqlite3_exec(copy.db, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK) {
            copy.reason = std::move(reason);
            return copy;
        }
        sqlite3_close_v2(copy.db);
    }
    return {nullptr, Verdict::CannotWrite, std::move(reason)};
}

std::string Timestamp() {
    const DateTime now = UtcClock::Now();
    // Zero padding keeps the width fixed, so the names sort by time.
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

bool MoveAside(const std::filesystem::path& file, const std::string& reason) {
    const std::string original = file.string();
    const std::filesystem::path copy = FreeName(original + ".corrupt-" + Timestamp());
    std::error_code error;
    // The new name is in the same folder, so this is a plain rename and no content is copied.
    std::filesystem::rename(file, copy, error);
    if (error) {
        Log::Error("Preferences file {0} is not a usable database ({1}) and cannot be moved aside: {2}",
                   original, reason, error.message());
        return false;
    }
    // Journal files belong to the old content; they go with it so the fresh database does not replay them.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::filesystem::path side = original + suffix;
        if (std::filesystem::exists(side, error))
            std::filesystem::rename(side, copy.string() + suffix, error);
    }
    Log::Error("Preferences file {0} is not a usable database ({1}); moved it to {2} and started empty",
               original, reason, copy.string());
    return true;
}
} // namespace

PrefDatabase::Opened PrefDatabase::Open(const std::filesystem::path& file) {
    std::error_code error;
    Attempt attempt = OpenWritable(file);
    // The second try happens only after a successful move. It may end in CannotWrite, which then
    // takes the next branch like a first failure.
    if (attempt.verdict == Verdict::NotOurs && std::filesystem::exists(file, error) &&
        MoveAside(file, attempt.reason))
        attempt = OpenWritable(file);
    if (attempt.verdict == Verdict::Ok)
        return {attempt.db, Mode::File, {}};
    // A NotOurs file that could not be moved skips this branch, as its content is no source of
    // preferences.
    if (attempt.verdict == Verdict::CannotWrite) {
        Attempt copy = OpenReadOnlyCopy(file, attempt.reason);
        if (copy.verdict == Verdict::Ok) {
            Log::Error("Preferences file {0} cannot be written ({1}); playing with its saved values, and "
                       "changes are not saved",
                       file.string(), copy.reason);
            return {copy.db, Mode::ReadOnlyCopy, copy.reason};
        }
    }
    Log::Error("Cannot open the preferences file {0} ({1}); preferences are kept in memory only",
               file.string(), attempt.reason);
    Attempt memory = Connect(":memory:", SQLITE_OPEN_READWRITE);
    // The table must exist before the caller prepares its statements. The handle can still be null
    // here, so callers have to allow for that.
    if (memory.db)
        sqlite3_exec(memory.db, kSchema, nullptr, nullptr, nullptr);
    return {memory.db, Mode::Memory, attempt.reason};
}

} // namespace engine
