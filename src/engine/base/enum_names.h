#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// An `enum class` has names for its values from 0 up to this limit; specialise it for a wider one.
template <class E>
inline constexpr int kEnumLimit = 48;

namespace Detail {

/// The compiler spells the value out in the function's signature: "... [with auto Value = Fruit::Pear]".
template <auto Value>
constexpr const char* SignatureWith() {
    return __PRETTY_FUNCTION__;
}

/// The enumerator's name in such a signature; empty when the value has none.
std::string_view EnumeratorIn(std::string_view signature);

template <class E, int... Values>
constexpr std::array<const char*, sizeof...(Values)> Signatures(std::integer_sequence<int, Values...>) {
    return {SignatureWith<static_cast<E>(Values)>()...};
}

template <class E>
inline constexpr auto kSignatures = Signatures<E>(std::make_integer_sequence<int, kEnumLimit<E>>());

}  // namespace Detail

/// The name of `value` as declared, or its number when it has none.
template <class E>
std::string EnumName(E value) {
    const int number = static_cast<int>(value);
    const bool inRange = number >= 0 && number < kEnumLimit<E>;
    const std::string_view name = inRange ? Detail::EnumeratorIn(Detail::kSignatures<E>[number]) : "";
    return name.empty() ? std::to_string(number) : std::string(name);
}

/// All declared values, ascending.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (int number = 0; number < kEnumLimit<E>; ++number) {
        if (!Detail::EnumeratorIn(Detail::kSignatures<E>[number]).empty()) values.push_back(static_cast<E>(number));
    }
    return values;
}

/// The value with exactly this name.
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (int number = 0; number < kEnumLimit<E> && !name.empty(); ++number) {
        if (Detail::EnumeratorIn(Detail::kSignatures<E>[number]) == name) return static_cast<E>(number);
    }
    return std::nullopt;
}
