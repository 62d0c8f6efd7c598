#include "platform/local/json_document.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {

/// Finds where a document stops being readable, which the library tells only for some of its errors.
class Locator final : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string& lastToken, const nlohmann::json::exception&) override {
        byte = position;
        token = lastToken;
        return false;
    }

    /// The 1-based position of the last byte read before the error; 0 when none was found.
    std::size_t byte = 0;
    /// What was read last, such as the number that is out of range.
    std::string token;
};

/// Where the parser stopped, as an editor counts: `byte` is the 1-based position of the last byte it read.
std::string Position(const std::string& document, std::size_t byte) {
    const std::string_view read = std::string_view(document).substr(0, byte == 0 ? 0 : byte - 1);
    const std::size_t lineEnd = read.rfind('\n');
    const std::string_view line = read.substr(lineEnd == std::string_view::npos ? 0 : lineEnd + 1);
    // A character is a byte that does not continue the one before.
    const auto characters = std::ranges::count_if(line, [](char c) { return (c & 0xC0) != 0x80; });
    return fmt::format("line {}, column {}", std::ranges::count(read, '\n') + 1, characters + 1);
}

/// The parser's own account, without its codes and its echo of the input, which may hold anything.
std::string ParserWords(const std::string& what) {
    const std::size_t account = what.find(" - ");
    std::string words = what.substr(account == std::string::npos ? 0 : account + 3);
    if (const std::size_t echo = words.find("; last read: '"); echo != std::string::npos) {
        const std::size_t after = words.find("'; expected", echo);
        words.erase(echo, after == std::string::npos ? std::string::npos : after + 1 - echo);
    }
    return words;
}

std::string Described(const std::string& document, const nlohmann::json::exception& error) {
    Locator locator;
    nlohmann::json::sax_parse(document, &locator);
    const std::string what = error.what();
    const std::string at = Position(document, locator.byte);
    if (document.find_first_not_of(" \t\r\n") == std::string::npos) return "is empty";
    if (dynamic_cast<const nlohmann::json::out_of_range*>(&error) && locator.byte >= locator.token.size()) {
        return "holds a number beyond the range of a double at " +
               Position(document, locator.byte - locator.token.size() + 1);
    }
    if (locator.byte == 0) return "cannot be read: " + ParserWords(what);
    if (what.find("ill-formed UTF-8") != std::string::npos) return "is not UTF-8 text: a bad byte at " + at;
    if (what.find("surrogate") != std::string::npos) return "holds half a UTF-16 surrogate pair at " + at;
    if (locator.byte > document.size()) return "is cut off at " + at;
    return "is not JSON: " + ParserWords(what) + " at " + at;
}

}  // namespace

nlohmann::json JsonDocument::Read(const std::string& document) {
    try {
        return nlohmann::json::parse(document);
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(Described(document, error));
    }
}
