/*
 * Works out which control the player touched and adds it to the level and sound details for game
 * progress events. FindControlName walks the current touches from the latest back and names the
 * first control it finds. Touch-down and touch-up events cache that name in per-run state, and
 * GetGameProgressTracingParameters falls back on the cache when no live touch leads to a control.
 * Initialize subscribes to those events, and the first lookup of a live touch calls it if nobody
 * has.
 */
#include "services/maravex/analytics/in_game_analytics_provider.h"

#include "engine/base/per_run.h"
#include "engine/canvas/button.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/input/pointer_dispatch.h"
#include "engine/scene/scene_object.h"
#include "services/maravex/maravex_logger.h"

namespace AnalyticBindings {
namespace {

using Quillbrook::Maravex::Scripts::TouchTrackingManager;

struct State : Tracked {
    GameProgress game;
    bool isInitialized = false;
    int lastLevelIndex = -1;
    std::string manuallyTrackedName = "[NO_CLICKS_YET]";
};

enum class Walk { TouchDown, TouchUp, GameProgress };

// On touch-down the object under the finger comes first and the pressed one is the fallback. The
// other walks use the pressed object alone.
SceneObject* TargetOf(const PointerTargets& pointer, Walk walk) {
    if (walk == Walk::TouchDown && pointer.underFinger) return pointer.underFinger.Get();
    return pointer.pressed.Get();
}

// A Button up the chain wins over any other pointer handler, even a nearer one. Without either,
// the touch has no control.
const SceneObject* ControlOf(const SceneObject& target) {
    const Component* control = target.GetInParents<Button>();
    if (!control) control = dynamic_cast<const Component*>(target.GetInParents<PointerHandler>());
    return control ? &control->Object() : nullptr;
}

/// "Parent/Name" of the control under the latest touch that has one; empty when none has.
std::string FindControlName(int touchCount, Walk walk) {
    // The loop has no bound of its own: below index 0 the lookup returns nothing and ends it. Two
    // touches are tried as 1, then 0. A count beyond the live touches also ends it, at the first
    // lookup.
    for (int index = touchCount - 1;; --index) {
        const auto pointer = InGameAnalyticsProvider::GetLastPointerEventDataForPointer(index);
        if (!pointer) return {};
        const SceneObject* target = TargetOf(*pointer, walk);
        if (!target && walk == Walk::GameProgress) {
            // A finger on empty space is ordinary play, and no error.
            MaravexLogger::LogFormat("NO USABLE TOUCH FOUND FOR TOUCH INDEX {}", index);
        }
        const SceneObject* control = target ? ControlOf(*target) : nullptr;
        if (!control) continue;
        // The root of a scene is not an authored object.
        const SceneObject* parent = control->Parent();
        // A button "Play" inside "Menu" gives "Menu/Play"; directly under the root it gives
        // "Play".
        return parent && parent->Parent() ? parent->Name() + "/" + control->Name() : control->Name();
    }
}

}  // namespace

void InGameAnalyticsProvider::Bind(GameProgress game) {
    PerRun<State>().game = std::move(game);
}

void InGameAnalyticsProvider::Initialize() {
    State& state = PerRun<State>();
    // The flag is set before subscribing, so later calls, one per live touch looked up, return
    // here and add no second subscription.
    if (std::exchange(state.isInitialized, true)) return;
    TouchTrackingManager::TouchDownTracked.Subscribe(state, &OnTouchDownTracked);
    TouchTrackingManager::TouchUpTracked.Subscribe(state, &OnTouchUpTracked);
    UpdateLastLevelIndex();
}

AnalyticParameters InGameAnalyticsProvider::GetGameProgressTracingParameters() {
    const State& state = PerRun<State>();
    std::string control = FindControlName(static_cast<int>(Input::Touches().size()), Walk::GameProgress);
    if (control.empty()) control = state.manuallyTrackedName;

    AnalyticParameters parameters;
    // The cached name is empty after a touch-down that hit no control, and the key is then left
    // out.
    if (!control.empty()) parameters["TriggerAction"] = control;
    GetCurrentLevelIndex([&](int index) { parameters["LevelIndex"] = index; });
    // Stays at -1 until a level index has been read. UpdateLastLevelIndex moves it on, not this
    // method.
    parameters["PrevOppLevelIndex"] = state.lastLevelIndex;
    GetCurrentLevelTag([&](const std::string& tag) {
        if (!tag.empty()) parameters["LevelTag"] = tag;
    });
    parameters["SOUND_ENABLED"] = state.game.IsSoundEnabled();
    return parameters;
}

void InGameAnalyticsProvider::UpdateLastLevelIndex() {
    // With no current level the callback is not run, so the earlier index is kept.
    GetCurrentLevelIndex([](int index) { PerRun<State>().lastLevelIndex = index; });
}

void InGameAnalyticsProvider::GetCurrentLevelIndex(const std::function<void(int)>& processIndexAction) {
    const auto level = PerRun<State>().game.CurrentLevel();
    // The action is skipped when there is no level, which is why "LevelIndex" can be absent from
    // the parameters.
    if (level && processIndexAction) processIndexAction(level->index);
}

void InGameAnalyticsProvider::GetCurrentLevelTag(const std::function<void(const std::string&)>& processTagAction) {
    const auto level = PerRun<State>().game.CurrentLevel();
    if (level && processTagAction) processTagAction(level->tag);
}

void InGameAnalyticsProvider::GetAdditionalAnalytics(
    const std::function<void(const AnalyticParameters&)>& processAdditionalAnalyticsAction) {
    Log::Warning("GetAdditionalAnalytics is NOT IMPLEMENTED!");
    if (!processAdditionalAnalyticsAction) return;
    processAdditionalAnalyticsAction({{"SOUND_ENABLED", PerRun<State>().game.IsSoundEnabled()}});
}

std::optional<PointerTargets> InGameAnalyticsProvider::GetLastPointerEventDataForPointer(int pointerOrTouchId) {
    // Covers the -1 that ends the walk as well as touches that are already gone.
    if (pointerOrTouchId < 0 || pointerOrTouchId >= std::ssize(Input::Touches())) return std::nullopt;
    Initialize();
    const Touch& touch = Input::Touches()[pointerOrTouchId];
    return PointerTargets{Pointers::HitTest(touch.position), Pointers::PressedBy(touch.id)};
}

void InGameAnalyticsProvider::OnTouchDownTracked(int touchCount) {
    const std::string control = FindControlName(touchCount, Walk::TouchDown);
    // A press on empty space clears the cache, so an older control is not credited with what
    // follows.
    PerRun<State>().manuallyTrackedName = control.empty() ? "" : "[CachedTrack(Down)]" + control;
}

void InGameAnalyticsProvider::OnTouchUpTracked(int touchCount) {
    const std::string control = FindControlName(touchCount, Walk::TouchUp);
    // Here an empty result changes nothing: if the lift finds no control, the name cached on
    // touch-down remains.
    if (!control.empty()) PerRun<State>().manuallyTrackedName = "[CachedTrack(Up)]" + control;
}

}  // namespace AnalyticBindings
