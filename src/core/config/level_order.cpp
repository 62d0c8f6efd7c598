/*
 * Fills the three parallel lists of GameConfig from a quoted text of level tokens. LevelOrderParse
 * writes the built-in tags in that same format, so local and remote orders go through one parser.
 * CSVToStringArray cuts the text into tokens, and Take then eats each token from the left: front
 * number, level tag, end number.
 */
#include <fmt/format.h>

#include <charconv>

#include "core/config/game_config.h"
#include "engine/base/log.h"

namespace {

constexpr std::string_view kSeparator = "\",\"";
constexpr std::string_view kDigits = "0123456789";

// clang-format off
constexpr std::array kLocalLevelOrder = {
    "Pg", "Ia", "Na", "Ga", "Oa", "Ka", "Df", "Jb", "Ea", "Nb", "Pc", "Md", "Ba", "Lb", "Hb", "Qa",
    "Pa", "Ib", "Na", "Gb", "Ob", "Kc", "Da", "Ja", "Ea", "Nb", "Pb", "Mc", "Ba", "La", "Ha", "Qb",
    "Pd", "Ic", "Na", "Gc", "Oc", "Ka", "Db", "Jc", "Ea", "Nb", "Pe", "Ma", "Ba", "Lc", "Hc", "Qc",
    "Pf", "Ia", "Na", "Gd", "Od", "Kc", "Dc", "Jd", "Ea", "Nb", "Ph", "Mb", "Ba", "Lb", "Hd", "Qd",
    "Pi", "Ib", "Na", "Ga", "Oa", "Ka", "Dd", "Je", "Ea", "Nb", "Pj", "Md", "Ba", "La", "Hb", "Qe"};
// clang-format on

/// Cuts off and returns the first `count` characters, or all of them.
std::string_view Take(std::string_view& text, std::size_t count) {
    // substr cuts an oversized count down to the length, so npos from a failed search means "take
    // the rest". Removing taken.size() and not count keeps remove_prefix within the text.
    const std::string_view taken = text.substr(0, count);
    text.remove_prefix(taken.size());
    return taken;
}

int TakeMicroGameNumber(std::string_view& token) {
    // For "2Ia" this takes "2" and leaves "Ia". For "Ia" the search returns 0, nothing is taken,
    // and the result is kNoMicroGame.
    const std::string_view digits = Take(token, token.find_first_not_of(kDigits));
    int number = GameConfig::kNoMicroGame;
    // Leaves the number alone when there are no digits or they do not fit.
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

}  // namespace

void GameConfig::PinLevel(LevelIDs level) {
    SetLevelOrder({level});
    SetFrontMicroGameOrder({kNoMicroGame});
    SetEndMicroGameOrder({kNoMicroGame});
    // From here on LevelOrderParser returns early. LevelOrderParse does nothing either, since the
    // order is no longer empty.
    Get().isLevelPinned = true;
}

void GameConfig::LevelOrderParse() {
    if (!Get().levelOrder.empty()) return;
    // The built-in tags carry no digits, so both reward-game orders come out filled with
    // kNoMicroGame.
    LevelOrderParser(fmt::format("\"{}\"", fmt::join(kLocalLevelOrder, kSeparator)));
}

void GameConfig::LevelOrderParser(const std::string& levelOrderCSV) {
    if (levelOrderCSV.empty() || Get().isLevelPinned) return;
    // Collected in local lists first, so that the return on a bad token leaves the stored order
    // untouched.
    std::vector<LevelIDs> levels;
    std::vector<int> fronts;
    std::vector<int> ends;
    for (std::string_view token : CSVToStringArray(levelOrderCSV)) {
        // The order of these steps matters, as each shortens the token: "2Ia" gives front 2, level
        // Ia and end -1, while "Na1" gives front -1, level Na and end 1.
        fronts.push_back(TakeMicroGameNumber(token));
        const std::optional<LevelIDs> level = ParseEnum<LevelIDs>(Take(token, token.find_first_of(kDigits)));
        if (!level) {
            Log::Error("Remote LevelIDs are mismatched! Please Try Updating The Application");
            return;
        }
        levels.push_back(*level);
        ends.push_back(TakeMicroGameNumber(token));
    }
    SetLevelOrder(std::move(levels));
    SetFrontMicroGameOrder(std::move(fronts));
    SetEndMicroGameOrder(std::move(ends));
}

std::vector<std::string> GameConfig::CSVToStringArray(const std::string& commaSeparatedValues) {
    std::string_view text = commaSeparatedValues;
    while (text.starts_with('"')) text.remove_prefix(1);
    while (text.ends_with('"')) text.remove_suffix(1);
    std::vector<std::string> tokens;
    do {
        // When no separator is left, this takes the rest of the text. The Take in the loop
        // condition then finds nothing to remove and ends the loop.
        tokens.emplace_back(Take(text, text.find(kSeparator)));
    } while (!Take(text, kSeparator.size()).empty());
    return tokens;
}
