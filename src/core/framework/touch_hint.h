#pragma once

#include "core/framework/easy_tutorial_handler.h"
#include "core/framework/input_event_handler.h"

/// Shows the phases of its object's tutorial one after another, over and over, until the player first presses the
/// game. Each phase shows for its time, so a gesture of several strokes is phases that do not loop.
class TouchHint : public Component {
public:
    /// Shows the phases from `first` on, after `delay` seconds, and comes back to `first` after the last.
    static constexpr float kDelaySeconds = 0.4f;

    /// Raised as the hand first shows after `Play`, and when it is stopped.
    Event<> Showing;
    Event<> Stopped;

    void Play(float delay, std::size_t first = 0) {
        _first = first;
        Show(first, delay);
        _showing = Delay(*this, delay, [this] { Showing.Raise(); });
    }

    void Stop() {
        _next.Cancel();
        _showing.Cancel();
        Object().Require<EasyTutorialHandler>().Finish();
        Stopped.Raise();
    }

protected:
    void Start() override {
        Play(kDelaySeconds);
        InputEventHandler::PointerDownStatic.SubscribeOnce(*this, [this](const PointerEventData&) { Stop(); });
    }

private:
    void Show(std::size_t index, float delay) {
        auto& tutorial = Object().Require<EasyTutorialHandler>();
        tutorial.ShowTutorial(static_cast<int>(index), delay);
        const std::size_t count = tutorial._tutorialPhases.size();
        if (count - _first < 2) return;
        const std::size_t next = index + 1 < count ? index + 1 : _first;
        _next.Cancel();
        _next = Delay(*this, delay + tutorial._tutorialPhases[index].Time, [this, next] { Show(next, 0); });
    }

    std::size_t _first = 0;
    Tween _next;
    Tween _showing;
};
