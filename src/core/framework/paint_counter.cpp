/*
 * Polls the count each frame through the counter built at start, relays the end that it raises,
 * and then stops polling.
 */
#include "core/framework/paint_counter.h"

void PaintCounter::Tick() {
    const auto count = static_cast<float>(_counter->Count());
    if (count == 0) return;
    if (_trend == Trend::Ascending ? count >= _remainingPaint : count <= _remainingPaint) OnPaintEnd.Raise();
}

void ChangeCounterBehaviour::Start() {
    _paintCounter.emplace(PaintValue, Counter, _trend);
    _paintCounter->OnPaintEnd.Subscribe(*this, &ChangeCounterBehaviour::HandlePaintEnd);
    _run = true;
}

void ChangeCounterBehaviour::Update() {
    if (_run) _paintCounter->Tick();
}

void ChangeCounterBehaviour::HandlePaintEnd() {
    _onPaintEnd.Raise();
    // Cleared after the handlers have run, so a handler's `SetRun(true)` does not last.
    _run = false;
}
