#pragma once

#include <string>
#include <vector>

#include "engine/events/event.h"

namespace Quillbrook::Maravex::IPLocation {

/// Finds the player's country by asking geolocation services in turn, or else from the first ad impression.
class IPLocation {
public:
    struct IPLocationData {
        enum class StatusType { NotFetched, Obtained, Failed };

        StatusType Status = StatusType::NotFetched;
        /// Two letters, or "-".
        std::string Country = "-";
    };

    static inline Event<const IPLocationData&> LocationObtained;

    static const IPLocationData& Data();

    /// The hosts of the seven services in their order, each a name (for HTTPS) or an address with its scheme.
    /// A service without one is skipped.
    static void SetHosts(std::vector<std::string> hosts);
    /// The requests end with `owner`.
    static void FetchCountry(const Tracked& owner);
    /// With no `countryFieldName` the body itself is the code.
    static void AskCountry(const Tracked& owner, const std::string& service, const std::string& countryFieldName,
                           std::function<void(const std::string&)> onSuccess, Action onFailure);
    /// Runs `action` once, now if the country is already known.
    static void DoAfterCountyObtained(const Tracked& owner, Action action);
};

}  // namespace Quillbrook::Maravex::IPLocation
