#include "content/sounds/sound_bank.h"

#include <map>

#include "content/sounds/recipes.h"

namespace Content {

AudioClipPtr SoundClip(SoundTypes kind) {
    using enum SoundTypes;
    static const std::map<SoundTypes, AudioClipPtr (*)()> kRecipes = {{PopIt, Recipes::BubblePop},
                                                                      {PopSoap, Recipes::SoapCrumb},
                                                                      {SanderSoftObject, Recipes::SandingSoft},
                                                                      {SanderMidObject, Recipes::SandingMedium},
                                                                      {SanderHardObject, Recipes::SandingHard},
                                                                      {JapanesePlaneDrag, Recipes::PlaneStroke},
                                                                      {JapanesePlaneRelease, Recipes::ShavingFlick},
                                                                      {PlasmaBallElectric, Recipes::Electricity},
                                                                      {PlasmaBallCollectStar, Recipes::StarNote},
                                                                      {SuccessSound, Recipes::Sparkle},
                                                                      {Aaahhh, Recipes::Ouch},
                                                                      {EatSound, Recipes::Bite},
                                                                      {LevelCompleted, Recipes::Fanfare},
                                                                      {LevelFailed, Recipes::Letdown},
                                                                      {Slice, Recipes::Slice},
                                                                      {CrashThings, Recipes::Crash},
                                                                      {EatSound2, Recipes::Gulp},
                                                                      {FidgetSpinner, Recipes::Bearing},
                                                                      {EatSound3, Recipes::Chewing},
                                                                      {Squish, Recipes::Squish},
                                                                      {HidrolikDrag, Recipes::Hydraulics},
                                                                      {Wilhelm, Recipes::Yelp}};
    // Clips never change, so they may outlast a run.
    static std::map<SoundTypes, AudioClipPtr> clips;
    AudioClipPtr& clip = clips[kind];
    if (!clip) clip = kRecipes.at(kind)();
    return clip;
}

}  // namespace Content
