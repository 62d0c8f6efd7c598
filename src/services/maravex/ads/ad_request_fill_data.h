#pragma once

#include <string>

#include "platform/ads/ad_types.h"
#include "platform/analytics/parameters.h"

namespace Quillbrook::Maravex {

/// What is known of one loaded ad. Amounts are dollars for one impression, and -1 when unknown.
class AdRequestFillData {
public:
    /// An amount beyond this is a fault in the data: it counts as unknown and sets `formatIssue`.
    static constexpr double kMaxRevenue = 100;

    /// Impression data has arrived and has not been booked yet.
    bool readyToUse = false;
    /// Seconds from the request to the load.
    float responseTime = -1;
    float networkResponseTime = -1;
    std::string lineItemKey = "na";
    std::string networkName = "na";
    std::string valueType = "na";
    /// 1 once the line item's name or an amount could not be used.
    int formatIssue = 0;

    void Fill(const ImpressionData& impression);

    const std::string& lineItemName() const { return _lineItemName; }
    /// Parses a name of the form `text_a-b-c-d-PRICE-NETWORK`, going by `valueType` and `networkName`.
    /// The price is for a thousand impressions, with "_" as its decimal point.
    void SetLineItemName(std::string name);
    double rawRevenue() const { return _rawRevenue; }
    void SetRawRevenue(double revenue);

    /// 0 publisher-defined, 1 exact, 2 estimated, 3 undisclosed.
    int precision() const;
    bool isExact() const { return precision() == 1; }
    bool isUndisclosed() const { return precision() == 3; }
    int undisclosed() const { return isUndisclosed(); }
    double estValue() const { return isExact() || isUndisclosed() ? _rawRevenue : _parsedEstValue; }
    /// The raw revenue in hundred-thousandths of a dollar.
    int revenue() const;

    /// Adds the ad to the format's lifetime estimate, and to its undisclosed count if it is one of those.
    void BookRevenue(AdFormat format) const;
    /// The parameters that describe the ad in analytics events.
    AnalyticParameters EventParameters() const;

    void LogAll() const {}
    /// Every field and property, one a line.
    static std::string GetFieldValues(const AdRequestFillData& obj);

private:
    bool ParseLineItemName();

    std::string _lineItemName = "na";
    double _rawRevenue = -1;
    float _parsedEstValue = -1;
};

}  // namespace Quillbrook::Maravex
