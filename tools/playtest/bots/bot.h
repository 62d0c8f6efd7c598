#pragma once

#include <functional>
#include <typeinfo>
#include <vector>

#include "engine/base/random.h"
#include "playtest/finger.h"
#include "playtest/pilot.h"

class Bot;

/// Something a bot can meet, and how it deals with it.
struct Situation {
    /// The component that shows the situation is there, among the live ones; null when it is not.
    std::function<Component*(const std::vector<Component*>& live)> find;
    /// Stopped, and the finger lifted, as soon as that component is no longer live or something more urgent comes up;
    /// started again if it ends while the situation lasts.
    std::function<Routine(Bot&, Component&)> deal;
};

/// Plays like a person: it may look at the scene but acts only through its finger.
class Bot : public Pilot {
public:
    enum class Aim {
        Win,
        /// Fail where a game can be failed, then decline what is offered.
        Lose
    };

    /// `situations` come most urgent first.
    Bot(Aim aim, std::uint64_t seed, std::vector<Situation> situations)
        : random(seed), _aim(aim), _situations(std::move(situations)) {}

    bool WantsToLose() const { return _aim == Aim::Lose; }
    void Steer() override;

    Finger finger;
    /// For varying its play from seed to seed.
    Random random;

protected:
    void OnDisable() override { Abandon(); }

private:
    void LookAround();
    void Abandon();

    Aim _aim;
    std::vector<Situation> _situations;
    Handle<Component> _subject;
    RoutineHandle _dealing;
    double _nextLookTime = 0;
};

/// The situation in which a live component is a `T` by the test `isT` and, if given, `applies` holds for it.
template <class T, class Test>
Situation WhenOfKind(Test isT, Routine (*deal)(Bot&, T&), bool (*applies)(T&)) {
    const auto find = [isT, applies](const std::vector<Component*>& live) -> Component* {
        for (Component* component : live) {
            if (isT(*component) && (!applies || applies(static_cast<T&>(*component)))) return component;
        }
        return nullptr;
    };
    return {find, [deal](Bot& bot, Component& subject) { return deal(bot, static_cast<T&>(subject)); }};
}

/// The situation in which a component of exactly the type `T` is live and, if given, `applies` holds for it.
template <class T>
Situation When(Routine (*deal)(Bot&, T&), std::type_identity_t<bool (*)(T&)> applies = nullptr) {
    return WhenOfKind([](Component& component) { return &typeid(component) == &typeid(T); }, deal, applies);
}

/// As `When`, for any subclass of `T` too, and slower.
template <class T>
Situation WhenAny(Routine (*deal)(Bot&, T&), std::type_identity_t<bool (*)(T&)> applies = nullptr) {
    return WhenOfKind([](Component& component) { return dynamic_cast<T*>(&component) != nullptr; }, deal, applies);
}

/// Deals with something that takes all presses and goes away by itself.
template <class T>
Routine WaitOut(Bot&, T&) {
    while (true) co_await WaitFrame();
}

/// The situation in which the mini-game with this manager is playable.
template <class Manager>
Situation WhenPlaying(Routine (*play)(Bot&, Manager&)) {
    return When(play, [](Manager& game) { return game.IsPlayable(); });
}

/// The situation in which a button with this object name can be pressed; the bot presses it.
Situation WhenButton(std::string name);
