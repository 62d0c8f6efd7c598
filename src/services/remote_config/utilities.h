#pragma once

#include <string>
#include <vector>

#include "platform/analytics/parameters.h"

namespace ABTRConfig {

/// The lists that remote values hold as text.
class Utilities {
public:
    static constexpr std::string_view STRINGSEPERATOR = "\",\"";

    /// Reads `"a","b"`. A bare comma does not separate.
    static std::vector<std::string> CSVToStringArray(const std::string& text);
    /// These read `1,2`. A part that does not parse is logged as an error and stays 0 or false.
    static std::vector<int> CSVToIntegerArray(const std::string& text);
    static std::vector<float> CSVToFloatArray(const std::string& text);
    static std::vector<bool> CSVToBoolArray(const std::string& text);
    static std::vector<std::int64_t> CSVToLongArray(const std::string& text);

    /// Gives `[1, 2]`.
    template <class T>
    static std::string ElementsToString(const std::vector<T>& array) {
        std::string text = "[";
        for (std::size_t i = 0; i < array.size(); ++i) text += (i > 0 ? ", " : "") + ToText(T(array[i]));
        return text + "]";
    }
};

}  // namespace ABTRConfig
