/*
 * Gathers the entries of the mini-games into one list, which RegisterMainScene plays when its
 * caller names no others. Each call builds a new list, so a caller may move or change what it
 * gets.
 */
#include "content/mini_games.h"

#include "content/crusher/crusher.h"
#include "content/eater/eater.h"
#include "content/extraction/extraction.h"
#include "content/fidget_spinner/fidget_spinner.h"
#include "content/hot_knife/hot_knife.h"
#include "content/plane/plane_game.h"
#include "content/plasma_ball/plasma_ball.h"
#include "content/popit/pop_it.h"
#include "content/sander/sanders.h"
#include "content/shredder/shredders.h"
#include "content/soap/soap_cutting.h"
#include "content/squeezer/squeezer.h"
#include "content/table_saw/table_saw.h"
#include "content/water_gun/water_gun.h"

namespace Content {

// A kind's tags are in the level list once it has its line here.
std::vector<MiniGameEntry> MiniGames() {
    std::vector<MiniGameEntry> games;
    // The order here does not order the levels: LevelEntries walks LevelIDs and only asks whether
    // a kind is present. A kind belongs here once, as its scene is registered under its name.
    games.push_back(Sander::SpinningSander());
    games.push_back(WaterGun::Game());
    games.push_back(Extraction::Game());
    games.push_back(Eater::Game());
    games.push_back(Sander::SteeringSander());
    games.push_back(Sander::TwoObjectSander());
    games.push_back(HandPlane::Game());
    games.push_back(PopIt::Game());
    games.push_back(Squeezer::Game());
    games.push_back(Crusher::Game());
    games.push_back(FidgetSpinner::Game());
    games.push_back(PlasmaBall::Game());
    games.push_back(Soap::Game());
    games.push_back(TableSaw::Game());
    games.push_back(HotKnifeArt::Game());
    games.push_back(ShredderArt::Game());
    games.push_back(ShredderArt::ExtendedGame());
    return games;
}

}  // namespace Content
