#pragma once

#include <optional>

#include "platform/analytics/parameters.h"
#include "platform/sdk.h"

/// The game-analytics service: design events with an optional value. Journal "game_analytics".
class GameAnalyticsSdk : public Sdk<GameAnalyticsSdk> {
public:
    static std::unique_ptr<GameAnalyticsSdk> MakeLocal();

    virtual void Initialize() = 0;
    virtual void SetEventSubmissionEnabled(bool enabled) = 0;
    virtual void NewDesignEvent(const std::string& name, std::optional<float> value) = 0;
    /// `slot` is 1, 2 or 3.
    virtual void SetCustomDimension(int slot, const std::string& value) = 0;
};

/// The app-analytics service: events with parameters, and user properties. Journal "app_analytics".
class AppAnalyticsSdk : public Sdk<AppAnalyticsSdk> {
public:
    enum class DependencyStatus { Available, Unavailable };

    static std::unique_ptr<AppAnalyticsSdk> MakeLocal();

    /// Answers in a later frame.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticParameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

    int LogLevel = 0;
};

/// The app-events service. Its switch governs only the advertising identifier. Journal "app_events".
class AppEventsSdk : public Sdk<AppEventsSdk> {
public:
    static std::unique_ptr<AppEventsSdk> MakeLocal();

    /// Calls back in a later frame, whether or not the start succeeded.
    virtual void Start(Action onStarted) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserIdCollectionEnabled(bool enabled) = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> value,
                             const AnalyticParameters& parameters) = 0;
};
