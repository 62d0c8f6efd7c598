#include "engine/storage/settings.h"
#include "platform/attribution/attribution_sdk.h"
#include "platform/local/device_id.h"
#include "platform/local/journal.h"
#include "platform/local/later.h"

namespace {

/// With no campaign to come from, every installation is organic.
class LocalAttribution final : public AttributionSdk {
public:
    void Start(Config config) override {
        _journal.Write("session");
        Later(
            *this,
            [this, onChanged = std::move(config.onAttributionChanged)] {
                _attribution = Attribution{"organic", "Organic", DeviceId::Installation()};
                if (Settings::GetString(kTrackerKey) == _attribution->trackerToken) return;
                Settings::SetString(kTrackerKey, _attribution->trackerToken);
                if (onChanged) onChanged(*_attribution);
            },
            kLookUpSeconds);
    }

    std::optional<Attribution> CurrentAttribution() const override { return _attribution; }

    void GetAdvertisingId(const Tracked& owner, std::function<void(const std::string&)> onAnswer) override {
        Later(owner, [onAnswer] { onAnswer(DeviceId::Advertising()); });
    }

    void Track(const TrackedEvent& event) override {
        AnalyticParameters fields{{"token", event.token}};
        if (event.revenue) {
            fields["revenue"] = *event.revenue;
            fields["currency"] = event.currency;
        }
        if (!event.transactionId.empty()) fields["transaction_id"] = event.transactionId;
        if (!event.callbackId.empty()) fields["callback_id"] = event.callbackId;
        _journal.Write("event", fields,
                       {{"callback", ToJson(event.callbackParameters)}, {"partner", ToJson(event.partnerParameters)}});
    }

private:
    static constexpr const char* kTrackerKey = "Attribution.Tracker";
    /// Long enough for the analytics, which start a frame later, to take the user properties.
    static constexpr float kLookUpSeconds = 0.5f;

    Journal _journal{"attribution"};
    std::optional<Attribution> _attribution;
};

}  // namespace

std::unique_ptr<AttributionSdk> AttributionSdk::MakeLocal() {
    return std::make_unique<LocalAttribution>();
}
