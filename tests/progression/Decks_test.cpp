// The decks: drops on the deck slots, storing a deck once all five slots hold a card, opening a
// deck for editing, choosing the battle deck and its preview, the fight button, the versus screen
// with its enemy draw, and the card picked for upgrade.
#include <algorithm>
#include <set>

#include "DecksFixture.h"
#include "platform/core/Random.h"

namespace deck_test {
namespace {

using platform::logsink::takeNew;

// What the five slots show when no card lies on them.
std::vector<std::string> unknown5() { return std::vector<std::string>(5, "unknownCard"); }

TEST_F(DeckFixture, ADropShowsTheCardAndRecordsItUnderTheSlotsName) {
    drop("human_wizard", 3);
    // The dropped card is set as the override sprite, so the test reads that field and not just
    // the sprite that ends up on show.
    EXPECT_EQ(drops[2]->receivingImage->overrideSprite, "human_wizard");
    EXPECT_EQ(PlayerPrefs::GetString("spot3"), "human_wizard");
    EXPECT_FALSE(PlayerPrefs::HasKey("spot1"));
    EXPECT_FALSE(PlayerPrefs::HasKey("deck1spot3")) << "four slots are still empty";
    EXPECT_FALSE(PlayerPrefs::HasKey("deck1"));
    const auto lines = takeNew();
    ASSERT_FALSE(lines.empty());
    // The line ends with the picture of a slot that is still empty, which is why the deck was not
    // stored.
    EXPECT_EQ(lines.back(), "hhh NONO DeckunknownCard");
    EXPECT_TRUE(il->cardDropSound->isPlaying()) << "every drop plays the sound";
}

// The slots are filled in order, so the first four drops each leave at least one slot empty and
// neither the deck's mark nor its first card may exist. The fifth drop writes all five cards and
// the mark together.
TEST_F(DeckFixture, TheDeckIsStoredAtTheFifthDropAndAgainAtEveryLaterDrop) {
    const std::vector<std::string> cards{"dead_archer", "human_wizard", "undead_fighter", "reseructer",
                                         "skeleton_warrior"};
    for (int slot = 1; slot <= 4; ++slot) {
        drop(cards[static_cast<size_t>(slot - 1)], slot);
        EXPECT_FALSE(PlayerPrefs::HasKey("deck1")) << "after drop " << slot;
        EXPECT_FALSE(PlayerPrefs::HasKey("deck1spot1")) << "after drop " << slot;
    }
    // Throws away the lines of the first four drops, so the next call returns just what the fifth
    // one logged.
    takeNew();
    drop(cards[4], 5);
    EXPECT_EQ(storedDeck(1), cards);
    EXPECT_EQ(PlayerPrefs::GetInt("deck1"), 1);
    // One line per slot in slot order, made of the deck's key and the card id with nothing between
    // them.
    EXPECT_EQ(takeNew(), (std::vector<std::string>{"deck1dead_archer", "deck1human_wizard", "deck1undead_fighter",
                                                   "deck1reseructer", "deck1skeleton_warrior"}));
    // No deck was opened in this test, and in that state drops go to deck 1.
    EXPECT_FALSE(PlayerPrefs::HasKey("deck2"));

    drop("human_cleric", 2);
    EXPECT_EQ(storedDeck(1)[1], "human_cleric") << "a complete deck is stored again at once";
    EXPECT_EQ(PlayerPrefs::GetString("spot2"), "human_cleric");
}

// Opening deck 2 fills the slots with its cards and makes it the target. The drop on slot 4 then
// stores the whole row again: skeleton_warrior gives way to undead_fighter, the other four cards
// are written back as shown, and deck 1 keeps its own.
TEST_F(DeckFixture, DropsGoToTheDeckOpenedLast) {
    storeDeck(1, kDeck1);
    storeDeck(2, kDeck2);
    il->LoadCharacterDeck(2);
    drop("undead_fighter", 4);
    EXPECT_EQ(storedDeck(2), (std::vector<std::string>{"human_wizard", "dead_archer", "human_warrior", "undead_fighter",
                                                       "undead_warrior"}));
    EXPECT_EQ(storedDeck(1), kDeck1);
}

// What a drop without a lifted portrait leaves behind: only the frame colour is reset.
TEST_F(DeckFixture, DropsThatCarryNoPortraitChangeNothingButTheFrame) {
    struct Case {
        const char* what;
        std::function<void(DeckFixture&, platform::ui::PointerEventData&)> arrange;
    };
    // The cases share one fixture and run in this order. The last one clears the slot's receiving
    // image for good, so a case that needs the image has to stand before it.
    const Case cases[] = {
        {"nothing dragged", [](DeckFixture&, platform::ui::PointerEventData&) {}},
        {"dragged object without a drag source",
         [](DeckFixture& f, platform::ui::PointerEventData& e) {
             // A preview picture is a real scene object, but it has no DragMe component.
             e.pointerDrag = &f.il->BattleCards[0]->gameObject();
         }},
        {"portrait not lifted",
         [](DeckFixture& f, platform::ui::PointerEventData& e) {
             // The drag source is there, but OnBeginDrag was not called, so the portrait is not
             // being carried.
             e.pointerDrag = &f.portrait("human_wizard").gameObject();
         }},
        {"slot without receiving image",
         [](DeckFixture& f, platform::ui::PointerEventData& e) {
             e.pointerDrag = &f.portrait("human_wizard").gameObject();
             // Moving 50 upwards from the press point counts as a lift, so in this case the
             // missing image is the one thing that stops the drop.
             e.position = e.pressPosition + glm::vec2(0, 50);
             f.portrait("human_wizard").OnBeginDrag(e);
             f.drops[0]->receivingImage.reset();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DeckFixture* f = this;
        platform::ui::PointerEventData e;
        c.arrange(*f, e);
        // Lit by hand first; a frame already in its normal colour would pass the check below even
        // if OnDrop did not reset it.
        drops[0]->containerImage->color = drops[0]->highlightColor;
        drops[0]->OnDrop(e);
        EXPECT_EQ(drops[0]->containerImage->color, normal);
        EXPECT_FALSE(PlayerPrefs::HasKey("spot1"));
        // rfind with start 0 can match only at the beginning, so a result of 0 means the line
        // starts with "hhh". Such a line is logged when a drop looks through the slots for a
        // complete deck.
        for (const auto& line : takeNew()) EXPECT_NE(line.rfind("hhh", 0), 0u) << "the deck was not looked at";
        // Ends the lift begun by the last case; in the earlier cases the portrait was never picked
        // up.
        portrait("human_wizard").OnEndDrag(e);
    }
}

// Takes the same event through enter, lift, enter, exit and end. The first enter comes before the
// lift and must leave the frame alone, which shows that having a portrait in pointerDrag is not
// enough.
TEST_F(DeckFixture, TheFrameLightsUpOnlyWhileACardIsDraggedOverIt) {
    platform::ui::PointerEventData e;
    e.pointerDrag = &portrait("human_archer").gameObject();
    drops[1]->OnPointerEnter(e);
    EXPECT_EQ(drops[1]->containerImage->color, normal) << "pressed but not lifted yet";
    e.position = {0, 60};
    portrait("human_archer").OnBeginDrag(e);
    // Stops here if the lift failed, because the next line dereferences the floating copy.
    ASSERT_TRUE(portrait("human_archer").carrying());
    EXPECT_EQ(portrait("human_archer").icon()->name(), "icon");
    drops[1]->OnPointerEnter(e);
    EXPECT_EQ(drops[1]->containerImage->color, glm::vec4(1, 1, 0, 1));
    drops[1]->OnPointerExit(e);
    EXPECT_EQ(drops[1]->containerImage->color, normal);
    portrait("human_archer").OnEndDrag(e);
    EXPECT_FALSE(portrait("human_archer").carrying()) << "the floating copy goes when released";
}

// Opening an unsaved deck twice takes two different paths. The first call finds no key, writes the
// mark 0 and leaves the slots as they were; the second finds that 0 and turns all the slots face
// down.
TEST_F(DeckFixture, OpeningADeckThatWasNeverSavedMarksItIncompleteAndLeavesTheSlots) {
    storeDeck(1, kDeck1);
    il->LoadCharacterDeck(1);
    takeNew();
    il->LoadCharacterDeck(2);
    EXPECT_FALSE(il->deck1);
    EXPECT_EQ(takeNew(), std::vector<std::string>{"**deck 2does  not exist"});
    EXPECT_TRUE(PlayerPrefs::HasKey("deck2"));
    // The default of 9 would come back if there were no entry, so 0 is a value that was really
    // stored.
    EXPECT_EQ(PlayerPrefs::GetInt("deck2", 9), 0);
    // The slots still show deck 1 although the loader's flag has already left it.
    EXPECT_EQ(slots(), kDeck1);

    il->LoadCharacterDeck(2);
    EXPECT_EQ(takeNew(), std::vector<std::string>{"**deck 2is empty"});
    EXPECT_EQ(slots(), unknown5());
    // The slot's own picture is separate from the card image on top of it, and both go back to the
    // face-down card.
    for (const auto& spot : il->Cardsspots) EXPECT_EQ(spot->getComponent<Image>()->activeSprite(), "unknownCard");
}

// The first line lists the cards in slot order, while the "::" lines follow the catalogue. So
// human_warrior from slot 3 is logged before human_wizard from slot 1.
TEST_F(DeckFixture, OpeningACompleteDeckShowsItsPortraitsAndLogsThemInCardOrder) {
    storeDeck(2, kDeck2);
    drop("angry_warrior", 1);  // an earlier drop's picture gives way to the opened deck
    takeNew();
    il->LoadCharacterDeck(2);
    EXPECT_EQ(slots(), kDeck2);
    EXPECT_EQ(
        takeNew(),
        (std::vector<std::string>{
            "1dragged warriors: human_wizard;dead_archer;human_warrior;skeleton_warrior;undead_warrior;",
            ":: human_warrior", ":: human_wizard", ":: skeleton_warrior", ":: undead_warrior", ":: dead_archer"}));
}

// Every slot shows what the deck stores, so the next drop cannot carry the previous deck's cards
// into this one.
TEST_F(DeckFixture, OpeningADeckWithARepeatedOrUnknownCardShowsWhatItStores) {
    // Deck 1 is opened first so that the slots hold other cards. If the repeated wizard or the
    // unknown id were skipped, slot 2 would still show human_cleric and slot 3 human_archer.
    storeDeck(1, kDeck1);
    storeDeck(2, {"human_wizard", "human_wizard", "no_such_card", "skeleton_warrior", "undead_warrior"});
    il->LoadCharacterDeck(1);
    il->LoadCharacterDeck(2);
    EXPECT_EQ(slots(), (std::vector<std::string>{"human_wizard", "human_wizard", "unknownCard", "skeleton_warrior",
                                                 "undead_warrior"}));
    // Slot 3 was the one face-down slot, so this drop completes the row and stores it. The
    // repeated wizard is stored twice, as shown.
    drop("dead_archer", 3);
    EXPECT_EQ(storedDeck(2), (std::vector<std::string>{"human_wizard", "human_wizard", "dead_archer",
                                                       "skeleton_warrior", "undead_warrior"}));
}

// Numbers other than 1 and 2 must leave no mark at all, neither under their own key nor on one of
// the two real decks.
TEST_F(DeckFixture, SaveDeckMarksOnlyDecksOneAndTwo) {
    const struct {
        int number;
        bool deck1, deck2;
    } cases[] = {{1, true, false}, {2, false, true}, {0, false, false}, {3, false, false}};
    for (const auto& c : cases) {
        // Each case writes to an empty store, so a key found afterwards comes from this call
        // alone. The binding is declared after the store and ends before it.
        platform::SettingsStore fresh;
        platform::PlayerPrefs::ScopedUse use(&fresh);
        il->SaveDeck(c.number);
        EXPECT_EQ(PlayerPrefs::HasKey("deck1"), c.deck1) << c.number;
        EXPECT_EQ(PlayerPrefs::HasKey("deck2"), c.deck2) << c.number;
        EXPECT_FALSE(PlayerPrefs::HasKey("deck3"));
        if (c.deck1) {
            EXPECT_EQ(PlayerPrefs::GetInt("deck1"), 1);
        }
    }
}

// Levels are stored by card id, not by slot. undead_fighter is deliberately left without an entry
// to show the fallback of 3, while the other four cards have different levels, so labels put in
// the wrong order would be noticed.
TEST_F(DeckFixture, ChoosingADeckStoresItAndPreviewsItWithLevels) {
    storeDeck(1, kDeck1);
    storeDeck(2, {"undead_fighter", "dead_archer", "human_warrior", "skeleton_warrior", "undead_warrior"});
    for (const auto& [key, value] : std::vector<std::pair<std::string, int>>{{"leveldead_archer", 11},
                                                                             {"levelhuman_warrior", 7},
                                                                             {"levelskeleton_warrior", 4},
                                                                             {"levelundead_warrior", 5}})
        PlayerPrefs::SetInt(key, value);
    il->LoadBattleCardsDeck(2);
    EXPECT_EQ(PlayerPrefs::GetInt("chosenDeck"), 2);
    EXPECT_FALSE(il->deck1);
    EXPECT_EQ(shown(il->BattleCards), (std::vector<std::string>{"undead_fighter", "dead_archer", "human_warrior",
                                                                "skeleton_warrior", "undead_warrior"}));
    EXPECT_EQ(levels(), (std::vector<std::string>{"3", "11", "7", "4", "5"})) << "no level entry reads as 3";

    // Going back to deck 1 has to replace both the stored choice and all five pictures left by
    // deck 2.
    il->LoadBattleCardsDeck(1);
    EXPECT_EQ(PlayerPrefs::GetInt("chosenDeck"), 1);
    EXPECT_EQ(shown(il->BattleCards), kDeck1);
    EXPECT_EQ(levels()[0], "3") << "human_engineer has no level entry here";
}

// A card held twice shows in each of its slots in the preview and on the versus screen, and the
// fight button (which waits until no preview slot shows the no-deck picture) goes on.
TEST_F(DeckFixture, ADeckHoldingACardTwiceIsPreviewedSlotBySlotAndCanFight) {
    // The wizard fills slots 1, 3 and 5 and the archer 2 and 4, so the levels must alternate 11,
    // 6, 11, 6, 11. Had a card been placed only once, three preview slots would keep "btn@2x" and
    // the fight button would stop there.
    const std::vector<std::string> deck{"human_wizard", "dead_archer", "human_wizard", "dead_archer", "human_wizard"};
    storeDeck(2, deck);
    PlayerPrefs::SetInt("levelhuman_wizard", 11);
    PlayerPrefs::SetInt("leveldead_archer", 6);
    il->LoadBattleCardsDeck(2);
    EXPECT_EQ(shown(il->BattleCards), deck);
    EXPECT_EQ(levels(), (std::vector<std::string>{"11", "6", "11", "6", "11"}));
    takeNew();
    il->CheckDeckPlayersLoaded();
    EXPECT_TRUE(il->canvasVs->activeSelf());
    EXPECT_EQ(shown(il->YouCards), deck);
    const auto lines = takeNew();
    // The log goes through the catalogue and not through the slots, so a card held three times
    // still gives one line.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), ":: human_wizard"), 1) << "the log names a card once";
}

// Deck 1 has its cards but the mark 0, deck 2 was never stored, and 5 is handled as deck 2. The
// third case still logs that deck 2 does not exist, so unlike opening a deck for editing, choosing
// one does not create its mark.
TEST_F(DeckFixture, ChoosingAnIncompleteDeckLeavesThePreview) {
    storeDeck(1, kDeck1, 0);
    const struct {
        int number;
        const char* line;
    } cases[] = {{1, "**deck 1is empty"}, {2, "**deck 2does  not exist"}, {5, "**deck 2does  not exist"}};
    for (const auto& c : cases) {
        takeNew();
        il->LoadBattleCardsDeck(c.number);
        EXPECT_EQ(takeNew(), std::vector<std::string>{c.line});
        // The choice is stored even though the deck cannot be shown.
        EXPECT_EQ(PlayerPrefs::GetInt("chosenDeck"), c.number == 1 ? 1 : 2);
        EXPECT_EQ(shown(il->BattleCards), std::vector<std::string>(5, "btn@2x"));
    }
}

// Deck 1 is complete in the store, yet the preview still shows "btn@2x", and this test comes
// first. The button must return before the sound, the enemy draw and any logging.
TEST_F(DeckFixture, TheFightButtonDoesNothingBeforeADeckIsChosen) {
    storeDeck(1, kDeck1);
    il->CheckDeckPlayersLoaded();
    EXPECT_FALSE(il->canvasVs->activeSelf());
    EXPECT_TRUE(il->canvasDecks->activeSelf());
    EXPECT_TRUE(il->enemyDraw().empty());
    EXPECT_FALSE(il->DeckResultSound->isPlaying());
    // Runs well past the one-second delay before a battle, so a start that was scheduled by
    // mistake would have time to show up.
    rt.runFor(2.0);
    EXPECT_TRUE(takeNew().empty());
}

// A complete deck in the preview passes both tests: the deck and card canvases go, the versus
// canvas comes, the player's cards are filled in and the enemy's are drawn.
TEST_F(DeckFixture, TheFightButtonShowsTheVersusScreen) {
    storeDeck(2, kDeck2);
    il->LoadBattleCardsDeck(2);
    takeNew();
    il->CheckDeckPlayersLoaded();
    EXPECT_TRUE(il->canvasVs->activeSelf());
    EXPECT_FALSE(il->canvasDecks->activeSelf());
    EXPECT_FALSE(il->canvasCards->activeSelf());
    EXPECT_EQ(shown(il->YouCards), kDeck2);
    const auto lines = takeNew();
    // More lines may follow these two, so only a minimum is asked for before they are read.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "dragged warrior: human_wizard;dead_archer;human_warrior;skeleton_warrior;undead_warrior;");
    // The number after the stars is how many enemy cards were drawn, the same count as enemyDraw()
    // has below. The fixture's fixed seed makes it repeatable.
    EXPECT_EQ(lines[1], "****5");
    EXPECT_EQ(il->enemyDraw().size(), 5u);
    EXPECT_TRUE(il->DeckResultSound->isPlaying());
}

TEST_F(DeckFixture, TheFightButtonWithAnIncompleteDeckStaysOnTheDeckScreen) {
    storeDeck(1, kDeck1);
    il->LoadBattleCardsDeck(1);
    // The mark is cleared after the preview was filled. The button passes its first test, on the
    // pictures, and then stops at the second, on the stored mark; the sound is played between the
    // two.
    PlayerPrefs::SetInt("deck1", 0);
    il->CheckDeckPlayersLoaded();
    EXPECT_FALSE(il->canvasVs->activeSelf());
    EXPECT_TRUE(il->canvasDecks->activeSelf());
    EXPECT_TRUE(il->DeckResultSound->isPlaying()) << "the sound plays past the first test";
}

// CheckPlayersLoaded fills the versus screen without asking for a previewed deck, leaves the deck
// canvas on and plays no sound. setPlayersCards then overlays the cards recorded for single slots.
TEST_F(DeckFixture, TheVersusPreviewWithoutBattleAndTheLastDrops) {
    storeDeck(1, kDeck1);
    il->CheckPlayersLoaded();
    EXPECT_TRUE(il->canvasVs->activeSelf()) << "no preview test here";
    EXPECT_FALSE(il->canvasCards->activeSelf());
    EXPECT_TRUE(il->canvasDecks->activeSelf());
    EXPECT_EQ(shown(il->YouCards), kDeck1);
    EXPECT_FALSE(il->DeckResultSound->isPlaying());
    // Kept for comparison, to show that refreshing the player's cards does not draw the enemy
    // again.
    const std::vector<std::string> enemies = shown(il->EnemieImages);

    // Only slots 1 and 4 get an entry, as storeDeck writes deck keys and no spot keys. Slots 2, 3
    // and 5 therefore keep deck 1's cards.
    PlayerPrefs::SetString("spot1", "dead_archer");
    PlayerPrefs::SetString("spot4", "human_wizard");
    il->setPlayersCards();
    EXPECT_EQ(shown(il->YouCards),
              (std::vector<std::string>{"dead_archer", "human_cleric", "human_archer", "human_wizard", "reseructer"}))
        << "slots without an entry keep their card";
    EXPECT_EQ(shown(il->EnemieImages), enemies) << "no new enemy cards";
}

// The draw holds indexes into BigImgs, and position p in it belongs to enemy picture p. Fewer than
// five cards is allowed here, so the loop checks just the positions that were drawn.
TEST_F(DeckFixture, TheEnemyDrawIsFiveDifferentCardsRepeatableBySeed) {
    std::set<std::vector<int>> draws;
    for (uint64_t seed : {1u, 2u, 3u, 99u, 12345u}) {
        platform::Random::InitState(seed);
        il->setEnemieCards();
        const std::vector<int> draw = il->enemyDraw();
        ASSERT_LE(draw.size(), 5u);
        // A set drops repeats, so equal sizes mean that all drawn indexes differ.
        EXPECT_EQ(std::set<int>(draw.begin(), draw.end()).size(), draw.size()) << "no card twice";
        for (size_t p = 0; p < draw.size(); ++p) {
            ASSERT_GE(draw[p], 0);
            ASSERT_LT(draw[p], 11);
            EXPECT_EQ(il->EnemieImages[p]->activeSprite(), il->BigImgs[static_cast<size_t>(draw[p])]);
        }
        // Starting again from the same seed must give the same cards in the same order, whatever
        // the first draw left on the screen.
        platform::Random::InitState(seed);
        il->setEnemieCards();
        EXPECT_EQ(il->enemyDraw(), draw) << "same seed, same cards";
        draws.insert(draw);
    }
    // Without this check, a draw that ignored the random numbers altogether would pass everything
    // above.
    EXPECT_GT(draws.size(), 1u) << "different seeds give different draws";
}

TEST_F(DeckFixture, AShortEnemyDrawLeavesTheRestFaceDown) {
    // With five portraits there are only five attempts, and a repeat drawn twice is lost.
    il->BigImgs.resize(5);
    bool shortDraw = false;
    // Tries seeds from 1 and stops at the first short draw, as which seed gives one depends on the
    // generator. A full draw is skipped once its logged count has been checked.
    for (uint64_t seed = 1; seed < 200 && !shortDraw; ++seed) {
        platform::Random::InitState(seed);
        takeNew();
        il->setEnemieCards();
        const size_t n = il->enemyDraw().size();
        EXPECT_EQ(takeNew().back(), "****" + std::to_string(n));
        if (n == 5) continue;
        shortDraw = true;
        for (size_t p = 0; p < 5; ++p) {
            // With n = 4, positions 0 to 3 show the drawn portraits and position 4 the face-down
            // card. An earlier seed may have filled all five, so the loader has to turn the rest
            // back itself.
            EXPECT_EQ(il->EnemieImages[p]->activeSprite(),
                      p < n ? il->BigImgs[static_cast<size_t>(il->enemyDraw()[p])] : "unknownCard");
        }
    }
    // Fails if no seed gave a short draw, in which case the checks inside the loop would never
    // have run.
    EXPECT_TRUE(shortDraw);
}

// Goes through picking a card and opening the upgrade screen. Opening does nothing until a pick
// has succeeded, so the same call is made once before and once after it.
TEST_F(DeckFixture, ThePickedCardForUpgrade) {
    il->CheckPlayerChosenForUpgrade();
    EXPECT_FALSE(il->canvasUpgrade->activeSelf()) << "nothing picked yet";
    // Positions count from 0 and there are eleven cards, so 10 is the last one and 11 is just past
    // the end. It must be turned down without marking a card as chosen.
    il->CheckPlayerIsChosenForUpgrade(11);
    EXPECT_FALSE(il->ischosenCard) << "no card at that position";
    il->CheckPlayerIsChosenForUpgrade(3);
    EXPECT_TRUE(il->ischosenCard);
    // Position 3 in the catalogue is human_wizard, which is the picture expected next.
    EXPECT_EQ(il->chosenCardnum, 3);
    EXPECT_EQ(il->chosenCard->activeSprite(), "human_wizard");
    // Spoils the picture first, so the next call has to set it again. It uses the remembered
    // number 3 and not the 7 passed in, and human_wizard returns.
    il->chosenCard->sprite = "other";
    il->setPlayerImageChosenForUpgrade(7);
    EXPECT_EQ(il->chosenCard->activeSprite(), "human_wizard") << "the argument is not used";
    il->CheckPlayerChosenForUpgrade();
    EXPECT_TRUE(il->canvasUpgrade->activeSelf());
    EXPECT_FALSE(il->canvasCards->activeSelf());
    EXPECT_EQ(il->chosenCardUpgrade->activeSprite(), "human_wizard");
}

}  // namespace
}  // namespace deck_test
