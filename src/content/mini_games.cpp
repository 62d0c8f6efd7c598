#include "content/mini_games.h"

#include "content/crusher/crusher.h"
#include "content/fidget_spinner/fidget_spinner.h"
#include "content/plasma_ball/plasma_ball.h"
#include "content/popit/pop_it.h"
#include "content/sander/sanders.h"
#include "content/squeezer/squeezer.h"

namespace Content {

// A kind's tags are in the level list once it has its line here.
std::vector<MiniGameEntry> MiniGames() {
    std::vector<MiniGameEntry> games;
    games.push_back(Sander::SpinningSander());
    games.push_back(Sander::SteeringSander());
    games.push_back(Sander::TwoObjectSander());
    games.push_back(PopIt::Game());
    games.push_back(Squeezer::Game());
    games.push_back(Crusher::Game());
    games.push_back(FidgetSpinner::Game());
    games.push_back(PlasmaBall::Game());
    return games;
}

}  // namespace Content
