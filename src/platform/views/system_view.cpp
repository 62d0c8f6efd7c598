#include "platform/views/system_view.h"

#include "engine/base/trace.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/live_list.h"
#include "engine/scene/scene.h"

SystemView* SystemView::Topmost() {
    const std::vector<SystemView*>& open = LiveList<SystemView>::All();
    return open.empty() ? nullptr : open.back();
}

SceneObject& SystemView::Open(const std::string& name, const std::function<void(SceneObject&)>& furnish) {
    SceneObject& root = Scenes::Persistent().Root().AddChild(name);
    Build([&] { furnish(root); });
    Trace::Record(Trace::Kind::Screen, name);
    return root;
}

bool SystemView::Dismiss() {
    if (!IsLive()) return false;
    Object().SetActive(false).Destroy();
    return true;
}

void SystemView::OnEnable() {
    LiveList<SystemView>::Add(*this);
}

void SystemView::OnDisable() {
    LiveList<SystemView>::Remove(*this);
    // A press aimed at the way out as the view goes, as an ad that closes by itself does, is the view's.
    const bool shown = WayOut && WayOut->IsActive();
    _cover.SetWayOut(shown ? std::optional(ScreenRect(*WayOut).Center()) : std::nullopt);
}
