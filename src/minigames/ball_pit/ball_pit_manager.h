#pragma once

#include "core/framework/bar_elements.h"

namespace MiniGame::BallPool {

/// The layers of the spreader, whose touches toys count, and of the balls.
inline constexpr int kSpreaderLayer = 4;
inline constexpr int kBallLayer = 8;

/// A toy hidden in the pit, found when the spreader has entered its trigger six times.
class ToyObject : public Component {
public:
    Event<> OnHit;
    Event<> OnCompleted;

    void Hit();
    void OnTriggerEnter(Collider& other) override;

protected:
    void OnCreate() override { OnHit.Subscribe(*this, &ToyObject::Hit); }
    void Start() override;

private:
    int _timesHit = 0;
};

/// Shows the toys found over their total.
class BallPitCanvasBarBehaviour : public Component {
public:
    class CanvasElements : public BarElements {
    public:
        void Constructor(int total);
        /// Adds this many found toys.
        void Update(int value);

    private:
        void ShowCount() const;

        int _total = 0;
        int _found = 0;
    };

    // Set by the scene.
    CanvasElements _canvasBar;

    void Initialize(int totalToys) { _canvasBar.Constructor(totalToys); }
    void UpdateBar(int value) { _canvasBar.Update(value); }
};

/// Counts the found toys; the second ends the game.
class BallPitManager : public Component {
public:
    // Set by the scene.
    Handle<BallPitCanvasBarBehaviour> CanvasBar;
    Handle<ToyObject> _toyObject_1;
    Handle<ToyObject> _toyObject_2;
    int _totalToys = 2;

    Event<> OnGameOver;

    void CheckGameOver();

protected:
    void Start() override;

private:
    int _toyCompleted = 0;
};

}  // namespace MiniGame::BallPool
