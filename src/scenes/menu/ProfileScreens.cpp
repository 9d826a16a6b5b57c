/*
 * Fills the profile window with three pages, the player's figures, the achievement counters and
 * the king's moods, and puts a row of tabs above them. Each page builder creates the progression
 * component for its page and hands it the labels and pictures it made. ProfileTabs then shows one
 * page at a time, while AchievementBars reads the stored counters every frame and resizes the
 * bars. The mood pictures are registered before any page is built, since the pages ask for them by
 * name.
 */
#include "scenes/menu/ProfileScreens.h"

#include <array>
#include <string>

#include "platform/core/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/PanelController.h"
#include "platform/ui/UiFactory.h"
#include "progression/ProfileKeys.h"
#include "progression/ProfileScreens.h"
#include "scenes/art/MoodArt.h"
#include "scenes/menu/MenuStyle.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes {

using namespace platform;
using namespace platform::ui;
namespace st = style;
using style::at;

namespace {

// Position i holds the picture of mood i, so a stored mood number can serve directly as an index;
// keep the order of kMoods.
std::vector<std::string> moodPictures() {
    std::vector<std::string> out;
    for (int i = 0; i < static_cast<int>(progression::kMoods.size()); ++i)
        out.push_back(progression::moodPictureName(i));
    return out;
}

// Which of the three tabs shows; the tab of the page shown is lit.
class ProfileTabs : public Component {
public:
    std::array<Ref<GameObject>, 3> pages;
    std::array<Ref<Button>, 3> tabs;

    // Empty entries are skipped, so a call before the arrays are filled changes nothing. A page
    // number outside 0 to 2 would hide all the pages and light no tab.
    void show(int page) {
        for (size_t i = 0; i < pages.size(); ++i) {
            if (pages[i]) pages[i]->setActive(static_cast<int>(i) == page);
            if (!tabs[i]) continue;
            const bool lit = static_cast<int>(i) == page;
            if (auto* img = tabs[i]->getComponent<Image>()) img->color = lit ? st::gold() : st::stone();
            // Dark words on the lit gold tab, light ones on the stone tabs: both read at 4.5:1.
            if (Transform* t = tabs[i]->transform().Find(tabs[i]->gameObject().name() + "Text")) {
                if (auto* caption = t->gameObject().getComponent<Text>())
                    caption->color = lit ? st::ink() : glm::vec4(1.0f);
            }
        }
    }

protected:
    // Reopening the window brings it back to the first tab, whichever was open before.
    void OnEnable() override { show(0); }
};

// The achievement bars follow the counters.
class AchievementBars : public Component {
public:
    struct Bar {
        std::string key;
        int target = 1;
        StatRow row;
    };
    std::vector<Bar> bars;

protected:
    // Polling late in the frame lets a counter changed during the frame's updates move its bar at
    // once; 250 of 500 fills half of it.
    void LateUpdate() override {
        // The labels keep the counters' own text ("0/500"); only the bars move.
        for (const Bar& b : bars) b.row.showBar(PlayerPrefs::GetInt(b.key), b.target);
    }
};

void buildProfilePage(GameObject& page, Scene& scene) {
    auto* pm = scene.createObject("PlayerManager").addComponent<progression::PlayerManager>();
    pm->profileimgs = moodPictures();
    Image& picture = makeImage(page, "profileimg", at(-460, 420, 400, 400), glm::vec4(1.0f), pm->profileimgs[0]);
    picture.raycastTarget = false;
    pm->profileimg = &picture;
    Text& name = makeText(page, "username", at(180, 640, 760, 90), "No name yet", 64, st::gold());
    name.bold = true;
    pm->username = &name;
    pm->level = &makeText(page, "level", at(180, 560, 760, 60), "", 40, st::parchment());
    // label points at the field of PlayerManager itself, so the loop below can store each text
    // there without a case per row.
    const struct {
        const char* caption;
        Ref<Text>* label;
        unsigned colour;
    } rows[] = {{"Gold", &pm->gold, 0xE8B53A}, {"Gems", &pm->gems, 0x7FD6E8}, {"Wins", &pm->wins, 0x9BE07A}};
    for (int i = 0; i < 3; ++i) {
        const float y = 450.0f - 86.0f * static_cast<float>(i);
        Image& back = makeImage(page, std::string("Profile") + rows[i].caption, at(180, y, 620, 74),
                                ui::rgba(0x00000070), "", 20.0f);
        back.raycastTarget = false;
        makeImage(back.gameObject(), std::string("Profile") + rows[i].caption + "Dot",
                  Placement{{0.0f, 0.5f}, {44, 0}, {44, 44}}, ui::rgb(rows[i].colour), "", 22.0f)
            .raycastTarget = false;
        makeText(back.gameObject(), std::string("Profile") + rows[i].caption + "Caption",
                 Placement{{0.0f, 0.5f}, {90, 0}, {260, 70}, {0.0f, 0.5f}}, rows[i].caption, 38, st::parchment(),
                 Text::Align::MiddleLeft);
        // The caption is compared as a std::string because == between two char pointers would
        // compare addresses, not letters.
        Text& value = makeText(back.gameObject(),
                               rows[i].caption == std::string("Gold")   ? "gold"
                               : rows[i].caption == std::string("Gems") ? "gems"
                                                                        : "wins",
                               Placement{{1.0f, 0.5f}, {-30, 0}, {260, 70}, {1.0f, 0.5f}}, "0", 40, st::gold(),
                               Text::Align::MiddleRight);
        value.bold = true;
        *rows[i].label = &value;
    }
    // Made even though it is hidden, so that PlayerManager has a label in this field.
    pm->winsTopPlayers = &makeText(page, "winsTopPlayers", at(180, 150, 620, 50), "", 32, st::parchment());
    // The leaderboard's line shows the wins with words around them.
    pm->winsTopPlayers->gameObject().setActive(false);
}

void buildAchievementsPage(GameObject& page, Scene& /*scene*/) {
    auto* am = page.addComponent<progression::AcheivementsManager>();
    // Sits on the page object itself, so the polling rests while another tab hides the page.
    auto* bars = page.addComponent<AchievementBars>();
    const struct {
        const char* name;
        const char* caption;
        std::string_view key;
        int target;
        Ref<Text>* label;
    } rows[] = {{"moneySpent", "Gold spent", progression::kMoneySpentKey, 500, &am->moneySpent},
                {"fight", "Battles fought", progression::kFightKey, 10, &am->fight},
                {"fightWon", "Battles won", progression::kWinsKey, 10, &am->fightWon},
                {"cardUnlocked", "Cards unlocked", progression::kCardUnlockedKey, 10, &am->cardUnlocked},
                {"playersUpgrade", "Fighters upgraded", progression::kCardsUpgradeKey, 5, &am->playersUpgrade}};
    for (int i = 0; i < 5; ++i) {
        StatRow row =
            makeStatRow(page, std::string("Achievement") + rows[i].name,
                        at(0, 640.0f - 100.0f * static_cast<float>(i), 1200, 80), rows[i].caption, st::gold());
        // The counter's own label, named as the panel's field.
        row.number->gameObject().setName(rows[i].name);
        row.number->setText(std::string("0/") + std::to_string(rows[i].target));
        // Wider than makeStatRow's 17 percent (204 of 1200), to give room to text such as "0/500".
        // With its right pivot the label now starts at 980, still clear of the bar, which ends at
        // 444 + 528 = 972.
        row.number->getComponent<RectTransform>()->sizeDelta.x = 220.0f;
        *rows[i].label = row.number;
        // The key is copied into a string of the bar's own, and the copied row still points at the
        // same widgets, so nothing here depends on the local table afterwards.
        bars->bars.push_back({std::string(rows[i].key), rows[i].target, row});
    }
}

void buildMoodsPage(GameObject& page, Scene& /*scene*/) {
    auto* mk = page.addComponent<progression::MoodKingImagesManager>();
    mk->MoodsKingImages = moodPictures();
    // A stored number outside 0 to 6 falls back to the first picture: 9 gives index 0. The bound
    // 7, here and in the loop below, has to follow the length of kMoods.
    const int stored = PlayerPrefs::GetInt(progression::kProfileImgKey, 0);
    Image& big = makeImage(page, "ImageMKing", at(-420, 450, 420, 420), glm::vec4(1.0f),
                           mk->MoodsKingImages[stored >= 0 && stored < 7 ? static_cast<size_t>(stored) : 0]);
    big.raycastTarget = false;
    mk->ImageMKing = &big;
    mk->MoodKing = &makeText(page, "MoodKing", at(-420, 190, 520, 70), "Pick a mood", 44, st::gold());
    const Ref<progression::MoodKingImagesManager> mkRef(mk);
    for (int i = 0; i < 7; ++i) {
        // Four faces to a row: i = 5 gives column 1 and row 1, so x = 210 and y = 430.
        const float x = 40.0f + 170.0f * static_cast<float>(i % 4);
        const float y = 620.0f - 190.0f * static_cast<float>(i / 4);
        const std::string picture(progression::kMoods[static_cast<size_t>(i)].button);
        Image& face = makeImage(page, "Mood" + picture, at(x, y, 150, 150), glm::vec4(1.0f), picture);
        auto* b = face.gameObject().addComponent<Button>();
        b->targetGraphic = &face;
        // All seven faces get this same action, which carries no index; the buttons differ only in
        // object name, place and picture.
        b->addListener([mkRef] {
            if (mkRef) mkRef->setImageDemonstration();
        });
    }
    makeButton(
        page, "ChooseMoodButton", at(300, 210, 420, st::kButtonHeight), "Choose this mood", st::leaf(),
        [mkRef] {
            if (mkRef) mkRef->ChooseImage();
        },
        40);
    // Shares part of the faces' area, so it is built after them to lie on top, and is switched off
    // below once its contents exist.
    Image& done = makeImage(page, "MoodChosenPanel", at(300, 450, 640, 300), ui::rgb(0x1E3A28), "", 30.0f);
    auto* pop = done.gameObject().addComponent<PanelController>();
    makeText(done.gameObject(), "MoodChosenText", Placement{{0.5f, 0.5f}, {0, 60}, {600, 80}}, "Your king's new look!",
             44, st::gold())
        .bold = true;
    const Ref<PanelController> popRef(pop);
    makeButton(done.gameObject(), "MoodChosenOkButton",
               Placement{{0.5f, 0.5f}, {0, -70}, {240, st::kSmallButtonHeight}}, "OK", st::leaf(), [popRef] {
                   if (popRef) popRef->Hide();
               });
    done.gameObject().setActive(false);
    mk->SuccefullyPanel = &done.gameObject();
}

}  // namespace

void buildProfileScreens(GameObject& profileWindow, Scene& scene) {
    registerMoodArt();
    // The tabs take the title's place.
    if (Transform* title = profileWindow.transform().Find(profileWindow.name() + "Title"))
        title->gameObject().setActive(false);
    auto* tabs = profileWindow.addComponent<ProfileTabs>();
    const char* names[] = {"ProfileTab", "AchievementsTab", "MoodsTab"};
    const char* captions[] = {"Profile", "Achievements", "Moods"};
    const Ref<ProfileTabs> tabsRef(tabs);
    for (int i = 0; i < 3; ++i) {
        GameObject& page = makeStretched(profileWindow, std::string(captions[i]) + "Page");
        tabs->pages[static_cast<size_t>(i)] = &page;
        // The action captures i by value, as the loop variable is gone by the time of a click.
        tabs->tabs[static_cast<size_t>(i)] = &makeButton(
            profileWindow, names[i], at(-300.0f + 300.0f * static_cast<float>(i), 800, 280, st::kSmallButtonHeight),
            captions[i], st::stone(),
            [tabsRef, i] {
                if (tabsRef) tabsRef->show(i);
            },
            34);
    }
    buildProfilePage(*tabs->pages[0], scene);
    buildAchievementsPage(*tabs->pages[1], scene);
    buildMoodsPage(*tabs->pages[2], scene);
    // The pages are filled while active; this call leaves only the first one showing, so they do
    // not lie over one another.
    tabs->show(0);
}

}  // namespace scenes
