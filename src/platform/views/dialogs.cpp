#include "platform/views/dialogs.h"

#include "engine/scene/scene.h"
#include "platform/views/house_ad_views.h"

SceneObject& Dialogs::ShowConsent(std::function<void(bool)>) {
    return SystemView::Open("ConsentDialog", [](SceneObject& root) { root.Add<SystemView>(); });
}
void Dialogs::ShowReview(std::function<void(int)>) {
    SystemView::Open("ReviewDialog", [](SceneObject& root) { root.Add<SystemView>(); });
}
void Dialogs::ShowList(const std::string&, const TextMap&) {}
void FurnishFullScreenAd(FullScreenAd&, int) {}
SceneObject& OpenHouseBanner(int, AdPosition, Action) { return Scenes::Persistent().Root().AddChild("Banner"); }
