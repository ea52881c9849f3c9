#include "runtime/core/GameContext.h"

#include <algorithm>
#include <vector>

namespace Ossel {

namespace {
// Built in order; one may go before a later one (a session replaced while a
// test's context lives on), so each takes itself out wherever it stands.
// Never destroyed: managers owned by statics still reach it at exit.
std::vector<GameContext*>& Built()
{
    static auto* built = new std::vector<GameContext*>;
    return *built;
}
} // namespace

GameContext::GameContext() { Built().push_back(this); }

GameContext::~GameContext() { std::erase(Built(), this); }

void GameContext::ForEachLive(const std::function<void(GameContext&)>& visit)
{
    for (GameContext* context : Built()) {
        visit(*context);
    }
}

GameContext& GameContext::Current()
{
    if (Built().empty()) {
        static auto* process = new GameContext;
        return *process;
    }
    return *Built().back();
}

} // namespace Ossel
