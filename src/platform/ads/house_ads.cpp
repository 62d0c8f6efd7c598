/*
 * Answers ad requests from timers, with ads that ship with the game, and reports through the
 * events of AdSdk. Each unit has a slot whose single pending routine is first the awaited answer
 * and then the expiry or, for a banner, the next refresh. Full-screen ads go from Load through
 * Take to Present and share one flag, so that two are not open at once. Banners keep coming back
 * to OnBannerAnswer until they are destroyed. Requests are refused until the start has been
 * answered.
 */
#include "platform/ads/house_ads.h"

#include <fmt/core.h>

#include "platform/local/later.h"

namespace {

constexpr float kStartSeconds = 0.25f;
constexpr float kLoadSeconds = 0.2f;
constexpr float kBannerRefreshSeconds = 45;
/// In the units of ad sizes, not game pixels.
constexpr float kBannerHeight = 50;
constexpr float kCutShortSeconds = 2;

/// House ads earn nothing: their line items carry a nominal price in dollars for a thousand impressions.
ImpressionData ImpressionOf(AdFormat format) {
    struct LineItem {
        const char* name;
        const char* price;
    };
    // The rows follow the order of AdFormat, whose value is the index, so a new format needs a row
    // here. Rewarded is 1 and gives the group "house_fiddlebox-any-rewarded-all-4_0-House" with
    // the id "house-rewarded".
    static constexpr LineItem kLineItems[] = {{"interstitial", "2_0"}, {"rewarded", "4_0"}, {"banner", "0_1"}};
    const LineItem& item = kLineItems[static_cast<int>(format)];
    return {.precision = "publisher_defined",
            .networkName = "House",
            .adGroupName = fmt::format("house_fiddlebox-any-{}-all-{}-House", item.name, item.price),
            .adGroupId = fmt::format("house-{}", item.name)};
}

}  // namespace

std::unique_ptr<AdSdk> AdSdk::MakeLocal() {
    return std::make_unique<HouseAds>();
}

void HouseAds::Start(const Config& config) {
    Later(
        *this,
        [this, unit = config.adUnitId] {
            // Set before the event, so that its handlers already find the source initialized.
            _initialized = true;
            SdkInitialized.Raise(unit);
        },
        kStartSeconds);
}

// Asked when an answer falls due, not when the request is made. A request 0.1 s after Start is
// answered at 0.3 s, past the 0.25 s of the start, and can be filled; one made together with Start
// is answered at 0.2 s and refused.
std::string HouseAds::Refusal() const {
    if (!_initialized) return "The ad source has not been started";
    return _behaviour == Behaviour::None ? "No ads found" : "";
}

void HouseAds::Describe(AdFormat format, TextRef unit) {
    AdapterResponseTime.Raise(unit, kLoadSeconds);
    ImpressionTracked.Raise(unit, ImpressionOf(format));
}

void HouseAds::RequestInterstitial(TextRef unit, const Targeting&) {
    Load(AdFormat::Interstitial, unit, _interstitials[unit]);
}

void HouseAds::RequestRewarded(TextRef unit, const Targeting&) {
    Load(AdFormat::Rewarded, unit, _rewarded[unit]);
}

// The routines keep a reference to the slot. That holds because a std::map leaves its elements in
// place when others are added, and full-screen slots are not erased. The unit's name is copied,
// since the caller's string may be gone by then.
void HouseAds::Load(AdFormat format, TextRef unit, FullScreenSlot& slot) {
    const bool rewarded = format == AdFormat::Rewarded;
    const auto expire = [this, rewarded, unit, &slot] {
        slot.loaded = false;
        (rewarded ? RewardedExpired : InterstitialExpired).Raise(unit);
    };
    const auto answer = [this, format, rewarded, unit, &slot, expire] {
        const std::string refusal = Refusal();
        slot.loaded = refusal.empty();
        if (!slot.loaded) return (rewarded ? RewardedFailed : InterstitialFailed).Raise(unit, refusal);
        // Scheduled before the event, so that a handler that shows the ad at once lets Take stop
        // the expiry.
        slot.pending = Later(*this, expire, kExpirySeconds);
        (rewarded ? RewardedLoaded : InterstitialLoaded).Raise(unit);
        Describe(format, unit);
    };
    // A new request replaces the slot's timer, so two quick requests get one answer. An ad that
    // was already loaded stays available until that answer comes.
    slot.pending.Stop();
    slot.pending = Later(*this, answer, kLoadSeconds);
}

bool HouseAds::HasRewarded(TextRef unit) const {
    const auto found = _rewarded.find(unit);
    // Looks the unit up without adding a slot for it.
    return found != _rewarded.end() && found->second.loaded;
}

std::vector<Reward> HouseAds::AvailableRewards(TextRef unit) const {
    if (!HasRewarded(unit)) return {};
    return {_rewarded.at(unit).reward};
}

void HouseAds::SelectReward(TextRef unit, const ::Reward& reward) {
    // The choice may come before the first request and outlasts later loads, as loading leaves the
    // reward alone. An empty label or an amount below 1 keeps the earlier choice.
    if (reward.IsValid()) _rewarded[unit].reward = reward;
}

void HouseAds::Take(FullScreenSlot& slot) {
    // The ad is spent before either check, so a show refused because another ad is open also needs
    // a new request.
    const bool loaded = std::exchange(slot.loaded, false);
    slot.pending.Stop();
    if (!loaded) throw std::runtime_error("No ad is loaded");
    if (_showing) throw std::runtime_error("Another ad is showing");
}

void HouseAds::ShowInterstitial(TextRef unit) {
    Take(_interstitials[unit]);
    Present(unit, {}, InterstitialShown, InterstitialClicked, InterstitialDismissed);
}

void HouseAds::ShowRewarded(TextRef unit) {
    FullScreenSlot& slot = _rewarded[unit];
    Take(slot);
    if (_behaviour == Behaviour::Error) {
        // Nothing was opened, so the showing flag stays down. The close still follows the failure,
        // for listeners that wait for it to go on.
        Later(*this, [this, unit] {
            RewardedFailedToPlay.Raise(unit, "The ad could not be played");
            RewardedClosed.Raise(unit);
        });
        return;
    }
    FullScreenAd::Programme programme;
    // The reward is copied now: a choice made while the ad runs does not change what this one
    // pays.
    programme.onReward = [this, unit, reward = slot.reward] {
        RewardedReceivedReward.Raise(unit, reward.Label, static_cast<float>(reward.Amount));
    };
    if (_behaviour == Behaviour::Close) programme.cutShortSeconds = kCutShortSeconds;
    Present(unit, std::move(programme), RewardedShown, RewardedClicked, RewardedClosed);
}

void HouseAds::Present(TextRef unit, FullScreenAd::Programme programme, Event<TextRef>& shown, Event<TextRef>& clicked,
                       Event<TextRef>& closed) {
    // One count serves interstitials and rewarded ads, so successive full-screen ads get
    // successive numbers.
    programme.creative = _fullScreenCount++;
    programme.onClick = [&clicked, unit] { clicked.Raise(unit); };
    programme.onClosed = [this, &closed, unit] {
        // Cleared before the event, so that a handler may show the next ad straight away.
        _showing = false;
        closed.Raise(unit);
    };
    FullScreenAd::Open(std::move(programme));
    _showing = true;
    Later(*this, [&shown, unit] { shown.Raise(unit); });
}

void HouseAds::RequestBanner(TextRef unit, AdPosition position, MaxAdSize, const Targeting&) {
    BannerSlot& slot = _banners[unit];
    // An existing view stays where it is until the answer replaces it; only the new view takes
    // this position.
    slot.position = position;
    slot.visible = true;
    LoadBanner(unit, kLoadSeconds);
}

void HouseAds::RefreshBanner(TextRef unit, const Targeting&) {
    if (_banners.contains(unit)) LoadBanner(unit, kLoadSeconds);
}

void HouseAds::LoadBanner(TextRef unit, float afterSeconds) {
    BannerSlot& slot = _banners.at(unit);
    slot.pending.Stop();
    slot.pending = Later(
        *this, [this, unit] { OnBannerAnswer(unit); }, afterSeconds);
}

void HouseAds::OnBannerAnswer(TextRef unit) {
    BannerSlot& slot = _banners.at(unit);
    const auto scheduleRefresh = [&] {
        slot.pending = Later(
            *this, [this, unit] { OnBannerAnswer(unit); }, kBannerRefreshSeconds);
    };
    // Nobody sees a hidden banner, so it is not replaced.
    if (slot.view && !slot.visible) return scheduleRefresh();
    // The old view goes before the refusal is known, so a failed refresh leaves the place empty
    // until a later one succeeds.
    if (slot.view) slot.view->SetActive(false).Destroy();
    if (const std::string refusal = Refusal(); !refusal.empty()) {
        // As a mediation service does, the banner keeps its cycle: a failed one is tried again at the next refresh.
        scheduleRefresh();
        return AdFailed.Raise(unit, refusal);
    }
    slot.view = OpenHouseBanner(_bannerCount++, slot.position, [this, unit] { AdClicked.Raise(unit); });
    // A banner hidden while its first load was awaited is still created, but stays out of sight.
    slot.view->SetActive(slot.visible);
    // Scheduled before the events, so that a handler that destroys the banner also stops this
    // timer.
    scheduleRefresh();
    AdLoaded.Raise(unit, kBannerHeight);
    Describe(AdFormat::Banner, unit);
}

void HouseAds::ShowBanner(TextRef unit, bool visible) {
    const auto found = _banners.find(unit);
    if (found == _banners.end()) return;
    found->second.visible = visible;
    if (found->second.view) found->second.view->SetActive(visible);
}

void HouseAds::DestroyBanner(TextRef unit) {
    // The slot leaves the map but lives on in the node to the end of this method. Its timer must
    // be stopped: OnBannerAnswer would look for a unit that is gone, and at() would throw.
    auto node = _banners.extract(unit);
    if (!node) return;
    node.mapped().pending.Stop();
    if (node.mapped().view) node.mapped().view->Destroy();
}
