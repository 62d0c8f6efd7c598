/*
 * Orders two dotted versions by their first differing part, read as an int, and by the number of
 * parts when the shared ones are equal.
 */
#include "services/maravex/utilities/utilities.h"

#include "services/maravex/maravex_logger.h"
#include "services/maravex/utilities/strings.h"

namespace Quillbrook::Maravex::Scripts::Utilities {

std::optional<bool> StringUtilities::IsVersionGreaterThanOrEqual(const std::string& thisVersion,
                                                                 const std::string& fromVersion) {
    const std::vector<std::string> these = Strings::Split(thisVersion, ".");
    const std::vector<std::string> those = Strings::Split(fromVersion, ".");
    for (std::size_t i = 0; i < std::min(these.size(), those.size()); ++i) {
        const std::optional<int> mine = Strings::Parse<int>(these[i]);
        const std::optional<int> theirs = Strings::Parse<int>(those[i]);
        if (!mine || !theirs) {
            // When both parts are bad, `thisVersion` is the one named.
            MaravexLogger::LogErrorFormat("\"{}\" is not a version", mine ? fromVersion : thisVersion);
            return std::nullopt;
        }
        // Numbers, not text, decide: "1.10" is above "1.9" because 10 > 9.
        if (*mine != *theirs) return *mine > *theirs;
    }
    // "1.2" against "1.2.0" gets here with 2 parts against 3 and gives false, so a trailing zero
    // counts.
    return these.size() >= those.size();
}

std::optional<bool> StringUtilities::IsVersionLessThanOrEqual(const std::string& thisVersion,
                                                              const std::string& fromVersion) {
    // a <= b is the same as b >= a, and a missing answer passes through unchanged.
    return IsVersionGreaterThanOrEqual(fromVersion, thisVersion);
}

}  // namespace Quillbrook::Maravex::Scripts::Utilities
