#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/time/ease.h"

/// A sound being made. Sources create one, the other operations change it in place, and a finish gives the clip:
///
///     Synth::Noise(0.2f).BandPass(900, 2).Decay(0.05f).Mix(Synth::Ring(0.2f, 220, 0.04f)).Finish(0.6f)
class Synth {
public:
    enum class Wave { Sine, Triangle, Saw };

    /// A frequency in hertz: one number, or a curve over the sound's length from 0 to 1.
    struct Hertz : Curve {
        Hertz(float constant) : Curve{{0, constant}} {}
        Hertz(std::initializer_list<Key> keys) : Curve(keys) {}
    };

    static Synth Silence(float seconds);
    /// `vibrato` is the share by which the pitch wavers, six times a second.
    static Synth Tone(float seconds, const Hertz& pitch, Wave wave = Wave::Sine, float vibrato = 0);
    /// White noise. With `repeatSeconds`, it starts again after that long, so that a loop of that length can be made
    /// from it.
    static Synth Noise(float seconds, std::uint64_t seed = 1, float repeatSeconds = 0);
    /// Clicks of random strength at random moments, to be filtered into grit, crunch or sparks. `repeatSeconds` is
    /// as for `Noise`.
    static Synth Crackle(float seconds, float clicksPerSecond, std::uint64_t seed = 1, float repeatSeconds = 0);
    /// A struck resonator.
    static Synth Ring(float seconds, const Hertz& pitch, float decaySeconds);

    /// `sharpness` is the filter's Q.
    Synth& LowPass(const Hertz& cutoff, float sharpness = 0.7f) { return Filter(Pass::Low, cutoff, sharpness); }
    Synth& BandPass(const Hertz& centre, float sharpness = 1) { return Filter(Pass::Band, centre, sharpness); }
    Synth& HighPass(const Hertz& cutoff, float sharpness = 0.7f) { return Filter(Pass::High, cutoff, sharpness); }
    /// An envelope over the sound's length from 0 to 1.
    Synth& Shape(const Curve& loudness);
    /// Dies away, to about a third in each `seconds`.
    Synth& Decay(float seconds);
    Synth& Tremolo(float hertz, float depth);
    /// Saturates softly; 1 is barely audible and 5 is harsh.
    Synth& Drive(float amount);
    /// Adds `other`, scaled so that its peak is `level`, from `atSeconds` on. The sound grows to hold it.
    Synth& Mix(const Synth& other, float level = 1, float atSeconds = 0);

    /// The clip, at this peak level, with both ends faded so that it cannot click.
    AudioClipPtr Finish(float peak);
    /// The clip, at this peak level, with its last `kLoopOverlapSeconds` folded into its start so that it loops.
    /// Every layer must repeat after the loop's length: tones and tremolos a whole number of times in it, and noise
    /// made to repeat.
    AudioClipPtr FinishLoop(float peak);

    static constexpr float kLoopOverlapSeconds = 0.1f;

private:
    enum class Pass { Low, Band, High };

    Synth& Filter(Pass pass, const Hertz& frequency, float sharpness);
    /// Where a loop meets silence most gently: the samples on either side and the moment after are quietest.
    std::size_t QuietestStart() const;
    /// Copies the first `seconds` over the rest; nothing when that is 0.
    Synth& Repeat(float seconds);
    void FadeEnds();
    float Peak() const;
    AudioClipPtr Normalised(float peak);

    std::vector<float> _samples;
};
