/*
 * Parses lists of numbers, counts, reverses and spaces out letters, does arithmetic on letter
 * sequences and places objects. The functions keep no state between calls. Both public parsers
 * share one template, so they skip bad entries alike.
 */
#include "core/utilities/extensions.h"

#include <cctype>
#include <charconv>

#include "engine/scene/scene_object.h"

namespace Extensions {
namespace {

template <class Number>
std::vector<Number> ParseAll(const std::vector<std::string>& list) {
    std::vector<Number> numbers;
    for (const std::string& text : list) {
        if (text.empty()) continue;
        Number number{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole text must be used up, so "12a" is skipped, as is a number too large for the
        // type. The result can therefore be shorter than the list, and its indices need not match.
        if (error == std::errc() && end == text.data() + text.size()) {
            numbers.push_back(number);
        } else {
            Log::Warning("Skipped \"{}\", which is not a number", text);
        }
    }
    return numbers;
}

}  // namespace

std::vector<int> ParseStringListValuesToInts(const std::vector<std::string>& list) {
    return ParseAll<int>(list);
}

std::vector<float> ParseStringListValuesToFloats(const std::vector<std::string>& list) {
    return ParseAll<float>(list);
}

int CountOf(const std::string& str, char target) {
    return static_cast<int>(std::ranges::count(str, target));
}

std::string Reverse(std::string str) {
    std::ranges::reverse(str);
    return str;
}

std::string SeparateCamelCaseWise(const std::string& str) {
    std::string words;
    unsigned char previous = 0;
    for (const unsigned char letter : str) {
        // A space needs a lower-case letter just before, so a run of capitals stays together and
        // the text never starts with a space.
        if (std::isupper(letter) && std::islower(previous)) words += ' ';
        words += static_cast<char>(letter);
        previous = letter;
    }
    return words;
}

std::string UpperCaseAlphabeticAddition(std::string sourceString, int amount) {
    constexpr int kLetters = 26;
    // Each letter is a digit from 1 to 26; `carry` is what remains to be added to those on its left.
    std::string sum;
    std::int64_t carry = amount;
    while (!sourceString.empty() || carry > 0) {
        if (!sourceString.empty()) {
            carry += sourceString.back() - 'A' + 1;
            sourceString.pop_back();
        }
        // A borrow can use up the leftmost letter: "AA" - 1 leaves nothing for it and gives "Z".
        if (sourceString.empty() && carry <= 0) break;
        // There is no zero digit, hence the shift by 1. For "AZ" + 1 the carry is 27, which gives
        // digit 0, 'A', and carries 1; then 1 + 1 = 2 gives 'B'. Adding kLetters keeps the
        // remainder positive when counting back.
        const std::int64_t digit = ((carry - 1) % kLetters + kLetters) % kLetters;
        sum.insert(sum.begin(), static_cast<char>('A' + digit));
        carry = (carry - 1 - digit) / kLetters;
    }
    return carry < 0 ? std::string() : sum;
}

void ResetTransformExtension(SceneObject& transform) {
    transform.SetPosition({});
}

Vector3 XY_TO_XZ(Vector2 xyVector) {
    return {xyVector.x, 0, xyVector.y};
}

}  // namespace Extensions
