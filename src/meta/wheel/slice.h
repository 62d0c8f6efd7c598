#pragma once

#include <string>

#include "engine/scene/template.h"
#include "engine/time/tween.h"

class SpriteRenderer;
class WorldText;

namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts {

/// A sixth of a wheel, holding money or an item.
class Slice : public Component {
public:
    static constexpr int kItem = -1;

    // Set by the scene.
    int _money = 0;
    /// What shows the money, besides the label.
    Handle<SceneObject> _obj;
    /// Its parent is hidden until it has a picture.
    Handle<SpriteRenderer> _objImage;
    Handle<WorldText> _text;

    /// With the money, or `kItem`.
    Event<int> SliceGot;

    /// The money, or `kItem`.
    int Prize() const { return _rew ? kItem : _money; }
    /// Puts an item's model, or its picture, in the place of the money.
    void SetRewObject(const Template<SceneObject>& model);
    void SetRewObject(const std::string& sprite);
    /// Rises towards the player, pays, returns, and then calls `action`.
    void OnSelected(Action action);
    void MyReset();

private:
    void HideMoney();
    Tween MoveTo(Vector3 position, Vector3 degrees, float scale);

    bool _rew = false;
    Vector3 _beforePos;
    Vector3 _beforeRot;
};

/// Hides its object a while after each time it is shown.
class Particles : public Component {
protected:
    void OnEnable() override;

private:
    Tween _delayTween;
};

}  // namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts
