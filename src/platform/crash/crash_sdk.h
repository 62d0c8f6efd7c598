#pragma once

#include <exception>
#include <string>

#include "platform/sdk.h"

/// The crash reporting service. From its first use it also reports every line logged as an error.
/// Journal "crash_reports".
class CrashSdk : public Sdk<CrashSdk> {
public:
    static std::unique_ptr<CrashSdk> MakeLocal();

    virtual bool IsCollectionEnabled() const = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void Log(const std::string& message) = 0;
    virtual void LogException(const std::exception& exception) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void SetUserId(const std::string& identifier) = 0;
};
