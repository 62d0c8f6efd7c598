#include "content/mini_games.h"

namespace Content {

// A kind's tags are in the level list once it has its line here.
std::vector<MiniGame> MiniGames() {
    return {};
}

}  // namespace Content
