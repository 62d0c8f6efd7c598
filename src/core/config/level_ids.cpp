/*
 * Converts between level tags and their two-letter names by arithmetic, without a table of names.
 * A value is 100 times the letter's place, counted from 1, plus the place of the second letter,
 * counted from 0.
 */
#include "core/config/level_ids.h"

namespace {

constexpr int kBlock = 100;
constexpr int kLevelsPerLetter = 26;
constexpr char kLastLetter = 'R';

bool IsDeclared(int number) {
    // The remainder test drops the gaps between blocks: 1625 is Pz, while 1626 leaves 26 and is no
    // level.
    return number >= static_cast<int>(LevelIDs::Aa) && number <= static_cast<int>(LevelIDs::Rz) &&
           number % kBlock < kLevelsPerLetter;
}

}  // namespace

template <>
std::string EnumName(LevelIDs value) {
    const int number = static_cast<int>(value);
    if (!IsDeclared(number)) return std::to_string(number);
    // For 1606, 'A' + 16 - 1 is 'P' and 'a' + 6 is 'g', which gives "Pg".
    return {static_cast<char>('A' + number / kBlock - 1), static_cast<char>('a' + number % kBlock)};
}

template <>
std::vector<LevelIDs> EnumValues<LevelIDs>() {
    std::vector<LevelIDs> values;
    for (int number = 0; number <= static_cast<int>(LevelIDs::Rz); ++number) {
        if (IsDeclared(number)) values.push_back(static_cast<LevelIDs>(number));
    }
    return values;
}

template <>
std::optional<LevelIDs> ParseEnum<LevelIDs>(std::string_view name) {
    if (name.size() != 2 || name[0] < 'A' || name[0] > kLastLetter || name[1] < 'a' || name[1] > 'z') {
        return std::nullopt;
    }
    // The reverse: "Pg" gives 16 * 100 + 6 = 1606.
    return static_cast<LevelIDs>((name[0] - 'A' + 1) * kBlock + name[1] - 'a');
}

std::string GameLetterOf(LevelIDs level) {
    return EnumName(level).substr(0, 1);
}
