/*
 * Carries out three analytics services on the device by writing their calls to journals, one for
 * each service. Events become ordered fields, with their parameters as a JSON object beside them.
 * Two of the services hand their collection switch to the journal. The third keeps its switch in
 * the settings, where it decides only whether entries carry the advertising identifier.
 */
#include "engine/storage/settings.h"
#include "platform/analytics/analytics_sdks.h"
#include "platform/local/device_id.h"
#include "platform/local/journal.h"
#include "platform/local/later.h"

namespace {

AnalyticParameters EventFields(const std::string& name, std::optional<float> value) {
    AnalyticParameters fields{{"name", name}};
    // Tests whether there is a value, not what it is: 0 is written, while a missing value leaves
    // the field out altogether.
    if (value) fields["value"] = *value;
    return fields;
}

class LocalGameAnalytics final : public GameAnalyticsSdk {
public:
    void Initialize() override { _journal.Write("session"); }
    void SetEventSubmissionEnabled(bool enabled) override { _journal.SetCollecting(enabled); }
    void NewDesignEvent(const std::string& name, std::optional<float> value) override {
        _journal.Write("event", EventFields(name, value));
    }
    void SetCustomDimension(int slot, const std::string& value) override {
        _journal.Write("dimension", {{"slot", slot}, {"value", value}});
    }

private:
    Journal _journal{"game_analytics"};
};

class LocalAppAnalytics final : public AppAnalyticsSdk {
public:
    void CheckDependencies(std::function<void(DependencyStatus)> onChecked) override {
        // The callback is copied, because it runs after this call has returned.
        Later(*this, [onChecked] { onChecked(DependencyStatus::Available); });
    }
    void SetCollectionEnabled(bool enabled) override { _journal.SetCollecting(enabled); }
    void LogEvent(const std::string& name, const AnalyticParameters& parameters) override {
        // The parameters stay together under a key of their own, so one that is called "name"
        // cannot replace the event's name.
        _journal.Write("event", {{"name", name}}, {{"parameters", ToJson(parameters)}});
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        _journal.Write("user_property", {{"name", name}, {"value", value}});
    }

private:
    Journal _journal{"app_analytics"};
};

class LocalAppEvents final : public AppEventsSdk {
public:
    /// Ready at once, so that no event of the boot is turned away.
    void Start(Action onStarted) override {
        _initialized = true;
        Later(*this, std::move(onStarted));
    }
    bool IsInitialized() const override { return _initialized; }
    // Starts from no fields, so the entry holds the identifier or nothing.
    void ActivateApp() override { _journal.Write("activation", Identified({})); }
    // Stored as 1 or 0 in the settings rather than in this object, where Identified looks it up.
    void SetAdvertiserIdCollectionEnabled(bool enabled) override { Settings::SetInt(kIdSwitchKey, enabled); }
    void LogAppEvent(const std::string& name, std::optional<float> value,
                     const AnalyticParameters& parameters) override {
        _journal.Write("event", Identified(EventFields(name, value)), {{"parameters", ToJson(parameters)}});
    }

private:
    static constexpr const char* kIdSwitchKey = "AppEvents.CollectAdvertiserId";

    static AnalyticParameters Identified(AnalyticParameters fields) {
        // The switch is read for each entry, so a change counts from the next one on. With it off
        // the event is still written, only without the identifier.
        if (Settings::GetInt(kIdSwitchKey)) fields["advertiser_id"] = DeviceId::Advertising();
        return fields;
    }

    Journal _journal{"app_events"};
    // Only reported to callers: events are written whether or not Start has run.
    bool _initialized = false;
};

}  // namespace

std::unique_ptr<GameAnalyticsSdk> GameAnalyticsSdk::MakeLocal() {
    return std::make_unique<LocalGameAnalytics>();
}

std::unique_ptr<AppAnalyticsSdk> AppAnalyticsSdk::MakeLocal() {
    return std::make_unique<LocalAppAnalytics>();
}

std::unique_ptr<AppEventsSdk> AppEventsSdk::MakeLocal() {
    return std::make_unique<LocalAppEvents>();
}
