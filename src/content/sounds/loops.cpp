#include "content/sounds/recipes.h"

// Each loop lasts one second, its tones and tremolos have whole frequencies and its noise repeats each second, so
// that they meet at the seam.
namespace Content::Recipes {
namespace {

constexpr float kLoopSeconds = 1;
constexpr float kSeconds = kLoopSeconds + Synth::kLoopOverlapSeconds;

Synth Motor(float hertz) {
    return Synth::Tone(kSeconds, hertz, Synth::Wave::Saw).LowPass(hertz * 4);
}

/// The hiss of paper, the grit of what it bites into, and the swell of each turn of the disc.
AudioClipPtr Sanding(float hissHertz, float gritHertz, float gritLevel, std::uint64_t seed) {
    return Synth::Silence(0)
        .Mix(Synth::Noise(kSeconds, seed, kLoopSeconds).BandPass(hissHertz, 0.9f).LowPass(hissHertz * 2.5f))
        .Mix(Synth::Crackle(kSeconds, 600, seed + 1, kLoopSeconds).BandPass(gritHertz, 4), gritLevel)
        .Tremolo(7, 0.3f)
        .Mix(Motor(84), 0.18f)
        .FinishLoop(0.34f);
}

}  // namespace

AudioClipPtr SandingSoft() {
    return Sanding(900, 520, 0.5f, 20);
}

AudioClipPtr SandingMedium() {
    return Sanding(1900, 1100, 0.6f, 22);
}

AudioClipPtr SandingHard() {
    return Sanding(3200, 1900, 1.5f, 24);
}

AudioClipPtr Electricity() {
    return Synth::Silence(0)
        .Mix(Synth::Tone(kSeconds, 100, Synth::Wave::Saw).BandPass(700, 0.8f).Tremolo(13, 0.4f), 0.55f)
        .Mix(Synth::Crackle(kSeconds, 90, 26, kLoopSeconds).BandPass(3800, 2))
        .Mix(Synth::Noise(kSeconds, 27, kLoopSeconds).BandPass(6000, 2).Tremolo(50, 1), 0.2f)
        .FinishLoop(0.3f);
}

AudioClipPtr Bearing() {
    return Synth::Silence(0)
        .Mix(Synth::Noise(kSeconds, 28, kLoopSeconds).BandPass(620, 3).Tremolo(24, 0.7f))
        .Mix(Synth::Tone(kSeconds, 216, Synth::Wave::Triangle).Tremolo(24, 0.4f), 0.35f)
        .Mix(Synth::Noise(kSeconds, 29, kLoopSeconds).BandPass(3400, 9), 0.22f)
        .FinishLoop(0.26f);
}

AudioClipPtr Chewing() {
    Synth chewing = Synth::Silence(kSeconds);
    for (int bite = 0; bite < 4; ++bite) chewing.Mix(Crunch(30 + bite), bite % 2 ? 0.7f : 1, 0.11f + 0.25f * bite);
    return chewing.LowPass(4200).FinishLoop(0.41f);
}

AudioClipPtr Hydraulics() {
    return Synth::Silence(0)
        .Mix(Motor(62).Tremolo(15, 0.3f))
        .Mix(Synth::Tone(kSeconds, 496, Synth::Wave::Triangle, 0.004f), 0.16f)
        .Mix(Synth::Noise(kSeconds, 35, kLoopSeconds).BandPass(2800, 1.5f), 0.3f)
        .FinishLoop(0.26f);
}

}  // namespace Content::Recipes
