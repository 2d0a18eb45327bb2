#pragma once
// The game's static preference front: every call goes to the current store. The app sets its SQLite store
// at start-up (and keeps ownership); until then, and after it is detached, an internal memory store serves.
#include "engine/prefs/PrefStore.h"

#include <string>
#include <string_view>

namespace engine {

class Prefs {
public:
    // Not owned. nullptr goes back to the internal memory store.
    static void SetStore(PrefStore* store);
    static PrefStore& Store();

    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static int GetInt(std::string_view key, int defaultValue = 0) {
        return Store().GetInt(key, defaultValue);
    }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
        return Store().GetFloat(key, defaultValue);
    }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static std::string GetString(std::string_view key, std::string_view defaultValue = "") {
        return Store().GetString(key, defaultValue);
    }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static bool CopyValue(std::string_view fromKey, std::string_view toKey) {
        return Store().CopyValue(fromKey, toKey);
    }

private:
    friend class PrefStore;
    // Called by a dying store: when it is the current one, Prefs falls back to the memory store.
    static void Detach(PrefStore* store);
};

} // namespace engine
