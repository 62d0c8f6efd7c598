#pragma once

#include "engine/canvas/text.h"
#include "platform/views/system_view.h"
#include "playtest/sight.h"
#include "support/engine_fixture.h"
#include "support/playtest_fixture.h"

/// The whole application with one of the scenes that lie over a level, driven by touch.
class SideSceneFixture : public PlaytestFixture {
protected:
    /// Runs until the scene has settled and advertisements have loaded.
    void Open(const std::string& scene, PlaytestOptions options = {}) {
        options.game.scene = scene;
        Start(std::move(options));
        RunSeconds(2);
    }

    /// Taps the shown object with this name, looking below the one named `within` if that is given.
    void Press(const std::string& name, const std::string& within = {}) {
        const SceneObject* object = within.empty() ? Scenes::FindObject(name) : Scenes::FindObject(within)->Find(name);
        ASSERT_TRUE(object && object->IsActiveInHierarchy()) << name << " is not on show";
        Drag({ScreenPointOf(*object)});
        RunSeconds(0.05);
    }

    /// Waits until the advertisement that has been asked for closes by itself.
    void SitThroughAd() {
        ASSERT_TRUE(RunUntil([] { return SystemView::Topmost() != nullptr; }, 2));
        ASSERT_TRUE(RunUntil([] { return SystemView::Topmost() == nullptr; }));
        RunSeconds(0.1);
    }

    static bool Shows(const std::string& name) { return Scenes::FindObject(name) != nullptr; }
    static std::string TextOf(const std::string& name) {
        return Shows(name) ? Scenes::FindObject(name)->GetInChildren<Text>()->text : "";
    }
    long Sent(const std::string& event) const { return std::ranges::count(Traced(Trace::Kind::Event), event); }
};
