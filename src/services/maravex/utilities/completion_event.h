#pragma once

#include "engine/events/event.h"

/// Tells that something has happened, also to those who ask afterwards: their handler is called at once.
class CompletionEvent {
public:
    /// Whether a late handler is also kept for a further `Raise`.
    enum class LateHandlers { Dropped, Kept };

    explicit CompletionEvent(LateHandlers lateHandlers = LateHandlers::Dropped) : _lateHandlers(lateHandlers) {}

    Subscription Subscribe(const Tracked& owner, const Action& handler) {
        const bool keep = !_happened || _lateHandlers == LateHandlers::Kept;
        const Subscription subscription = keep ? _event.Subscribe(owner, handler) : Subscription::None;
        if (_happened) handler();
        return subscription;
    }
    void Unsubscribe(Subscription subscription) { _event.Unsubscribe(subscription); }

    bool HasHappened() const { return _happened; }
    void Raise() {
        _happened = true;
        _event.Raise();
    }

private:
    LateHandlers _lateHandlers;
    bool _happened = false;
    Event<> _event;
};
