#pragma once

#include <any>

#include "engine/base/enum_names.h"
#include "engine/events/event.h"
#include "engine/scene/scene_object.h"
#include "ui/screens/screen_types.h"

class Image;

namespace UI {

/// Base of every screen. Its object is active exactly while it is open, so a scene builds it inactive.
class BaseUI : public Component {
public:
    Event<> Opened;
    Event<> Closed;

    bool IsOpen() const { return _isOpen; }
    bool IsInitialized() const { return _isInitialized; }

    /// Each of these does nothing when the screen already is in that state.
    void Initialize();
    void Open(const std::any& parameters = {});
    void Close();

protected:
    virtual void OnInitialize() {}
    /// The object is still inactive.
    virtual void OnBeforeOpen(const std::any& /*parameters*/) {}
    virtual void OnAfterOpen(const std::any& /*parameters*/) {}
    virtual void OnBeforeClose() {}
    virtual void OnAfterClose() {}
    /// Its name in the `Trace`.
    virtual std::string KindName() const = 0;

private:
    bool _isOpen = false;
    bool _isInitialized = false;
};

/// A screen that the registry knows by a value of `Kind`.
template <class Kind>
class ScreenOf : public BaseUI {
public:
    // Set by the scene.
    Kind _type{};

protected:
    std::string KindName() const override { return EnumName(_type); }
};

class PanelUI : public ScreenOf<PanelTypes> {
public:
    PanelTypes PanelType() const { return _type; }
};

class PopupUI : public ScreenOf<PopupTypes> {
public:
    // Set by the scene.
    Handle<Image> _backGroundInputBlocker;

    PopupTypes PopupType() const { return _type; }
};

class OverlayUI : public ScreenOf<OverlayTypes> {
public:
    static inline Event<> Updated;

    /// For when the screen's shape has changed.
    static void UpdateOverlays() { Updated.Raise(); }
    OverlayTypes OverlayType() const { return _type; }
};

/// A full-screen effect that closes itself.
class TransitionUI : public ScreenOf<TransitionParticleTypes> {
public:
    TransitionParticleTypes TransitionType() const { return _type; }

protected:
    void OnAfterOpen(const std::any& parameters) override = 0;
};

}  // namespace UI

using UI::BaseUI;
using UI::OverlayUI;
using UI::PanelUI;
using UI::PopupUI;
using UI::TransitionUI;
