#pragma once

#include <optional>
#include <string>

#include "platform/sdk.h"

struct Consent {
    enum class Status { Unknown, Denied, DoNotTrack, PotentialWhitelist, Consented };
};

/// The consent functions of the ad mediation service. Its notifications come in later frames.
class ConsentSdk : public Sdk<ConsentSdk> {
public:
    static std::unique_ptr<ConsentSdk> MakeLocal();

    Event<> DialogLoaded;
    Event<const std::string&> DialogFailed;
    Event<> DialogShown;
    /// The old status, the new one, and whether personal information may be collected.
    Event<Consent::Status, Consent::Status, bool> StatusChanged;

    virtual std::optional<bool> IsGdprApplicable() const = 0;
    virtual bool ShouldShowDialog() const = 0;
    virtual void LoadDialog() = 0;
    virtual bool IsDialogReady() const = 0;
    virtual void ShowDialog() = 0;
    virtual bool CanCollectPersonalInfo() const = 0;
    virtual Consent::Status CurrentStatus() const = 0;
    virtual void Grant() = 0;
    virtual void Revoke() = 0;
};
