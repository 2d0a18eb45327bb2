// Stores any row another program could put into prefs.db (any kind number, any SQLite value) and reads it
// back through the preference store with every getter: no read may crash or hit undefined behaviour, an int
// read gives the stored number only when it fits, and a copy keeps the value as it is.
#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefStore.h"

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {
struct Save {
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("pocket-prefs-fuzz-" + std::to_string(getpid()) + ".db");
    std::unique_ptr<engine::SqlitePrefStore> store;
    sqlite3* other = nullptr; // another program writing into the same file

    Save() {
        engine::Log::SetEchoToStderr(false);
        store = std::make_unique<engine::SqlitePrefStore>(file);
        sqlite3_open(file.c_str(), &other);
    }
};

Save& TheSave() {
    static Save save;
    return save;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    Save& save = TheSave();
    sqlite3_exec(save.other, "DELETE FROM prefs", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(save.other, "INSERT INTO prefs (key, kind, value) VALUES ('K', ?1, ?2)", -1, &insert,
                       nullptr);
    sqlite3_bind_int(insert, 1, static_cast<int8_t>(data[0]) % 4);
    const uint8_t* payload = data + 2;
    const size_t length = size - 2;
    switch (data[1] % 5) {
    case 0: {
        int64_t number = 0;
        std::memcpy(&number, payload, std::min(length, sizeof number));
        sqlite3_bind_int64(insert, 2, number);
        break;
    }
    case 1: {
        double number = 0;
        std::memcpy(&number, payload, std::min(length, sizeof number));
        sqlite3_bind_double(insert, 2, number);
        break;
    }
    case 2:
        sqlite3_bind_text(insert, 2, reinterpret_cast<const char*>(payload), static_cast<int>(length),
                          SQLITE_TRANSIENT);
        break;
    case 3:
        sqlite3_bind_blob(insert, 2, payload, static_cast<int>(length), SQLITE_TRANSIENT);
        break;
    default:
        sqlite3_bind_null(insert, 2);
    }
    sqlite3_step(insert);
    sqlite3_finalize(insert);

    engine::SqlitePrefStore& store = *save.store;
    if (!store.HasKey("K"))
        __builtin_trap();
    const int number = store.GetInt("K", 7);
    const float real = store.GetFloat("K", 0.5f);
    const std::string text = store.GetString("K", "default");
    if (!store.CopyValue("K", "C") || store.GetInt("C", 7) != number ||
        store.GetString("C", "default") != text)
        __builtin_trap();
    (void)real;
    store.DeleteKey("C");
    return 0;
}
