/*
 * Puts crash reporting behind an interface whose production form keeps no state of its own: each
 * overridden method goes straight to the shared `CrashSdk`. The collection switch is read from and
 * written to that SDK, so two managers would show the same setting.
 */
#pragma once

#include "platform/crash/crash_sdk.h"

namespace Quillbrook::Maravex {

class ICrashReportManager {
public:
    virtual ~ICrashReportManager() = default;

    virtual bool IsCrashReportCollectionEnabled() const = 0;
    virtual void SetIsCrashReportCollectionEnabled(bool enabled) = 0;
    virtual void Initialize() = 0;
    virtual void Log(const std::string& message) = 0;
    virtual void LogException(const std::exception& exception) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void SetUserId(const std::string& identifier) = 0;
};

namespace Production {

class CrashReportManager final : public ICrashReportManager {
public:
    bool IsCrashReportCollectionEnabled() const override { return CrashSdk::Get().IsCollectionEnabled(); }
    void SetIsCrashReportCollectionEnabled(bool enabled) override { CrashSdk::Get().SetCollectionEnabled(enabled); }
    /// The service needs no start but its first use.
    void Initialize() override { CrashSdk::Get(); }
    void Log(const std::string& message) override { CrashSdk::Get().Log(message); }
    void LogException(const std::exception& exception) override { CrashSdk::Get().LogException(exception); }
    void SetCustomKey(const std::string& key, const std::string& value) override {
        CrashSdk::Get().SetCustomKey(key, value);
    }
    void SetUserId(const std::string& identifier) override { CrashSdk::Get().SetUserId(identifier); }
    // Drops its message. It is no part of the interface, so it can be called only on the concrete
    // class, and a caller that wants the text in a report has to use `Log`.
    void ConsoleLog(const std::string&) {}
};

}  // namespace Production
}  // namespace Quillbrook::Maravex
