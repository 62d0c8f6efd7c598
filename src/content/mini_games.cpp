#include "content/mini_games.h"

#include "content/popit/pop_it.h"
#include "content/sander/sanders.h"

namespace Content {

// A kind's tags are in the level list once it has its line here.
std::vector<MiniGameEntry> MiniGames() {
    std::vector<MiniGameEntry> games;
    games.push_back(Sander::SpinningSander());
    games.push_back(PopIt::Game());
    return games;
}

}  // namespace Content
