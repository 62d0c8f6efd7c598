/*
 * Picks a camera position and field of view from the window size. Run indexes the scene's entries
 * by device kind, KindOf maps the exact size to a kind, and ApplyConfigure writes that entry to
 * the object and its camera.
 */
#include "core/adaptation/screen_ratio_fixer.h"

#include "engine/app/screen.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace {

IphoneAspectRatios KindOf(Resolution screen) {
    using enum IphoneAspectRatios;
    // Keys are height first, so these are upright screens: a window 1920 wide and 1080 high is not
    // listed and counts as Default.
    static const std::map<Resolution, IphoneAspectRatios> deviceToRatioMap{
        {{1920, 1080}, Default},          {{2436, 1125}, IphoneXXsXrXsMax}, {{1792, 828}, IphoneXXsXrXsMax},
        {{2688, 1242}, IphoneXXsXrXsMax}, {{2048, 1536}, AllIpads},         {{2732, 2048}, AllIpads},
        {{2234, 1668}, AllIpads}};
    return deviceToRatioMap.contains(screen) ? deviceToRatioMap.at(screen) : Default;
}

}  // namespace

void ScreenRatioFixer::Run() {
    _ratioToConfiguresMap.clear();
    // emplace keeps the first entry when two name the same kind.
    for (const auto& entry : DeviceScreenConfigures) _ratioToConfiguresMap.emplace(entry.Devices, entry);
    ApplyConfigure(KindOf({.H = Screen::WindowSize().y, .W = Screen::WindowSize().x}));
}

void ScreenRatioFixer::ApplyConfigure(IphoneAspectRatios devices) {
    auto entry = _ratioToConfiguresMap.find(devices);
    if (entry == _ratioToConfiguresMap.end()) entry = _ratioToConfiguresMap.find(IphoneAspectRatios::Default);
    if (entry == _ratioToConfiguresMap.end()) return Log::Error("{} has no default camera entry", Object().Name());
    Object().SetPosition(entry->second.CameraPosition).Require<Camera>().fieldOfView = entry->second.FieldOfView;
}
