#pragma once
// A key-value preference store of ints, floats and strings. Each key holds one kind; reading a key with
// another kind's getter, or a missing key, gives the default.
#include <string>
#include <string_view>

namespace engine {

class PrefStore {
public:
    PrefStore() = default;
    // A store destroyed while Prefs routes to it detaches itself, so Prefs never calls a dead store.
    virtual ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Stores under `toKey` the value of `fromKey`, of whatever kind; false (nothing written) when
    // `fromKey` is absent or the write fails.
    virtual bool CopyValue(std::string_view fromKey, std::string_view toKey) = 0;
};

} // namespace engine
