/*
 * Cuts the soap with one straight stroke at a random column and speed, whatever the bot's aim.
 */
#include "engine/app/screen.h"
#include "minigames/soap/soap_cutting_manager.h"
#include "playtest/bots/bots.h"

namespace {

/// One long stroke down the screen.
Routine Stroke(Bot& bot, SoapCutting_Manager&) {
    const float x = Screen::Width() * bot.random.Range(0.45f, 0.65f);
    co_await WaitRealSeconds(0.2f);
    co_await bot.finger.Press({x, Screen::Height() * 0.76f});
    // On a screen 1920 pixels high this covers about 1037 pixels, in 1.2 to 1.7 s.
    co_await bot.finger.SlideTo({x, Screen::Height() * 0.22f}, bot.random.Range(600.0f, 850.0f));
    co_await bot.finger.Lift();
}

}  // namespace

Situation CuttingSoap() {
    return WhenPlaying(Stroke);
}
