/*
 * Runs the open and close sequence shared by all screens, calling the hooks around the object's
 * activation.
 */
#include "ui/screens/base_ui.h"

#include "engine/base/trace.h"

namespace UI {

void BaseUI::Initialize() {
    if (std::exchange(_isInitialized, true)) return;
    OnInitialize();
}

void BaseUI::Open(const std::any& parameters) {
    // The flag changes before the hooks run, so a nested call to Open does nothing.
    if (std::exchange(_isOpen, true)) return;
    Trace::Record(Trace::Kind::Screen, KindName());
    OnBeforeOpen(parameters);
    Object().SetActive(true);
    OnAfterOpen(parameters);
    Opened.Raise();
}

void BaseUI::Close() {
    if (!std::exchange(_isOpen, false)) return;
    OnBeforeClose();
    Object().SetActive(false);
    OnAfterClose();
    Closed.Raise();
}

}  // namespace UI
