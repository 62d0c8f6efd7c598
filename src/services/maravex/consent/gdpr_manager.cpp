/*
 * Passes the consent SDK's events on as the manager's own, and stores a grant or a refusal before
 * telling the SDK. A dialog asked for too early is loaded first and shown when DialogLoaded
 * arrives.
 */
#include "services/maravex/consent/gdpr_manager.h"

#include "services/maravex/utilities/relay.h"

namespace Quillbrook::Maravex::Production {

GDPRManager::GDPRManager() {
    ConsentSdk& sdk = ConsentSdk::Get();
    sdk.DialogLoaded.Subscribe(*this, [this] {
        // Reading the flag also clears it, so a later plain load does not show the dialog.
        if (std::exchange(_showConsentImmediately, false)) ShowConsentDialog();
        OnConsentDialogLoaded.Raise();
    });
    Relay(*this, sdk.DialogFailed, OnConsentDialogFailed);
    Relay(*this, sdk.DialogShown, OnConsentDialogShown);
    Relay(*this, sdk.StatusChanged, OnConsentStatusChanged);
}

void GDPRManager::ShowConsentDialog() {
    if (IsConsentDialogReady()) return ConsentSdk::Get().ShowDialog();
    _showConsentImmediately = true;
    LoadConsentDialog();
}

void GDPRManager::GrantConsent() {
    SetMX_GDPR_CONSENT(true);
    ConsentSdk::Get().Grant();
}

void GDPRManager::RevokeConsent() {
    SetMX_GDPR_CONSENT(false);
    ConsentSdk::Get().Revoke();
}

}  // namespace Quillbrook::Maravex::Production
