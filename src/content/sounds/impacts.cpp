#include "content/sounds/recipes.h"

namespace Content::Recipes {

AudioClipPtr BubblePop() {
    return Synth::Ring(0.14f, {{0, 340}, {0.25f, 760}, {1, 900}}, 0.024f)
        .Mix(Synth::Ring(0.1f, {{0, 230}, {1, 140}}, 0.025f), 0.55f)
        .Mix(Synth::Noise(0.02f).BandPass(2600, 1.2f).Decay(0.003f), 0.35f)
        .Finish(0.45f);
}

AudioClipPtr SoapCrumb() {
    return Synth::Silence(0)
        .Mix(Synth::Crackle(0.16f, 420, 3).BandPass(2300, 2.5f).Decay(0.05f))
        .Mix(Synth::Ring(0.08f, {{0, 520}, {1, 820}}, 0.014f), 0.7f)
        .Mix(Synth::Noise(0.1f).BandPass(4200).Decay(0.02f), 0.2f)
        .Finish(0.34f);
}

AudioClipPtr PlaneStroke() {
    const Curve stroke{{0, 0}, {0.1f, 1}, {0.6f, 0.8f}, {1, 0}};
    return Synth::Silence(0)
        .Mix(Synth::Noise(0.32f, 5).BandPass({{0, 1500}, {1, 2700}}, 1.4f).Tremolo(70, 0.35f))
        .Mix(Synth::Crackle(0.32f, 700, 6).BandPass(720, 3), 0.6f)
        .Shape(stroke)
        .Finish(0.6f);
}

AudioClipPtr ShavingFlick() {
    return Synth::Silence(0)
        .Mix(Synth::Noise(0.14f, 7).BandPass({{0, 1800}, {1, 5200}}, 2).Shape({{0, 0}, {0.6f, 1}, {1, 0}}), 0.6f)
        .Mix(Synth::Ring(0.1f, 980, 0.015f).Mix(Synth::Ring(0.1f, 1570, 0.01f), 0.5f), 1, 0.11f)
        .Finish(0.34f);
}

AudioClipPtr Slice() {
    return Synth::Silence(0)
        .Mix(Synth::Noise(0.3f, 8).BandPass({{0, 5600}, {1, 1700}}, 1.6f).Shape({{0, 0}, {0.12f, 1}, {1, 0}}))
        .Mix(Synth::Crackle(0.22f, 500, 9).BandPass(1400, 2).Decay(0.08f), 0.7f, 0.02f)
        .Mix(Synth::Ring(0.12f, {{0, 240}, {1, 150}}, 0.03f), 0.6f, 0.03f)
        .Finish(0.38f);
}

AudioClipPtr Crash() {
    return Synth::Ring(0.4f, {{0, 130}, {0.4f, 55}}, 0.09f)
        .Mix(Synth::Noise(0.4f, 10).LowPass({{0, 6000}, {0.5f, 700}}).Decay(0.07f), 0.9f)
        .Mix(Synth::Crackle(0.5f, 160, 11).BandPass(1900, 7).Decay(0.16f), 0.6f, 0.02f)
        .Mix(Synth::Crackle(0.5f, 60, 12).BandPass(4300, 30).Decay(0.2f), 0.3f, 0.05f)
        .Drive(1.6f)
        .Finish(0.49f);
}

AudioClipPtr Squish() {
    Synth squish = Synth::Silence(0);
    squish.Mix(Synth::Noise(0.45f, 13).BandPass({{0, 2200}, {0.3f, 650}, {1, 1100}}, 4).Tremolo(31, 0.7f).Decay(0.16f));
    squish.Mix(Synth::Ring(0.2f, {{0, 190}, {1, 70}}, 0.06f), 0.8f);
    for (const auto& [at, hertz] : {std::pair{0.09f, 420.0f}, {0.17f, 610.0f}, {0.24f, 500.0f}, {0.34f, 780.0f}}) {
        squish.Mix(Synth::Ring(0.07f, {{0, hertz}, {1, hertz * 1.8f}}, 0.018f), 0.35f, at);
    }
    return squish.Finish(0.45f);
}

Synth Crunch(std::uint64_t seed) {
    return Synth::Silence(0)
        .Mix(Synth::Crackle(0.2f, 900, seed).BandPass({{0, 2600}, {1, 1100}}, 1.5f).Decay(0.06f))
        .Mix(Synth::Ring(0.12f, {{0, 210}, {1, 120}}, 0.03f), 0.6f);
}

AudioClipPtr Bite() {
    return Crunch(14).Mix(Crunch(15), 0.5f, 0.13f).Finish(0.41f);
}

AudioClipPtr Gulp() {
    return Synth::Tone(0.16f, {{0, 330}, {0.5f, 130}, {1, 170}})
        .Shape({{0, 0}, {0.2f, 1}, {1, 0}})
        .Mix(Synth::Ring(0.12f, {{0, 240}, {1, 560}}, 0.035f), 0.8f, 0.15f)
        .Mix(Synth::Noise(0.1f, 16).BandPass(900, 3).Decay(0.025f), 0.25f)
        .Finish(0.38f);
}

}  // namespace Content::Recipes
