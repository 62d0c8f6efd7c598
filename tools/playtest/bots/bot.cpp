/*
 * Picks what the bot does next. Steer stops work whose subject has gone, then, at most once per
 * reaction time, gathers the live components of the scenes and asks the situations in order; the
 * first to find a subject has its routine run. _subject and _dealing together record what is being
 * dealt with, and Abandon stops the old routine and lifts the finger before another starts.
 */
#include "playtest/bots/bot.h"

#include "engine/canvas/button.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "playtest/sight.h"

namespace {

constexpr double kReactionSeconds = 0.2;
/// Time to read a button, and for it to settle where it is.
constexpr float kReadingSeconds = 0.6f;

void CollectLive(const SceneObject& object, std::vector<Component*>& live) {
    if (!object.IsActive()) return;
    for (const auto& component : object.Components()) {
        if (component->IsLive()) live.push_back(component.get());
    }
    for (const auto& child : object.Children()) CollectLive(*child, live);
}

Routine PressButton(Bot& bot, Component& button) {
    co_await WaitRealSeconds(kReadingSeconds);
    co_await bot.finger.Tap(ScreenPointOf(button.Object()));
}

}  // namespace

void Bot::Steer() {
    // Tested on each call, ahead of the look timer, because the routine holds a plain reference to
    // the subject and must not run on for up to 0.2 seconds after it has gone.
    if (_dealing.IsRunning() && !(_subject && _subject->IsLive())) Abandon();
    if (Clock::RealTime() < _nextLookTime) return;
    _nextLookTime = Clock::RealTime() + kReactionSeconds;
    LookAround();
}

void Bot::LookAround() {
    std::vector<Component*> live;
    for (const Scene* scene : Scenes::All()) CollectLive(scene->Root(), live);
    for (const Situation& situation : _situations) {
        Component* subject = situation.find(live);
        if (!subject) continue;
        // A routine that has ended falls through here and is started afresh on the same subject.
        if (_subject == subject && _dealing.IsRunning()) return;
        Abandon();
        _subject = subject;
        _dealing = StartRoutine(situation.deal(*this, *subject));
        return;
    }
    Abandon();
}

void Bot::Abandon() {
    _dealing.Stop();
    finger.Up();
}

Situation WhenButton(std::string name) {
    const auto find = [name = std::move(name)](const std::vector<Component*>& live) -> Component* {
        for (Component* component : live) {
            if (&typeid(*component) != &typeid(Button) || component->Object().Name() != name) continue;
            if (static_cast<Button*>(component)->IsInteractable()) return component;
        }
        return nullptr;
    };
    return {find, PressButton};
}
