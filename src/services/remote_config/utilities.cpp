/*
 * Turns the text of remote values into lists, with quoted strings cut at the quote-comma-quote
 * between them and other types cut at bare commas and parsed part by part.
 */
#include "services/remote_config/utilities.h"

#include "engine/base/log.h"
#include "services/maravex/utilities/strings.h"

namespace ABTRConfig {
namespace {

namespace Strings = Quillbrook::Maravex::Strings;

std::optional<bool> ParseBool(std::string_view text) {
    // Blanks and case do not matter, so " TRUE" is true; "1" and "yes" are no answer.
    const std::string word = Strings::ToLower(std::string(Strings::Trim(text)));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

template <class T>
std::vector<T> ParseList(const std::string& text, const char* caller, std::optional<T> (*parse)(std::string_view)) {
    std::vector<T> values;
    for (const std::string& part : Strings::Split(text, ",")) {
        const std::optional<T> value = parse(part);
        if (!value) Log::Error("[{}] Comma Separated Values are not in a valid format!", caller);
        // A bad part still takes its place, so later values keep their positions: "1,x,3" gives 1,
        // 0, 3. Empty text is one bad part and gives a single 0 or false.
        values.push_back(value.value_or(T{}));
    }
    return values;
}

}  // namespace

std::vector<std::string> Utilities::CSVToStringArray(const std::string& text) {
    // The outer quotes go first: "a","b" becomes a","b, which the separator cuts into a and b.
    return Strings::Split(Strings::Trim(text, "\""), STRINGSEPERATOR);
}

std::vector<int> Utilities::CSVToIntegerArray(const std::string& text) {
    return ParseList(text, __func__, &Strings::Parse<int>);
}

std::vector<float> Utilities::CSVToFloatArray(const std::string& text) {
    return ParseList(text, __func__, &Strings::Parse<float>);
}

std::vector<bool> Utilities::CSVToBoolArray(const std::string& text) {
    return ParseList(text, __func__, &ParseBool);
}

std::vector<std::int64_t> Utilities::CSVToLongArray(const std::string& text) {
    return ParseList(text, __func__, &Strings::Parse<std::int64_t>);
}

}  // namespace ABTRConfig
