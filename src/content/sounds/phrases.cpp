#include <cmath>

#include "content/sounds/recipes.h"

namespace Content::Recipes {
namespace {

/// `semitones` count from the C above middle C.
float Pitch(float semitones) {
    return 523.25f * std::exp2(semitones / 12);
}

/// A small metal bar, struck.
Synth Chime(float semitones, float decaySeconds) {
    const float hertz = Pitch(semitones);
    return Synth::Ring(decaySeconds * 5, hertz, decaySeconds)
        .Mix(Synth::Ring(decaySeconds * 2, hertz * 2, decaySeconds / 2.5f), 0.3f)
        .Mix(Synth::Ring(0.1f, hertz * 4.2f, 0.02f), 0.15f);
}

/// A cartoon voice: a buzz through the resonances of a mouth.
Synth Voice(float seconds, const Synth::Hertz& pitch, const Synth::Hertz& jaw, const Synth::Hertz& tongue) {
    const Synth throat = Synth::Tone(seconds, pitch, Synth::Wave::Saw, 0.025f).Mix(Synth::Noise(seconds), 0.12f);
    return Synth::Silence(0)
        .Mix(Synth(throat).BandPass(jaw, 5))
        .Mix(Synth(throat).BandPass(tongue, 7), 0.6f)
        .Mix(Synth(throat).BandPass(2900, 9), 0.15f)
        .Shape({{0, 0}, {0.08f, 1}, {0.55f, 0.8f}, {1, 0}});
}

}  // namespace

AudioClipPtr StarNote() {
    return Chime(19, 0.12f).Mix(Chime(26, 0.09f), 0.4f, 0.045f).Finish(0.56f);
}

AudioClipPtr Sparkle() {
    Synth run = Synth::Silence(0);
    float at = 0;
    for (const float note : {12, 14, 16, 19, 21, 24}) run.Mix(Chime(note, 0.11f), 1, std::exchange(at, at + 0.05f));
    return run.Finish(0.56f);
}

AudioClipPtr Fanfare() {
    return Chime(0, 0.08f)
        .Mix(Chime(4, 0.08f), 1, 0.09f)
        .Mix(Chime(7, 0.08f), 1, 0.18f)
        .Mix(Chime(12, 0.17f), 1.2f, 0.29f)
        .Mix(Chime(4, 0.15f), 0.5f, 0.29f)
        .Mix(Synth::Tone(0.6f, Pitch(-12), Synth::Wave::Triangle).Decay(0.16f), 0.6f, 0.29f)
        .Finish(0.41f);
}

AudioClipPtr Letdown() {
    const auto horn = [](float seconds, float from, float to) {
        return Synth::Tone(seconds, {{0.2f, Pitch(from)}, {1, Pitch(to)}}, Synth::Wave::Saw, 0.012f)
            .LowPass({{0, 450}, {0.25f, 1500}, {1, 420}}, 2)
            .Shape({{0, 0}, {0.1f, 1}, {0.7f, 0.8f}, {1, 0}});
    };
    return Synth::Silence(0)
        .Mix(horn(0.2f, -13, -13))
        .Mix(horn(0.2f, -14, -14), 1, 0.21f)
        .Mix(horn(0.55f, -15, -18), 1, 0.42f)
        .Finish(0.34f);
}

AudioClipPtr Ouch() {
    return Voice(0.6f, {{0, 270}, {0.15f, 350}, {1, 210}}, {{0.5f, 820}, {1, 560}}, {{0.5f, 1250}, {1, 950}})
        .Finish(0.38f);
}

AudioClipPtr Yelp() {
    return Voice(0.75f, {{0, 430}, {0.18f, 760}, {0.5f, 690}, {1, 330}}, {{0, 520}, {0.2f, 950}},
                 {{0, 2200}, {0.3f, 1500}})
        .Drive(2)
        .Finish(0.3f);
}

}  // namespace Content::Recipes
