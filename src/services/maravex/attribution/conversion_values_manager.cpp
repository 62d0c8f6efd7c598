/*
 * Turns a player's estimated revenue into a conversion value by looking it up in a list of cent
 * bounds for the tier of the country. FetchConversionMapping first takes bounds from the settings
 * or the built-in table, so there is a mapping before the Firestore document arrives, then
 * OnValuesReceived replaces them and stores the bounds of every usable tier. OnUserLTVChanged uses
 * whichever mapping is in place and announces a value only when it rises.
 */
#include "services/maravex/attribution/conversion_values_manager.h"

#include <fmt/format.h>

#include "engine/storage/settings.h"
#include "services/maravex/analytics/firebase_user_properties.h"
#include "services/maravex/idle/idle_managers.h"
#include "services/maravex/location/ip_location.h"
#include "services/maravex/maravex_logger.h"
#include "services/maravex/utilities/strings.h"

namespace BIToMXOverFirestore {
namespace {

namespace Strings = Quillbrook::Maravex::Strings;

constexpr int kTierCount = 8;
// Applies to the built-in bounds only; stored or received lists may have another length.
constexpr int kConversionValueCount = 64;

/// Each code is followed by a blank.
constexpr std::string_view kCountriesOfTier[kTierCount] = {
    "US ",
    "JP ",
    "KR TW ",
    "GB AU CA DE CH NZ NO DK SE SG HK ",
    "FR AT BE NL FI IE IS LU IL IT ES AE QA KW SA CN MO ",
    "BR MX AR CL PT PL CZ SK SI EE LV LT HU HR GR CY MT RO BG RU TR ZA TH MY UY CR PA PR BH OM ",
    "IN ID PH VN PK BD LK NP EG MA DZ TN NG KE GH UA BY KZ UZ RS BA AL MK ME MD GE AM AZ CO PE EC BO PY VE GT "
    "HN SV NI DO JM JO LB IQ ",
    "GG JE IM GI AD MC SM LI FO GL AX AF BT BN KH LA MM MN MV TL KG TJ TM IR SY YE PS LY SD SS AO BJ BW BF BI "
    "CM CV CF TD KM CG CD CI DJ GQ ER ET GA GM GN GW LS LR MG MW ML MR MU YT MZ NA NE RE RW ST SN SC SL SO SZ "
    "TZ TG UG ZM ZW AG AI AW BS BB BZ BM VG KY CU CW DM GD GP GF GY HT MQ KN LC VC SR TT TC VI AS FJ PF GU "};

/// The built-in bounds rise evenly, by this many cents in each tier.
constexpr float kCentsPerValue[kTierCount] = {2, 1.5f, 1.25f, 1, 0.75f, 0.5f, 0.25f, 0.125f};

// `tier` counts from 1 and must be at most kTierCount. Tier 1 gives 0, 2, 4 up to 126 cents, tier
// 8 gives 0, 0.125, 0.25 up to 7.875.
std::vector<float> EmbeddedTierConversionMapping(int tier) {
    std::vector<float> bounds;
    for (int value = 0; value < kConversionValueCount; ++value) bounds.push_back(value * kCentsPerValue[tier - 1]);
    return bounds;
}

std::string OverrideKey(int tier) {
    return fmt::format("__OVERWRITTEN_TIER{}_CONVERSIONS__", tier);
}

}  // namespace

std::optional<int> ConversionValuesManager::CountryToTiers(const std::string& countryCode) {
    // The length check matters for an empty code: it would search for a lone blank and land in
    // tier 1. Codes must be in capitals, as in the table.
    for (int tier = 1; tier <= kTierCount && countryCode.size() == 2; ++tier) {
        if (kCountriesOfTier[tier - 1].find(countryCode + ' ') != std::string_view::npos) return tier;
    }
    return std::nullopt;
}

std::string ConversionValuesManager::Serialize(const std::vector<float>& values) {
    return fmt::format("{}", fmt::join(values, ";"));
}

std::vector<float> ConversionValuesManager::DeSerialize(const std::string& text) {
    std::vector<float> values;
    for (const std::string& part : Strings::Split(text, ";")) {
        const std::optional<float> value = Strings::Parse<float>(part);
        // One bad part discards the whole list, because dropping just that part would shift the
        // later bounds to other conversion values.
        if (!value) return {};
        values.push_back(*value);
    }
    return values;
}

// The result is the index of the last bound not above the revenue. With bounds 0, 2, 4, 6, revenue
// of 0.05 dollars is 5 cents; the first bound above is 6 at index 3, so the value is 2. Revenue
// beyond the last bound gives the last index, and an empty mapping gives -1, which the clamp
// raises to 0.
std::uint8_t ConversionValuesManager::FindConversionValueByRange(double ltvInDollars) const {
    const std::vector<float>& bounds = _mapping.MappingValues;
    const auto above =
        std::ranges::find_if(bounds, [cents = ltvInDollars * 100](float bound) { return bound > cents; });
    return static_cast<std::uint8_t>(std::clamp<std::ptrdiff_t>(above - bounds.begin() - 1, 0, UINT8_MAX));
}

void ConversionValuesManager::OnUserLTVChanged(double userLTV) {
    const std::uint8_t value = FindConversionValueByRange(userLTV);
    if (value <= _currentConversionValue) return;
    // Set before the event is raised, so that a subscriber reading CurrentConversionValue sees the
    // new value.
    _currentConversionValue = value;
    Settings::SetInt("__CURRENT_CONVERSION_VALUE_KEY__", value);
    ConversionValueChanged.Raise();
    FirebaseUserProperties::SetMX_ConversionValue(value);
}

void ConversionValuesManager::FetchConversionMapping(const std::string& countryCode) {
    if (const std::optional<int> tier = CountryToTiers(countryCode)) {
        // Bounds stored from an earlier document take precedence over the built-in ones. For a
        // country without a tier the mapping stays as it is.
        const std::vector<float> stored = DeSerialize(Settings::GetString(OverrideKey(*tier)));
        _mapping = {stored.empty() ? EmbeddedTierConversionMapping(*tier) : stored};
    }
    Quillbrook::Maravex::FirestoreManager::GetDocumentFromFireStore(
        "Conversions", "ConversionMapping", "ConversionMapping",
        [this](const AnalyticParameters* document) { OnValuesReceived(document); }, /*forceServer=*/false);
}

void ConversionValuesManager::OnValuesReceived(const AnalyticParameters* document) {
    const std::optional<int> ownTier = CountryToTiers(Quillbrook::Maravex::IPLocation::IPLocation::Data().Country);
    bool usable = false;
    // A null document skips the loop and ends in the error below.
    for (int tier = 1; document && tier <= kTierCount; ++tier) {
        const AnalyticValue* entry = document->Find(fmt::format("Tier{}", tier));
        const std::vector<float> bounds = DeSerialize(entry ? ToText(*entry) : "");
        // A tier that is missing or malformed keeps its former bounds and does not stop the
        // others.
        if (bounds.empty()) continue;
        usable = true;
        // Without a tier for the country the optional is empty and equals no number, so the
        // mapping is left alone while the bounds are still stored.
        if (tier == ownTier) _mapping = {bounds};
        Settings::SetString(OverrideKey(tier), Serialize(bounds));
    }
    if (!usable) MaravexLogger::LogError("ConversionMapping Fetching is failed!");
}

}  // namespace BIToMXOverFirestore
