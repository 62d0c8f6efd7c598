/*
 * Keeps a setting in memory: reads are answered from the copy, and a write updates both. Until
 * `Load` runs, `Get` gives the fallback.
 */
#pragma once

#include <string>
#include <type_traits>

#include "engine/storage/settings.h"

/// A value that mirrors one stored setting. Flags and enumerations are stored as integers.
template <class T>
class Stored {
public:
    explicit Stored(std::string key, T fallback = {}) : _key(std::move(key)), _fallback(fallback), _value(fallback) {}

    T Get() const { return _value; }

    void Set(T value) {
        _value = value;
        if constexpr (std::is_same_v<T, float>) {
            Settings::SetFloat(_key, value);
        } else {
            Settings::SetInt(_key, static_cast<int>(value));
        }
    }

    void Load() {
        if constexpr (std::is_same_v<T, float>) {
            _value = Settings::GetFloat(_key, _fallback);
        } else {
            // Saved enumerations are bare numbers, so reordering the enumerators changes what
            // existing saves mean. For a flag, any non-zero number reads as true.
            _value = static_cast<T>(Settings::GetInt(_key, static_cast<int>(_fallback)));
        }
    }

private:
    std::string _key;
    T _fallback;
    T _value;
};

template <class... T>
void LoadAll(Stored<T>&... values) {
    (values.Load(), ...);
}
