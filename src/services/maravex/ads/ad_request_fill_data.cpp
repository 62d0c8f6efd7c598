/*
 * Turns the impression data of a loaded ad into a network name and an amount, and books that
 * amount in the user properties. Fill sets the value type and network before the line item name,
 * because parsing depends on both, and the raw revenue last, over what parsing may have written
 * there. The value type then picks the amount that counts: the raw revenue for exact and
 * undisclosed ads, the parsed price for the rest. Once the issue flag is raised, nothing here
 * lowers it.
 */
#include "services/maravex/ads/ad_request_fill_data.h"

#include <cmath>

#include "services/maravex/ads/advanced_bidding_ecmps.h"
#include "services/maravex/analytics/firebase_user_properties.h"
#include "services/maravex/maravex_logger.h"
#include "services/maravex/utilities/strings.h"

namespace Quillbrook::Maravex {
namespace {

// Positions count from 0 in the part that starts at the first "_": "x_a-b-c-d-1_25-Net" splits
// into "_a", "b", "c", "d", "1_25" and "Net".
constexpr std::size_t kPriceField = 4;
constexpr std::size_t kNetworkField = 5;

/// False for an infinity and for what is not a number, too.
bool IsPlausible(double amount) {
    return std::abs(amount) <= AdRequestFillData::kMaxRevenue;
}

}  // namespace

void AdRequestFillData::Fill(const ImpressionData& impression) {
    valueType = impression.precision;
    networkName = impression.networkName;
    SetLineItemName(impression.adGroupName);
    lineItemKey = impression.adGroupId;
    // A missing revenue becomes -1, which lies within the plausible range, so it counts as unknown
    // without raising the format issue.
    SetRawRevenue(impression.publisherRevenue.value_or(-1));
    readyToUse = true;
}

void AdRequestFillData::SetLineItemName(std::string name) {
    _lineItemName = std::move(name);
    // Dropped before parsing, so that a name without a usable price cannot keep the price of an
    // earlier one.
    _parsedEstValue = -1;
    if (ParseLineItemName()) return;
    // An exact ad gets here only when its network is empty and the name has no field for it, so
    // this fills a gap and overwrites nothing. The format issue is still recorded.
    if (isExact() && Strings::ToLower(_lineItemName).find("marketplace") != std::string::npos) networkName = "Mopub";
    MaravexLogger::LogError("AdRequestFillData", "Line item name format is wrong!!");
    formatIssue = 1;
}

// Returns false when a needed part is missing. A price that was already stored stays, even if the
// network field then turns out to be absent.
bool AdRequestFillData::ParseLineItemName() {
    if (isUndisclosed()) {
        _rawRevenue = 0;
        networkName = "Undisclosed";
        return true;
    }
    // Without a "_", find returns npos, for which substr would throw; limiting it to the size
    // gives an empty string instead.
    const std::size_t start = std::min(_lineItemName.find('_'), _lineItemName.size());
    const std::vector<std::string> fields = Strings::Split(_lineItemName.substr(start), "-");
    if (!isExact()) {
        if (fields.size() <= kPriceField) return false;
        // "1_25" is read as 1.25 for a thousand impressions and stored as 0.00125. The limit is
        // checked after the division, so 250000 is refused, being 250 for one impression.
        const std::optional<float> price = Strings::Parse<float>(Strings::Replace(fields[kPriceField], '_', '.'));
        if (!price || !IsPlausible(*price / 1000)) return false;
        _parsedEstValue = *price / 1000;
    }
    // A network that is already known wins over the one in the name, and even the initial "na"
    // counts as known.
    if (!networkName.empty()) return true;
    if (fields.size() <= kNetworkField) return false;
    networkName = fields[kNetworkField];
    return true;
}

void AdRequestFillData::SetRawRevenue(double revenue) {
    _rawRevenue = IsPlausible(revenue) ? revenue : -1;
    if (!IsPlausible(revenue)) formatIssue = 1;
}

// Any other type, the initial "na" included, gives 3 and is therefore treated as undisclosed.
int AdRequestFillData::precision() const {
    if (valueType == "publisher_defined") return 0;
    if (valueType == "exact") return 1;
    return valueType == "estimated" ? 2 : 3;
}

int AdRequestFillData::revenue() const {
    // 0.01234 dollars gives 1234. Rounding is needed because the float product can fall just short
    // of the whole number. An unknown revenue gives -100000.
    return static_cast<int>(std::nearbyint(static_cast<float>(_rawRevenue) * 100000.0f));
}

void AdRequestFillData::BookRevenue(AdFormat format) const {
    if (isUndisclosed()) {
        FirebaseUserProperties::IncreaseUndisclosed(format, 1);
        // The ad's own raw revenue is not used on this branch; the price comes from the table of
        // its format.
        const float price = AdvancedBiddingECMPs::ValuesOf(format).Facebook;
        if (IsPlausible(price)) FirebaseUserProperties::IncreaseEstimate(format, price);
    } else if (estValue() > 0) {
        // On this branch an amount of 0 or an unknown -1 books nothing.
        FirebaseUserProperties::IncreaseEstimate(format, estValue());
    }
}

AnalyticParameters AdRequestFillData::EventParameters() const {
    return {{"LineItemName", _lineItemName}, {"LineItemKey", lineItemKey}, {"NetworkName", networkName},
            {"ValueType", valueType},        {"EstValue", estValue()},     {"Undisclosed", undisclosed()},
            {"FormatIssue", formatIssue}};
}

std::string AdRequestFillData::GetFieldValues(const AdRequestFillData& obj) {
    const AnalyticParameters members{{"readyToUse", obj.readyToUse},
                                     {"responseTime", obj.responseTime},
                                     {"networkResponseTime", obj.networkResponseTime},
                                     {"lineItemKey", obj.lineItemKey},
                                     {"rawRevenue", obj._rawRevenue},
                                     {"_lineItemName", obj._lineItemName},
                                     {"_parsedEstValue", obj._parsedEstValue},
                                     {"networkName", obj.networkName},
                                     {"valueType", obj.valueType},
                                     {"formatIssue", obj.formatIssue},
                                     {"lineItemName", obj._lineItemName},
                                     {"precision", obj.precision()},
                                     {"isExact", obj.isExact()},
                                     {"isUndisclosed", obj.isUndisclosed()},
                                     {"undisclosed", obj.undisclosed()},
                                     {"estValue", obj.estValue()},
                                     {"revenue", obj.revenue()}};
    std::string text = "\n+AdRequestFillData :\n";
    for (const auto& [name, value] : members) text += fmt::format("|-{} : {} \n", name, ToText(value));
    return text;
}

}  // namespace Quillbrook::Maravex
