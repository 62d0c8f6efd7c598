/*
 * These tests cover events whose handlers change the event while it is being raised, and the
 * conversion between enum values and their names. Handlers write to a string or a sum, so the
 * order and number of calls can be read afterwards.
 */
#include "engine/events/event.h"

#include <gmock/gmock.h>

#include "engine/base/enum_names.h"

namespace {

struct Listener : Tracked {
    int heard = 0;
    void Hear(int amount) { heard += amount; }
};

TEST(EventTest, ARaiseCallsTheHandlersItHadInOrderButNotThoseOfAnOwnerThatHasGone) {
    auto event = std::make_unique<Event<>>();
    Listener owner;
    auto doomed = std::make_unique<Listener>();
    std::string calls;
    Subscription removed{};
    event->Subscribe(owner, [&] {
        calls += "first ";
        event->Unsubscribe(removed);
        event->Subscribe(owner, [&] { calls += "added "; });
        doomed.reset();
        event.reset();
    });
    removed = event->Subscribe(owner, [&] { calls += "removed "; });
    event->Subscribe(*doomed, [&] { calls += "doomed "; });
    event->Raise();
    // The raise works from the handlers it began with, so the removed one still runs and the added
    // one does not. The doomed one is skipped because its owner is gone, and the raise survives
    // the loss of the event itself.
    EXPECT_EQ(calls, "first removed ");
}

TEST(EventTest, MethodsAreRemovedOneSubscriptionAtATimeAndOneShotsSurviveReentry) {
    Event<int> event;
    Listener twice, once;
    event.SubscribeOnce(once, [&](int) { event.Raise(10); });
    event.SubscribeOnce(once, &Listener::Hear);
    event.Subscribe(twice, &Listener::Hear);
    event.Subscribe(twice, &Listener::Hear);
    event.Unsubscribe(twice, &Listener::Hear);
    event.Raise(1);
    EXPECT_EQ(once.heard, 10);
    // The first one-shot is removed before it runs, so its nested raise does not call it again.
    // That raise delivers 10 to both listeners, and the outer one adds 1 to the listener that
    // stays.
    EXPECT_EQ(twice.heard, 11);

    event.Unsubscribe(twice, &Listener::Hear);
    EXPECT_FALSE(event.HasSubscribers());
}

struct Orchard {
    enum class Fruit { Pear = 1, Plum2 = 4 };
};

TEST(EnumNamesTest, NamesGoBothWaysAndGapsHaveNone) {
    using Fruit = Orchard::Fruit;
    EXPECT_EQ(EnumName(Fruit::Plum2), "Plum2");
    // A value without a name is written as its number, but parsing does not accept a number back.
    EXPECT_EQ(EnumName(Fruit{2}), "2");
    EXPECT_EQ(EnumName(Fruit{-1}), "-1");
    EXPECT_EQ(ParseEnum<Fruit>("Pear"), Fruit::Pear);
    for (const char* text : {"pear", "", "2"}) EXPECT_EQ(ParseEnum<Fruit>(text), std::nullopt) << text;
    EXPECT_THAT(EnumValues<Fruit>(), testing::ElementsAre(Fruit::Pear, Fruit::Plum2));
}

}  // namespace
