/*
 * Offers text helpers and a number reader that accepts a text only when all of it, apart from
 * outer blanks and one plus sign, is the number.
 */
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace Quillbrook::Maravex::Strings {

inline constexpr std::string_view kBlanks = " \t\r\n";

/// Keeps empty parts.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
// The result points into `text`, whose characters must outlive it.
std::string_view Trim(std::string_view text, std::string_view characters = kBlanks);
std::string ToLower(std::string text);
std::string ToUpper(std::string text);
std::string Replace(std::string text, char from, char to);

/// The whole text, blanks aside, as a number; the same in every locale.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but no plus, so "+5" loses its sign here, while "+-5" keeps it
    // and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // "12a" gives 12 without an error but stops at the "a", so the end is checked too.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace Quillbrook::Maravex::Strings
