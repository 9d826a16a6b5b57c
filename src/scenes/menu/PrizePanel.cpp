/*
 * Lays out the prize column and its pop-up, then wires them to the components that do the work.
 * DailyRewards is the hub: it receives the adverts, the pop-up, its amount text, the sound, the
 * countdown and the caption, and the three reward buttons call into it. It is therefore created
 * after the pop-up and before the buttons, whose callbacks hold a Ref to it. Gold takes a separate
 * path, from GoldCounter through a ValuePanel to the label.
 */
#include "scenes/menu/PrizePanel.h"

#include <string>

#include "platform/ads/AdvertComponent.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Scene.h"
#include "platform/ui/PanelController.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/ValuePanel.h"
#include "progression/AdsManager.h"
#include "progression/DailyRewards.h"
#include "progression/GoldCounter.h"
#include "scenes/menu/MenuLayout.h"
#include "scenes/menu/MenuStyle.h"
#include "village_ui/WindowPictures.h"

namespace scenes {

using namespace platform;
using namespace platform::ui;
namespace st = style;

namespace {

// Places in the prize column, from its lower-left corner.
Placement inColumn(float y, float h) { return Placement{{0.5f, 0.0f}, {0, y}, {300, h}, {0.5f, 0.0f}}; }

// An offer button: what it pays in bold, and how it is paid for below.
Button& makeOffer(GameObject& column, const std::string& name, float y, const std::string& pays,
                  std::function<void()> onClick) {
    // The button's own caption stays empty because the offer needs two texts of different size.
    // The upper spans -6 to 50 from the centre and the lower -52 to -8, so they do not overlap
    // within the height of 130.
    Button& b = makeButton(column, name, inColumn(y, 130), "", st::offerBlue(), std::move(onClick));
    makeText(b.gameObject(), name + "Pays", Placement{{0.5f, 0.5f}, {0, 22}, {280, 56}}, pays, 40, st::parchment())
        .bold = true;
    makeText(b.gameObject(), name + "Price", Placement{{0.5f, 0.5f}, {0, -30}, {280, 44}}, "watch an advert", 28,
             st::parchment());
    return b;
}

}  // namespace

void buildPrizePanel(GameObject& homeWindow, Scene& scene, ads::AdvertComponent* adverts) {
    GameObject& column = makeElement(homeWindow, "PrizeColumn", menu_layout::prizeColumnPlace());
    makeImage(column, "PrizeColumnBack", Placement{{0.5f, 0.5f}, {0, 0}, {300, 700}}, st::panel(), "", 30.0f)
        .raycastTarget = false;

    // The gold balance.
    makeImage(column, "MenuGoldCoin", Placement{{0.0f, 1.0f}, {50, -50}, {72, 72}}, rgb(0xFFFFFF),
              village_ui::pictures::use(village_ui::pictures::kGold))
        .raycastTarget = false;
    // Starts empty and is pinned by its left edge, so longer amounts grow away from the coin.
    Text& goldText = makeText(column, "MenuGoldText", Placement{{0.0f, 1.0f}, {92, -50}, {190, 70}, {0.0f, 0.5f}}, "",
                              48, st::gold(), Text::Align::MiddleLeft);
    goldText.bold = true;
    auto* goldPanel = goldText.gameObject().addComponent<ValuePanel>();
    goldPanel->label = &goldText;
    // The counter lives on an object of its own, not under the home window, and reaches the label
    // through the panel.
    scene.createObject("MenuGold").addComponent<progression::GoldCounter>()->panel = goldPanel;

    // The prize pop-up, over the middle of the home window, hidden until a prize is paid.
    GameObject& shower = makeElement(homeWindow, "PrizeShower", Placement{{0.5f, 0.0f}, {0, 470}, {900, 520}});
    makeImage(shower, "PrizeShowerBack", Placement{{0.5f, 0.5f}, {0, 0}, {900, 520}}, st::parchment(), "", 36.0f);
    makeText(shower, "PrizeShowerTitle", Placement{{0.5f, 0.5f}, {0, 170}, {800, 80}}, "Your gold prize", 52,
             st::ink());
    // Left empty here; the text is handed to DailyRewards below, as is the pop-up itself.
    Text& amount =
        makeText(shower, "PrizeAmount", Placement{{0.5f, 0.5f}, {0, 40}, {800, 140}}, "", 110, rgb(0x8A5A00));
    amount.bold = true;
    auto* showerPanel = shower.addComponent<PanelController>();
    Ref<PanelController> showerRef(showerPanel);
    Button& ok = makeButton(
        shower, "PrizeOkButton", Placement{{0.5f, 0.5f}, {0, -160}, {320, st::kButtonHeight}}, "Great!", st::leaf(),
        [showerRef] {
            // Closes through the PanelController instead of switching the object off directly,
            // unlike the initial hiding below.
            if (showerRef) showerRef->Hide();
        },
        44);
    (void)ok;
    shower.setActive(false);

    auto* tada = scene.createObject("TADASound").addComponent<SoundSource>();
    tada->clip = audio::AudioClip::loadAsset("tada");

    GameObject& rewardsObj = scene.createObject("DailyRewards");
    auto* rewards = rewardsObj.addComponent<progression::DailyRewards>();
    // Despite its name, this field takes the advert component itself, the same one given to the
    // separate progression::AdsManager at the end.
    rewards->AdsManager = adverts;
    rewards->PrizeAmount = &amount;
    rewards->PrizeShower = &shower;
    rewards->TADASound = tada;
    const Ref<progression::DailyRewards> rewardsRef(rewards);

    // The prize button: what it does now, and the countdown.
    Button& prize = makeButton(column, "PrizeButton", inColumn(330, 240), "", st::gold(), [rewardsRef] {
        if (rewardsRef) rewardsRef->GetPrize();
    });
    Text& caption =
        makeText(prize.gameObject(), "PrizeCaption", Placement{{0.5f, 0.5f}, {0, 60}, {280, 60}}, "", 30, st::ink());
    caption.bold = true;
    // The time written here is a starting text; the label goes to DailyRewards as textDay.
    Text& countdown = makeText(prize.gameObject(), "textDay", Placement{{0.5f, 0.5f}, {0, -25}, {290, 84}}, "02:00:00",
                               58, st::ink());
    countdown.bold = true;
    // Fixed words, not derived from the reward code: if the amounts paid in DailyRewards change,
    // this range must be changed by hand. The same holds for the captions of the two offers.
    makeText(prize.gameObject(), "PrizeRange", Placement{{0.5f, 0.5f}, {0, -90}, {280, 44}}, "100 to 200 gold", 28,
             st::ink());
    rewards->textDay = &countdown;
    rewards->prizeCaption = &caption;

    // The column is stacked by lower edges with gaps of 25: the lower offer spans 20 to 150, this
    // one 175 to 305, and the prize button 330 to 570. A change of one height means moving
    // whatever stands above it.
    makeOffer(column, "WinMoneyButton", 175, "+100 gold", [rewardsRef] {
        if (rewardsRef) rewardsRef->WinMoney();
    });
    makeOffer(column, "Win30MinButton", 20, "-30 minutes", [rewardsRef] {
        if (rewardsRef) rewardsRef->Win30MinTime();
    });

    scene.createObject("AdsManager").addComponent<progression::AdsManager>()->AdsSupplier = adverts;
}

}  // namespace scenes
