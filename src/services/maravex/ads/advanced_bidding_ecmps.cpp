/*
 * Holds a set of prices for each ad format and fills it from Firestore. FetchECPMs requests one
 * document per format, and each answer goes through its own handler to SetValuesFor, which
 * overwrites that format's prices.
 */
#include "services/maravex/ads/advanced_bidding_ecmps.h"

#include "services/maravex/idle/idle_managers.h"
#include "services/maravex/maravex_logger.h"
#include "services/maravex/utilities/strings.h"
#include "services/maravex/utilities/utilities.h"

namespace Services = Quillbrook::Maravex;

AdvancedBiddingECMPs::Values& AdvancedBiddingECMPs::ValuesOf(AdFormat format) {
    struct Table {
        std::map<AdFormat, Values> byFormat;
    };
    // The first use of a format creates its entry, and a map's references stay valid when other
    // entries are added.
    return PerRun<Table>().byFormat[format];
}

void AdvancedBiddingECMPs::FetchECPMs(const std::string& countryCode, const std::string& intAdUId,
                                      const std::string& rvAdUId, const std::string& bannerAdUId) {
    constexpr auto Fetch = &Services::FirestoreManager::GetDocumentFromFireStore;
    Fetch(countryCode, intAdUId, "InterstitialECPMs", &OnInterstitialResulted, true);
    Fetch(countryCode, rvAdUId, "RewardedECPMs", &OnRewardedResulted, true);
    Fetch(countryCode, bannerAdUId, "BannerECPMs", &OnBannerResulted, true);
}

void AdvancedBiddingECMPs::SetValuesFor(Values& targetData, const AnalyticParameters* resultDict) {
    // A failed fetch leaves the earlier prices in place, as does a field that the document lacks.
    if (!resultDict) return MaravexLogger::LogError("ECPM Fetching is failed!");
    for (const auto& [name, field] : Services::Scripts::Utilities::ReflectionUtilities::GetFields(targetData)) {
        // A price of 4.2 for a thousand impressions is stored as 0.0042.
        if (const AnalyticValue* value = resultDict->Find(name)) {
            *field = Services::Strings::Parse<float>(ToText(*value)).value_or(0) * 0.001f;
        } else {
            MaravexLogger::LogErrorFormat("Field named \"{}\" could not be found in Firestore!", name);
        }
    }
}
