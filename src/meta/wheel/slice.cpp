/*
 * Lifts a chosen slice of the wheel, announces its prize and puts it back. OnSelected keeps the
 * resting pose and chains the steps: the rise ends at 0.5 seconds and raises SliceGot, the return
 * starts at 1.0 and the action runs at 1.5. SetRewObject replaces the money with a model or a
 * picture.
 */
#include "meta/wheel/slice.h"

#include "core/managers/vibration_manager.h"
#include "engine/canvas/world_text.h"
#include "engine/render/sprite_renderer.h"

namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts {
namespace {

/// The rise, the hold and the return each take this long.
constexpr float kStepSeconds = 0.5f;
constexpr float kRaisedScale = 1.4f;
const Vector3 kRaisedPosition{0, 2, -10};
constexpr int kPicturePixels = 512;
constexpr float kParticleSeconds = 3.5f;

}  // namespace

void Slice::HideMoney() {
    _text->Object().SetActive(false);
    _obj->SetActive(false);
    _rew = true;
}

void Slice::SetRewObject(const Template<SceneObject>& model) {
    HideMoney();
    // The model goes beside _obj, not into it, since HideMoney has just switched _obj off.
    Instantiate(model, *_obj->Parent()).SetLayerRecursively(_obj->Layer()).SetActive(true);
}

void Slice::SetRewObject(const std::string& sprite) {
    HideMoney();
    _objImage->Object().Parent()->SetActive(true);
    _objImage->material = Materials::Sprite(sprite, Material::Blend::Alpha, kPicturePixels);
}

Tween Slice::MoveTo(Vector3 position, Vector3 degrees, float scale) {
    Tween::CancelAll(Object());
    Tween::Rotate(Object(), degrees, kStepSeconds).Ease(Ease::OutQuad).Unscaled();
    Tween::Scale(Object(), scale, kStepSeconds).Ease(Ease::OutQuad).Unscaled();
    // All three tweens last equally long, so the end of this one stands for the whole movement.
    return Tween::Move(Object(), position, kStepSeconds).Ease(Ease::OutQuad).Unscaled();
}

void Slice::OnSelected(Action action) {
    // Call this only on a slice at rest: a raised one would store its raised pose as the one to
    // return to.
    _beforePos = Object().Position();
    _beforeRot = Object().EulerAngles();
    MoveTo(kRaisedPosition, Vector3(0), kRaisedScale).OnComplete([this, action = std::move(action)] {
        VibrationManager::StopAllHaptics();
        SliceGot.Raise(Prize());
        Delay(*this, kStepSeconds, [this, action] {
            MyReset();
            Delay(*this, kStepSeconds, action).Unscaled();
        }).Unscaled();
    });
}

void Slice::MyReset() {
    MoveTo(_beforePos, _beforeRot, 1);
}

void Particles::OnEnable() {
    // Without this, particles enabled again after 2 seconds would vanish 1.5 seconds later instead
    // of 3.5.
    _delayTween.Cancel();
    _delayTween = Delay(*this, kParticleSeconds, [this] { Object().SetActive(false); }).Unscaled();
}

}  // namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts
