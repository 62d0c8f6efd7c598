#include "engine/base/log.h"
#include "platform/crash/crash_sdk.h"
#include "platform/local/journal.h"

namespace {

class LocalCrashReports final : public CrashSdk {
public:
    LocalCrashReports() {
        ::Log::Written.Subscribe(*this, [this](::Log::Level level, const std::string& text) {
            if (level == ::Log::Level::Error) Report("error", text);
        });
    }

    bool IsCollectionEnabled() const override { return _journal.IsCollecting(); }
    void SetCollectionEnabled(bool enabled) override { _journal.SetCollecting(enabled); }
    void Log(const std::string& message) override { _journal.Write("log", {{"message", message}}); }
    void LogException(const std::exception& exception) override { Report("exception", exception.what()); }
    void SetCustomKey(const std::string& key, const std::string& value) override { _keys[key] = value; }
    void SetUserId(const std::string& identifier) override { _userId = identifier; }

private:
    void Report(const std::string& kind, const std::string& message) {
        _journal.Write(kind, {{"message", message}, {"user", _userId}}, {{"keys", ToJson(_keys)}});
    }

    Journal _journal{"crash_reports"};
    TextMap _keys;
    std::string _userId;
};

}  // namespace

std::unique_ptr<CrashSdk> CrashSdk::MakeLocal() {
    return std::make_unique<LocalCrashReports>();
}
