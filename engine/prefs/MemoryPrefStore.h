/*
 * Declares a map-backed store whose values vanish with the object.
 */
#pragma once
// A preference store that lives in memory only: for tests, and the fallback of Prefs.
#include "engine/prefs/PrefStore.h"

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

class MemoryPrefStore : public PrefStore {
public:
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
    using Value = std::variant<int, float, std::string>;
    // Defined in the .cpp file, so it can be instantiated only there; T must be one of the
    // alternatives of Value.
    template <class T> T Get(std::string_view key, T defaultValue) const;
    void Put(std::string_view key, Value value);

    // The transparent comparator lets find take a string_view directly, without building a
    // std::string for each lookup.
    std::map<std::string, Value, std::less<>> _values;
};

} // namespace engine
