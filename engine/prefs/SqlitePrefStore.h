#pragma once
// The preference store on an SQLite file. Every Set/Delete is its own committed transaction (WAL,
// synchronous=NORMAL), so a crash of the game loses nothing already written. PrefDatabase opens the file:
// what is no preference database is moved aside, a file that cannot be written is played from a copy in
// memory, one that cannot be read leaves an empty memory store. An int read that does not fit 32 bits gives
// the default with a log line.
#include "engine/prefs/PrefDatabase.h"
#include "engine/prefs/PrefStore.h"

#include <filesystem>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefStore : public PrefStore {
public:
    explicit SqlitePrefStore(std::filesystem::path file);
    ~SqlitePrefStore() override;

    const std::filesystem::path& file() const { return _file; }
    PrefDatabase::Mode mode() const { return _mode; }
    // False when the store fell back to memory (a copy of the file's values, or nothing).
    bool isPersistent() const { return _mode == PrefDatabase::Mode::File; }

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetInt(std::string_view key, int value) override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    void SetFloat(std::string_view key, float value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool CopyValue(std::string_view fromKey, std::string_view toKey) override;

private:
    void Close();
    // Binds the key and steps the lookup; true when a row of that kind is there. The statement stays on the
    // row until the caller's reset guard runs.
    bool Find(std::string_view key, int kind) const;
    // Steps a bound write; the first failure of a run of failures is logged, and a store played from memory
    // says once that nothing is saved.
    bool RunWrite(sqlite3_stmt* statement, std::string_view key);

    std::filesystem::path _file;
    PrefDatabase::Mode _mode = PrefDatabase::Mode::Memory;
    bool _writeFailing = false;
    bool _toldNotSaved = false;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _select = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _deleteAll = nullptr;
    sqlite3_stmt* _copy = nullptr;
};

} // namespace engine
