#pragma once
// The preference store on an SQLite file. Every Set/Delete is its own committed transaction (WAL,
// synchronous=NORMAL), so a crash of the game loses nothing already written. A file that is not a usable
// database is moved aside to "<name>.corrupt-<UTC yyyyMMddTHHmmss>" (never deleted) and the store starts
// empty; when no file can be made at all, the store keeps its values in memory and says so in the log.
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
    // False when the store fell back to memory.
    bool isPersistent() const { return _persistent; }

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetInt(std::string_view key, int value) override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    void SetFloat(std::string_view key, float value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

private:
    enum class OpenResult { Ok, Unusable, Failed };
    OpenResult Open(const std::string& target, std::string& error);
    void Close();
    void MoveAside(const std::string& reason);
    // Binds the key and steps the lookup; true when a row of that kind is there. The statement stays on the
    // row until the caller's reset guard runs.
    bool Find(std::string_view key, int kind) const;
    void RunWrite(sqlite3_stmt* statement, std::string_view key) const;

    std::filesystem::path _file;
    bool _persistent = false;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _select = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _deleteAll = nullptr;
};

} // namespace engine
