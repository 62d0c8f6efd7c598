#pragma once

#include <optional>

#include "engine/events/event.h"
#include "platform/analytics/parameters.h"

namespace BIToMXOverFirestore {

/// Maps the estimated revenue to a conversion value, by the tier of the player's country.
class ConversionValuesManager {
public:
    struct ConversionValueMapping {
        /// Ascending revenue bounds in cents, one for each conversion value.
        std::vector<float> MappingValues;
    };

    static inline Event<> ConversionValueChanged;

    /// The tier, from 1 to 8, of a two-letter country code.
    static std::optional<int> CountryToTiers(const std::string& countryCode);
    static std::string Serialize(const std::vector<float>& values);
    /// Empty when any part is not a number.
    static std::vector<float> DeSerialize(const std::string& text);

    void Initialize() {}
    void UpdateUserTrackingStatus() {}

    std::uint8_t CurrentConversionValue() const { return _currentConversionValue; }
    /// The conversion value only ever rises.
    void OnUserLTVChanged(double userLTV);
    std::uint8_t FindConversionValueByRange(double ltvInDollars) const;
    void FetchConversionMapping(const std::string& countryCode);
    /// The document holds the serialized bounds of each tier under "Tier1" to "Tier8".
    void OnValuesReceived(const AnalyticParameters* document);

private:
    std::uint8_t _currentConversionValue = 0;
    ConversionValueMapping _mapping;
};

}  // namespace BIToMXOverFirestore
