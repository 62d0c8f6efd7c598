/*
 * Gets the bot past a dialog or ad by waiting for its way out and tapping it.
 */
#include "playtest/bots/system_views.h"

#include "platform/views/system_view.h"
#include "playtest/sight.h"

namespace {

constexpr float kReadingSeconds = 0.6f;

Routine Leave(Bot& bot, Component& subject) {
    // The view may go away during either wait, so the handle is tested again after each.
    const Handle<SystemView> view = static_cast<SystemView&>(subject);
    while (view && !view->WayOut) co_await WaitFrame();
    co_await WaitRealSeconds(kReadingSeconds);
    if (view) co_await bot.finger.Tap(ScreenPointOf(*view->WayOut));
}

}  // namespace

Situation WhenSystemView() {
    return {[](const std::vector<Component*>&) { return SystemView::Topmost(); }, Leave};
}
