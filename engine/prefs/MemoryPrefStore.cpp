/*
 * Keeps preferences in one map from key to variant, where the alternative held is the key's kind.
 * The typed getters and setters all pass through Get and Put.
 */
#include "engine/prefs/MemoryPrefStore.h"

#include <utility>

namespace engine {

template <class T> T MemoryPrefStore::Get(std::string_view key, T defaultValue) const {
    const auto it = _values.find(key);
    // The kinds are not converted: after SetInt with 3, GetFloat gives its default, not 3.0.
    if (it == _values.end() || !std::holds_alternative<T>(it->second))
        return defaultValue;
    return std::get<T>(it->second);
}

void MemoryPrefStore::Put(std::string_view key, Value value) {
    const auto it = _values.find(key);
    // Overwriting also replaces the kind, so a key can change from int to string.
    if (it == _values.end())
        _values.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

bool MemoryPrefStore::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

int MemoryPrefStore::GetInt(std::string_view key, int defaultValue) const {
    return Get(key, defaultValue);
}

void MemoryPrefStore::SetInt(std::string_view key, int value) {
    Put(key, value);
}

float MemoryPrefStore::GetFloat(std::string_view key, float defaultValue) const {
    return Get(key, defaultValue);
}

void MemoryPrefStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

std::string MemoryPrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
    // T comes from the default, so it must be a std::string to match the variant's alternative.
    return Get(key, std::string(defaultValue));
}

void MemoryPrefStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

void MemoryPrefStore::DeleteKey(std::string_view key) {
    if (const auto it = _values.find(key); it != _values.end())
        _values.erase(it);
}

void MemoryPrefStore::DeleteAll() {
    _values.clear();
}

bool MemoryPrefStore::CopyValue(std::string_view fromKey, std::string_view toKey) {
    const auto it = _values.find(fromKey);
    if (it == _values.end())
        return false;
    // Copies the variant whole, kind included, and leaves the source entry in place.
    Put(toKey, Value(it->second));
    return true;
}

} // namespace engine
