/*
 * Keeps the player's consent in the settings and asks for it while it is unknown. LoadDialog makes
 * the dialog ready, ShowDialog uses that up, and the answer passes through Grant or Revoke to
 * Record, which stores it and announces the change. The status is read from the settings each
 * time, so there is no second copy to keep in step.
 */
#include "engine/base/enum_names.h"
#include "engine/storage/settings.h"
#include "platform/ads/consent_sdk.h"
#include "platform/local/later.h"
#include "platform/views/dialogs.h"

namespace {

/// Asks every player, once.
class LocalConsent final : public ConsentSdk {
public:
    std::optional<bool> IsGdprApplicable() const override { return true; }
    bool ShouldShowDialog() const override { return CurrentStatus() == Consent::Status::Unknown; }
    bool IsDialogReady() const override { return _ready; }
    bool CanCollectPersonalInfo() const override { return CurrentStatus() == Consent::Status::Consented; }

    Consent::Status CurrentStatus() const override {
        // Text that names no status counts as Unknown, which makes the dialog due again.
        return ParseEnum<Consent::Status>(Settings::GetString(kStatusKey)).value_or(Consent::Status::Unknown);
    }

    void LoadDialog() override {
        Later(*this, [this] {
            if (_dialog) return DialogFailed.Raise("The consent dialog is already showing");
            _ready = true;
            DialogLoaded.Raise();
        });
    }

    void ShowDialog() override {
        // One load allows one showing; a further call does nothing until the dialog is loaded
        // again.
        if (!std::exchange(_ready, false)) return;
        _dialog = Dialogs::ShowConsent([this](bool accepted) { accepted ? Grant() : Revoke(); });
        Later(*this, [this] { DialogShown.Raise(); });
    }

    void Grant() override { Record(Consent::Status::Consented); }
    void Revoke() override { Record(Consent::Status::Denied); }

private:
    static constexpr const char* kStatusKey = "Consent.Status";

    /// The answer is stored in the frame that announces it, so that it is saved with the switches it turns.
    void Record(Consent::Status status) {
        Later(*this, [this, status] {
            // Read when the routine runs, so of two grants in a row the second finds Consented and
            // announces nothing.
            const Consent::Status old = CurrentStatus();
            if (status == old) return;
            Settings::SetString(kStatusKey, EnumName(status));
            Settings::Flush();
            // The last argument is read back from the settings, so the new status has to be stored
            // first.
            StatusChanged.Raise(old, status, CanCollectPersonalInfo());
        });
    }

    bool _ready = false;
    Handle<SceneObject> _dialog;
};

}  // namespace

std::unique_ptr<ConsentSdk> ConsentSdk::MakeLocal() {
    return std::make_unique<LocalConsent>();
}
