#pragma once

#include <optional>

#include "engine/time/tween.h"

/// Holds one tween until it is cancelled through the wrapper. A `Tween` can be assigned to it directly.
class TweenWrapper {
public:
    TweenWrapper() = default;
    TweenWrapper(Tween tween) : _descr(std::move(tween)) {}

    void Cancel(bool callOnComplete = false) {
        std::exchange(_descr, std::nullopt).value_or(Tween()).Cancel(callOnComplete);
    }
    void Pause() const { Held().Pause(); }
    void Resume() const { Held().Resume(); }
    void SetTimer(float time) const { Held().SetDuration(time); }
    /// Stays true after the tween has ended by itself.
    bool HasActiveTween() const { return _descr.has_value(); }

private:
    Tween Held() const { return _descr.value_or(Tween()); }

    std::optional<Tween> _descr;
};

namespace LTweenExtension {

/// A tween already knows the object it runs on, so the wrapper needs nothing else.
inline TweenWrapper GetWrapped(Tween tween) {
    return tween;
}

inline Tween AddOnComplete(const Tween& tween, Action additionalOnComplete) {
    return tween.OnComplete(std::move(additionalOnComplete));
}

}  // namespace LTweenExtension
