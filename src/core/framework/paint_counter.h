#pragma once

#include "engine/events/event.h"
#include "engine/paint/change_counter.h"

/// The side from which a count comes to its target.
enum class Trend { Ascending, Descending };

/// Reports, on every tick, that a count has reached its target. A count of 0 means that nothing is counted yet.
class PaintCounter {
public:
    PaintCounter(float paint, Handle<ChangeCounter> counter, Trend trend)
        : _remainingPaint(paint), _counter(counter), _trend(trend) {}

    Event<> OnPaintEnd;

    /// The target.
    float RemainingPaint() const { return _remainingPaint; }
    Handle<ChangeCounter> Counter() const { return _counter; }

    void Tick();
    /// Reports whatever the count.
    void CheckForPaintingEnd() { OnPaintEnd.Raise(); }

private:
    float _remainingPaint;
    Handle<ChangeCounter> _counter;
    Trend _trend;
};

/// Ticks a `PaintCounter` each frame until it has reported.
class ChangeCounterBehaviour : public Component {
public:
    // Set by the scene.
    Handle<ChangeCounter> Counter;
    float PaintValue = 0;
    Trend _trend = Trend::Ascending;
    Event<> _onPaintEnd;

    void SetRun(bool val) { _run = val; }
    void DestroyCounter() { DestroyComponent(); }

protected:
    void Start() override;
    void Update() override;

private:
    void HandlePaintEnd();

    std::optional<PaintCounter> _paintCounter;
    bool _run = false;
};
