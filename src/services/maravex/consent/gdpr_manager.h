#pragma once

#include "engine/storage/settings.h"
#include "platform/ads/consent_sdk.h"

namespace Quillbrook::Maravex {

class IGDPRManager {
public:
    virtual ~IGDPRManager() = default;

    Event<> OnConsentDialogLoaded;
    Event<const std::string&> OnConsentDialogFailed;
    Event<> OnConsentDialogShown;
    /// The old status, the new one, and whether personal information may be collected.
    Event<Consent::Status, Consent::Status, bool> OnConsentStatusChanged;

    /// The stored answer: consent is assumed until it is refused.
    static bool MX_GDPR_CONSENT() { return Settings::GetInt(kConsentKey, 1) == 1; }
    static void SetMX_GDPR_CONSENT(bool consent) { Settings::SetInt(kConsentKey, consent); }

    virtual std::optional<bool> IsGdprApplicable() const = 0;
    virtual bool ShouldShowConsentDialog() const = 0;
    virtual void LoadConsentDialog() = 0;
    virtual bool IsConsentDialogReady() const = 0;
    virtual void ShowConsentDialog() = 0;
    virtual bool CanCollectPersonalInfo() const = 0;
    virtual Consent::Status GetCurrentConsentStatus() const = 0;
    virtual void GrantConsent() = 0;
    virtual void RevokeConsent() = 0;

private:
    static constexpr const char* kConsentKey = "MX_GDPR_CONSENT";
};

namespace Production {

/// Asks for consent through the ad service's dialog.
class GDPRManager final : public IGDPRManager, public Tracked {
public:
    GDPRManager();

    std::optional<bool> IsGdprApplicable() const override { return ConsentSdk::Get().IsGdprApplicable(); }
    bool ShouldShowConsentDialog() const override { return ConsentSdk::Get().ShouldShowDialog(); }
    void LoadConsentDialog() override { ConsentSdk::Get().LoadDialog(); }
    bool IsConsentDialogReady() const override { return ConsentSdk::Get().IsDialogReady(); }
    /// Loads the dialog first if need be.
    void ShowConsentDialog() override;
    bool CanCollectPersonalInfo() const override { return ConsentSdk::Get().CanCollectPersonalInfo(); }
    Consent::Status GetCurrentConsentStatus() const override { return ConsentSdk::Get().CurrentStatus(); }
    /// Only a player who has agreed sees personalised ads: one who has not answered yet does not.
    bool MayPersonaliseAds() const { return MX_GDPR_CONSENT() && CanCollectPersonalInfo(); }
    void GrantConsent() override;
    void RevokeConsent() override;

private:
    bool _showConsentImmediately = false;
};

}  // namespace Production
}  // namespace Quillbrook::Maravex
