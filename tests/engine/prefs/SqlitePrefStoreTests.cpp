/*
 * Tests what is special to the SQLite store: values outlast the object and even a killed process,
 * a file it cannot use is renamed and replaced, and a path it cannot create leaves a store in
 * memory. The fixture gives each test its own folder and reaches the file behind the store's back,
 * as raw bytes or through a second SQLite connection. Tests close a store by ending its scope
 * before they inspect or replace the file. Where a renamed copy is expected, a fixed clock makes
 * its name predictable.
 */
#include "engine/core/FixedUtcClock.h"
#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <optional>

using namespace engine;

namespace {
class SqlitePrefStoreTest : public testing::Test {
protected:
    TempFolder folder;
    std::filesystem::path file = folder.path() / "prefs.db";

    void WriteFile(const std::filesystem::path& path, const std::string& bytes) const {
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before a store opens the file.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string ReadFile(const std::filesystem::path& path) const {
        // A folder gives this marker instead of bytes, which lets the case with a folder in place
        // of the file use the same comparison as the others.
        if (!std::filesystem::is_regular_file(path))
            return "(not a file)";
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Runs SQL against the file through a separate connection, as another program would.
    void RunSql(const char* sql) const {
        sqlite3* db = nullptr;
        // sqlite3_open creates a missing file, so this can also build another program's database
        // from nothing.
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    std::optional<std::string> JournalMode() const {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_stmt* statement = nullptr;
        std::optional<std::string> mode;
        if (sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            mode = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return mode;
    }
};
} // namespace

TEST_F(SqlitePrefStoreTest, ValuesSurviveClosingAndReopeningTheFile) {
    {
        SqlitePrefStore store(file);
        EXPECT_TRUE(store.isPersistent());
        store.SetInt("LevelProgress", 4);
        store.SetFloat("Sensitivity", 0.75f);
        // Nineteen digits, far beyond a 32-bit int, must come back as the same text and not pass
        // through a number.
        store.SetString("DailyMissionCoolDownEnd", "5249171289870000000");
        store.SetInt("Deleted", 1);
        store.DeleteKey("Deleted");
    }
    // WAL mode is recorded in the database file itself, so a new connection reports it after the
    // store has closed.
    EXPECT_EQ(JournalMode(), "wal");
    SqlitePrefStore reopened(file);
    EXPECT_EQ(reopened.GetInt("LevelProgress"), 4);
    EXPECT_EQ(reopened.GetFloat("Sensitivity"), 0.75f);
    EXPECT_EQ(reopened.GetString("DailyMissionCoolDownEnd"), "5249171289870000000");
    EXPECT_FALSE(reopened.HasKey("Deleted"));
}

TEST_F(SqlitePrefStoreTest, AWriteIsDurableEvenWhenTheProcessIsKilledRightAfterIt) {
    EXPECT_EXIT(
        {
            SqlitePrefStore store(file);
            store.SetInt("LevelProgress", 7);
            store.SetString("StorageItems", "[]");
            std::raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");
    // SIGKILL runs no destructors in the child, so these values were written by the setters
    // themselves. A store that saved only on closing would fail here.
    SqlitePrefStore reopened(file);
    EXPECT_EQ(reopened.GetInt("LevelProgress"), 7);
    EXPECT_EQ(reopened.GetString("StorageItems"), "[]");
}

TEST_F(SqlitePrefStoreTest, AnUnusableFileIsMovedAsideWithALogLineAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"garbage bytes",
         [&] {
             WriteFile(file, std::string(4096, '\x5a') + "not a database");
         }},
        {"a damaged header",
         [&] {
             // The right 16-byte signature followed by nonsense, so a check of the signature alone
             // would accept it. The zero byte is added by hand because a string built from a
             // literal stops before its terminator.
             WriteFile(file, std::string("SQLite format 3") + '\0' + std::string(600, '\xff'));
         }},
        {"another program's database",
         [&] {
             // A valid database whose prefs table has other columns; looking for the table by name
             // is not enough to tell it apart.
             RunSql("CREATE TABLE prefs (name TEXT, data BLOB)");
         }},
        {"another program's database without a prefs table",
         [&] {
             // Also valid, but with someone else's data: the store must not simply add its own
             // table to it.
             RunSql("CREATE TABLE contacts (name TEXT); INSERT INTO contacts VALUES ('Ada')");
         }},
        {"a folder in its place",
         [&] {
             std::filesystem::create_directory(file);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(file);
        // The copy from the case before must go, or the next one would get a numbered name. It may
        // be a folder, hence remove_all.
        std::filesystem::remove_all(folder.path() / "prefs.db.corrupt-20250304T050607");
        c.spoil();
        const std::string spoiled = ReadFile(file);
        // Fixes the time before the store opens: 2025-03-04 05:06:07 gives the suffix
        // 20250304T050607.
        FixedUtcClock clock(DateTime(2025, 3, 4, 5, 6, 7, DateTimeKind::Utc));
        LogCapture log;
        {
            SqlitePrefStore store(file);
            EXPECT_TRUE(store.isPersistent());
            EXPECT_FALSE(store.HasKey("name"));
            store.SetInt("LevelProgress", 2);
        }
        const std::filesystem::path copy = folder.path() / "prefs.db.corrupt-20250304T050607";
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(copy.string()), std::string::npos) << log.lines[0];
        EXPECT_TRUE(ReadFile(copy) == spoiled) << "the copy differs from the spoiled file";
        // Opening the file once more shows that the replacement is a working database that kept
        // the write.
        EXPECT_EQ(SqlitePrefStore(file).GetInt("LevelProgress"), 2);
    }
}

TEST_F(SqlitePrefStoreTest, ASecondBadFileInTheSameSecondNeverOverwritesTheFirstCopy) {
    FixedUtcClock clock(DateTime(2025, 3, 4, 5, 6, 7, DateTimeKind::Utc));
    LogCapture log;
    WriteFile(file, "first garbage");
    // The braces matter: with parentheses this would declare a variable named file. The temporary
    // store is gone at the semicolon, so the file can be replaced next.
    SqlitePrefStore{file};
    std::filesystem::remove(file);
    WriteFile(file, "second garbage");
    SqlitePrefStore{file};
    EXPECT_EQ(ReadFile(folder.path() / "prefs.db.corrupt-20250304T050607"), "first garbage");
    EXPECT_EQ(ReadFile(folder.path() / "prefs.db.corrupt-20250304T050607-1"), "second garbage");
}

TEST_F(SqlitePrefStoreTest, AnIntBeyondThirtyTwoBitsReadsAsTheDefaultWithOneLogLine) {
    { SqlitePrefStore{file}; }
    // The values are 2^40 and one below -2147483648. Cut to 32 bits they would read as 0 and
    // 1294967296; since 0 is also the first default, only the log line tells that case apart.
    RunSql("INSERT INTO prefs VALUES ('LevelProgress', 0, 1099511627776), ('Big', 0, -3000000000)");
    LogCapture log;
    SqlitePrefStore store(file);
    EXPECT_EQ(store.GetInt("LevelProgress", 0), 0);
    EXPECT_EQ(store.GetInt("Big", 5), 5);
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "Preference LevelProgress holds 1099511627776, which is out of range; using 0",
                             "Preference Big holds -3000000000, which is out of range; using 5"}));
}

TEST_F(SqlitePrefStoreTest, AFileThatCannotBeCreatedLeavesAWorkingMemoryStore) {
    LogCapture log;
    const std::filesystem::path missing = folder.path() / "no-such-folder" / "prefs.db";
    SqlitePrefStore store(missing);
    EXPECT_FALSE(store.isPersistent());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("kept in memory only"), std::string::npos) << log.lines[0];
    store.SetInt("LevelProgress", 3);
    EXPECT_EQ(store.GetInt("LevelProgress"), 3);
    // The store must not create missing parent folders on its own.
    EXPECT_FALSE(std::filesystem::exists(missing.parent_path()));
}
