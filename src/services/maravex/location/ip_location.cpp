/*
 * Finds the player's country from two sources that run side by side: web services asked one at a
 * time, and the ad impressions. Whichever names a country first ends in `Obtain`, which stores it
 * and raises `LocationObtained`. An impression that comes after a service's answer is only
 * compared with it. The hosts are read from per-run state while the services are being asked, so
 * `SetHosts` has to come before `FetchCountry`.
 */
#include "services/maravex/location/ip_location.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/net/web.h"
#include "platform/ads/ad_sdk.h"
#include "platform/local/json_document.h"
#include "services/maravex/analytics/mx_analytics_utility.h"
#include "services/maravex/utilities/strings.h"

namespace Quillbrook::Maravex::IPLocation {
namespace {

using StatusType = IPLocation::IPLocationData::StatusType;

struct Service {
    const char* path;
    const char* countryKey;
};

// Matched by index with `State::hosts`: moving an entry here pairs a host with another service's
// path and key.
constexpr Service kPossibleServices[] = {
    {"/v2/free/self/countryCode", ""}, {"/json/", "countryCode"}, {"/json/", "country_code"},
    {"/json/", "country_code"},        {"/json", "country"},      {"/json/", "country_code"},
    {"/json/", "country_code"}};
constexpr std::size_t kMaxAnswerBytes = 64 << 10;

struct State : Tracked {
    IPLocation::IPLocationData data;
    std::vector<std::string> hosts;
    Web::RequestId running = Web::RequestId::None;
    Subscription impressions;
};

/// In capitals, so that two answers compare whatever their case; empty unless the text is two letters.
std::string CountryCode(std::string_view text) {
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    text = Strings::Trim(text);
    // "us" gives "US", while "USA" and "u1" give an empty text, which the callers take as no
    // country.
    return text.size() == 2 && std::ranges::all_of(text, isLetter) ? Strings::ToUpper(std::string(text)) : "";
}

std::string CountryIn(const std::string& body, const std::string& key) {
    if (key.empty()) return CountryCode(body);
    try {
        const nlohmann::json json = JsonDocument::Read(body);
        const auto found = json.find(key);
        // `find` gives `end()` for JSON that is no object. The string test has to come before
        // `get`, whose type error is not a `std::runtime_error` and would pass the handler below.
        return found != json.end() && found->is_string() ? CountryCode(found->get<std::string>()) : "";
    } catch (const std::runtime_error&) {
        // An answer that is no JSON names no country, and the next service is asked.
        return "";
    }
}

void Obtain(const std::string& country) {
    State& state = PerRun<State>();
    // An impression can bring the country while a service is still being asked, and that service's
    // answer must not raise the event again.
    Web::Cancel(state.running);
    state.data = {StatusType::Obtained, country};
    IPLocation::LocationObtained.Raise(state.data);
}

// With the hosts {"", "b"}, index 0 is skipped and index 1 is asked with `/json/` and
// `countryCode`. If that fails, index 2 is past the shorter list and the status becomes `Failed`.
// No event tells of it, and a later impression can still turn it into `Obtained`.
void AskFrom(const Tracked& owner, std::size_t index) {
    State& state = PerRun<State>();
    for (; index < std::min(state.hosts.size(), std::size(kPossibleServices)); ++index) {
        const std::string& host = state.hosts[index];
        if (host.empty()) continue;
        const Service& service = kPossibleServices[index];
        const std::string address = (Web::IsWebAddress(host) ? host : "https://" + host) + service.path;
        return IPLocation::AskCountry(owner, address, service.countryKey, &Obtain,
                                      [&owner, index] { AskFrom(owner, index + 1); });
    }
    state.data = {StatusType::Failed, "-"};
}

/// An impression without a country tells nothing, so the first one that has a country counts.
void OnImpression(const std::string&, const ImpressionData& impression) {
    const std::string country = CountryCode(impression.country);
    if (country.empty()) return;
    // Ends the watch at the first country, so one subscription sends `CountryDiff` at most once.
    AdSdk::Get().ImpressionTracked.Unsubscribe(PerRun<State>().impressions);
    const IPLocation::IPLocationData& data = IPLocation::Data();
    if (data.Status != StatusType::Obtained) {
        Obtain(country);
    } else if (country != data.Country) {
        MX_AnalyticsUtility::SendEventWithParameters(
            "CountryDiff", {{"ServicesCountry", data.Country}, {"MoPubCountry", country}}, false, false);
    }
}

}  // namespace

const IPLocation::IPLocationData& IPLocation::Data() {
    return PerRun<State>().data;
}

void IPLocation::SetHosts(std::vector<std::string> hosts) {
    PerRun<State>().hosts = std::move(hosts);
}

void IPLocation::FetchCountry(const Tracked& owner) {
    State& state = PerRun<State>();
    state.impressions = AdSdk::Get().ImpressionTracked.Subscribe(state, &OnImpression);
    AskFrom(owner, 0);
}

void IPLocation::AskCountry(const Tracked& owner, const std::string& service, const std::string& countryFieldName,
                            std::function<void(const std::string&)> onSuccess, Action onFailure) {
    PerRun<State>().running = Web::Get(owner, {service, kMaxAnswerBytes}, [=](const Web::Response& response) {
        if (!response.IsOk()) Log::Error("{}", response.error);
        const std::string country = response.IsOk() ? CountryIn(response.body, countryFieldName) : "";
        country.empty() ? onFailure() : onSuccess(country);
    });
}

// A failed fetch leaves the action waiting, since an impression may still name the country.
void IPLocation::DoAfterCountyObtained(const Tracked& owner, Action action) {
    if (Data().Status == StatusType::Obtained) return action();
    LocationObtained.SubscribeOnce(owner, [action](const IPLocationData&) { action(); });
}

}  // namespace Quillbrook::Maravex::IPLocation
