/*
 * Splits, trims, recases and edits text byte by byte, changing case for ASCII letters only and
 * without asking the locale.
 */
#include "services/maravex/utilities/strings.h"

#include <algorithm>

namespace Quillbrook::Maravex::Strings {

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    while (true) {
        const std::size_t end = text.find(separator);
        // At the last part `end` is npos and the rest is taken, so "a,,b" cut at "," gives "a", ""
        // and "b", and empty text gives one empty part. The separator must not be empty: it would
        // be found at 0 each time and the loop would not end.
        parts.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + separator.size());
    }
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    const std::size_t first = text.find_first_not_of(characters);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::string ToLower(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return text;
}

std::string ToUpper(std::string text) {
    for (char& letter : text) {
        if (letter >= 'a' && letter <= 'z') letter -= 'a' - 'A';
    }
    return text;
}

std::string Replace(std::string text, char from, char to) {
    std::ranges::replace(text, from, to);
    return text;
}

}  // namespace Quillbrook::Maravex::Strings
