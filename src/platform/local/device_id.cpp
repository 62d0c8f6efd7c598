#include "platform/local/device_id.h"

#include <fmt/core.h>

#include "engine/base/random.h"
#include "engine/storage/settings.h"
#include "engine/time/clock.h"
#include "platform/ads/consent_sdk.h"

namespace {

std::string Stored(const std::string& key) {
    std::string id = Settings::GetString(key);
    if (!id.empty()) return id;
    // A generator of its own, so that making an identifier never changes how a run goes.
    Random random(Clock::Now().time_since_epoch().count() ^ std::hash<std::string>{}(key));
    id = DeviceId::kNone;
    for (char& digit : id) {
        if (digit != '-') digit = fmt::format("{:x}", random.Range(0, 16))[0];
    }
    Settings::SetString(key, id);
    return id;
}

}  // namespace

std::string DeviceId::Installation() {
    return Stored("Device.InstallationId");
}

std::string DeviceId::Advertising() {
    return ConsentSdk::Get().CurrentStatus() == Consent::Status::Denied ? kNone : Stored("Device.AdvertisingId");
}
