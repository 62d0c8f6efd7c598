/*
 * Pins down the text formats that outlive a single run: level tags, the remote level order and the
 * keys of saved progress. The config tests need just the engine and call the parsers directly. The
 * save tests run the game's own data classes, restart, and compare what was stored with what is
 * loaded.
 */
#include "core/managers/rewarded_object_manager.h"
#include "core/utilities/extensions.h"
#include "support/game_fixture.h"

using namespace testing;

namespace {

using ConfigTest = EngineFixture;
using SavesTest = GameFixture;

TEST_F(ConfigTest, EveryTagHasItsNameAndNoOtherTextIsOne) {
    EXPECT_THAT(EnumValues<LevelIDs>(), SizeIs(468));
    for (const LevelIDs level : EnumValues<LevelIDs>()) EXPECT_EQ(ParseEnum<LevelIDs>(EnumName(level)), level);
    EXPECT_EQ(EnumName(LevelIDs::Pg), "Pg");
    EXPECT_EQ(static_cast<int>(LevelIDs::Pg), 1606);
    // Near misses: case matters, one letter is not enough and a surplus letter is not ignored.
    for (const char* text : {"", "P", "pg", "PG", "Sa", "Pga"}) EXPECT_FALSE(ParseEnum<LevelIDs>(text)) << text;
}

TEST_F(ConfigTest, AnOrderIsTakenWholeOrNotAtAll) {
    // A number before the tag names the front micro game, one after it the end game, and -1 means
    // none: "12Ga3x" gives 12, Ga and 3, and the stray x is dropped. The eleven-digit number does
    // not fit an int and counts as none. Surplus quotes at both ends do no harm.
    GameConfig::LevelOrderParser(R"(""Pg","2Ia","Na1","12Ga3x","99999999999Aa""")");
    // One bad entry rejects the whole list, even a space after a comma. The order checked below is
    // still the one taken before this loop.
    for (const char* bad : {R"("Ga","Zz")", R"("Ga","","Gb")", R"("12")", R"("Ga", "Gb")"}) {
        GameConfig::LevelOrderParser(bad);
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Remote LevelIDs are mismatched!"))) << bad;
    }
    // Neither an empty text nor the later parse replaces an order already taken.
    GameConfig::LevelOrderParser("");
    GameConfig::LevelOrderParse();
    using enum LevelIDs;
    EXPECT_THAT(GameConfig::LevelOrder(), ElementsAre(Pg, Ia, Na, Ga, Aa));
    EXPECT_THAT(GameConfig::FrontMicroGameOrder(), ElementsAre(-1, 2, -1, 12, -1));
    EXPECT_THAT(GameConfig::EndMicroGameOrder(), ElementsAre(-1, -1, 1, 3, -1));
}

TEST_F(ConfigTest, TheBuiltInOrderStandsInAndAPinnedLevelOutlastsAnyOrder) {
    GameConfig::LevelOrderParse();
    EXPECT_THAT(GameConfig::LevelOrder(), SizeIs(80));
    EXPECT_EQ(GameConfig::GetMiniGameDescription("R"), "");
    // The pin comes before the new order and still wins over it.
    GameConfig::PinLevel(LevelIDs::Ac);
    GameConfig::LevelOrderParser(R"("Ga")");
    EXPECT_THAT(GameConfig::LevelOrder(), ElementsAre(LevelIDs::Ac));
}

TEST_F(ConfigTest, EveryGamesTitleIsInAPlayersWords) {
    for (char letter = 'A'; letter <= 'Q'; ++letter) {
        const std::string title = GameConfig::GetMiniGameDescription(std::string(1, letter));
        // As shown: words run together in a name of the code would be pulled apart.
        EXPECT_EQ(Extensions::SeparateCamelCaseWise(title), title) << letter;
    }
}

TEST_F(SavesTest, ProgressKeepsItsKeysKindsAndDefaults) {
    GameData game;
    game.LoadFromStorage();
    EXPECT_TRUE(game.Vibration() && game.Sound() && !game.IsHandHurt());
    EXPECT_EQ(game.CurrentHandPlasterIndex(), -1);

    game.SetSecondaryScore(1);
    game.SetCurrentKeyCount(1);
    game.SetRewardedSpinCount(1);
    game.SetCurrentHandPlasterIndex(1);
    game.SetIsHandHurt(true);
    CharacterData character;
    // The first seven levels reward one item for each of the seven slots, so all seven slot keys
    // are filled.
    for (int level = 0; level < 7; ++level) character.SetSlot(GameConfig::GetRewardedItemAtLevel(level));
    character.SetRewardLevelIndex(1);
    character.SetCompanionLevelIndex(1);
    character.SetGainedPercentage(0.5f);
    // Companion 1 is added twice but stored once, in the order of first arrival: "1,0".
    for (const int index : {1, 0, 1}) character.AddCompanion(*GameConfig::GetCompanionAtIndex(index));
    Restart();

    // Read by raw key, not through the classes: a renamed key would cost players their progress,
    // and it fails here. All the integers were set to 1, so one loop can check them.
    for (const char* key : {"__SECONDARYSCOREKEY__", "__REWARDEDKEYKEY__", "__REWARDEDSPINKEY",
                            "__HANDPLASTERINDEXKEY__", "__ISHANDHURT__", "__HANDSLOTTYPEKEY__", "__HEADSLOTTYPEKEY__",
                            "__FEETSLOTTYPEKEY__", "__BACKSLOTTYPEKEY__", "__BELTSLOTTYPEKEY__", "__FACESLOTTYPEKEY__",
                            "__NECKSLOTTYPEKEY__", "__REWARDLEVELINDEXKEY__", "__COMPANIONLEVELINDEXKEY__"}) {
        EXPECT_EQ(Settings::GetInt(key), 1) << key;
    }
    EXPECT_EQ(Settings::GetFloat("__GAINEDPERCENTAGEKEY__"), 0.5f);
    EXPECT_EQ(Settings::GetString("__COMPANIONTYPEKEY__"), "1,0");
}

TEST_F(SavesTest, DamagedValuesAreSkippedOrReadAsTheirFirstState) {
    StartGame();
    EXPECT_EQ(Settings::GetString("__RODI__"), "True");
    EXPECT_EQ(Settings::GetInt("JapanesePlane_2"), 2);
    // No item state has the number 77, so the item reads as locked. Negative amounts read as 0 and
    // a negative plaster index as -1.
    Settings::SetInt("JapanesePlane_1", 77);
    Settings::SetInt("__HANDPLASTERINDEXKEY__", -9);
    Settings::SetInt("__SCORESAVEKEY__", -1);
    Settings::SetInt("__SECONDARYSCOREKEY__", -40);
    // The unreadable and the empty entry are skipped, which leaves the companion numbered 1.
    Settings::SetString("__COMPANIONTYPEKEY__", "x,,1");
    Restart();

    EXPECT_EQ(RewardedObjectManager::GetItemData(MiniGameTypes::JapanesePlane, 1), ItemStatus::Lock);
    EXPECT_EQ(GameDataManager::CurrentHandPlasterIndex(), -1);
    EXPECT_EQ(GameDataManager::Score(), 0);
    EXPECT_EQ(GameDataManager::SecondaryScore(), 0);
    CharacterData character;
    character.LoadFromStorage();
    EXPECT_THAT(character.Companions(), ElementsAre(CharacterData::CompanionTypes::Akita));
}

}  // namespace
