#pragma once

#include "engine/events/event.h"
#include "engine/scene/component.h"

/// The side from which a count comes to its target.
enum class Trend { Ascending, Descending };

/// Reads how many texels of a paintable surface have changed.
using ChangeCount = std::function<int()>;

/// Reports, on every tick, that a count has reached its target. A count of 0 means that nothing is counted yet.
class PaintCounter {
public:
    PaintCounter(float paint, ChangeCount counter, Trend trend)
        : _remainingPaint(paint), _counter(std::move(counter)), _trend(trend) {}

    Event<> OnPaintEnd;

    /// The target.
    float RemainingPaint() const { return _remainingPaint; }
    const ChangeCount& Counter() const { return _counter; }

    void Tick();
    /// Reports whatever the count.
    void CheckForPaintingEnd() { OnPaintEnd.Raise(); }

private:
    float _remainingPaint;
    ChangeCount _counter;
    Trend _trend;
};

/// Ticks a `PaintCounter` each frame until it has reported.
class ChangeCounterBehaviour : public Component {
public:
    // Set by the scene.
    ChangeCount Counter;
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
