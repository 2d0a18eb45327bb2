#pragma once
// Opens the preference file for SqlitePrefStore and decides what to do when that fails. Only a file that
// is truly no preference database (garbage, damaged, another program's database, a folder) is moved aside,
// to "<name>.corrupt-<UTC yyyyMMddTHHmmss>" (never deleted), and a fresh one made. A sound file that cannot
// be written (permissions, a read-only or full disk, a locked journal) is copied into memory so the player
// keeps what is saved; when it cannot even be read, an empty memory database serves. Either fallback logs one
// line.
#include <filesystem>
#include <string>

struct sqlite3;

namespace engine {

class PrefDatabase {
public:
    enum class Mode {
        File,         // reads and writes go to the file
        ReadOnlyCopy, // the file's values, copied into memory; writes last until the game closes
        Memory,       // nothing could be read; an empty memory database
    };
    struct Opened {
        sqlite3* db = nullptr; // owned by the caller; holds the table prefs(key, kind, value)
        Mode mode = Mode::Memory;
        std::string reason; // why the file is not used directly, for the caller's messages
    };

    static Opened Open(const std::filesystem::path& file);
};

} // namespace engine
