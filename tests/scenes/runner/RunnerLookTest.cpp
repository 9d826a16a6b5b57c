// The runner as a player reads it: the obstacles look like wood and stone under the green the
// spawner gives them, the end-of-road card is solid with the running screen gone from under it
// and tells the distance, and the turbo gauge's word stands on a plate of its own.
#include <string>
#include <vector>

#include "RunnerFixture.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Screen.h"
#include "support/Contrast.h"
#include "support/UiLayout.h"

namespace runner_test {
namespace {

using platform::GameObject;
using testing_support::contrast;
using testing_support::inside;
using testing_support::overlaps;
using testing_support::rectOf;
using testing_support::solidBehind;

// The share of an object's drawn corners whose colour (vertex colour times its material's) holds
// red: wood, stone and iron do; the spawner's plain green does not.
float shareNotGreen(const GameObject& obj) {
    int all = 0, other = 0;
    for (const platform::MeshRenderer* r : obj.getComponents<platform::MeshRenderer>()) {
        const glm::vec4 tint = r->sharedMaterial ? r->sharedMaterial->color : glm::vec4(1.0f);
        for (const auto& v : r->mesh->data().vertices) {
            ++all;
            if ((v.color * tint).r >= 0.2f) ++other;
        }
    }
    return all == 0 ? 0.0f : static_cast<float>(other) / static_cast<float>(all);
}

TEST(RunnerLook, ObstaclesKeepTheLookOfWoodAndStoneUnderTheSpawnersGreen) {
    RunnerGame g(true);
    g.run(9.0);  // the first cubes come five seconds in, then one every one and a half
    int seen = 0;
    for (const auto& o : g.game.scene().objects()) {
        if (o->name() != "EnemyCube(Clone)" && o->name() != "HornedCube(Clone)") continue;
        ++seen;
        SCOPED_TRACE(o->name());
        const auto* first = o->getComponent<platform::MeshRenderer>();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->sharedMaterial->color, glm::vec4(0, 1, 0, 1));  // the spawner's colour stays
        EXPECT_GE(shareNotGreen(*o), 0.3f);                              // a flat green cube has none
    }
    EXPECT_GE(seen, 2);
}

// Runs the match to the serpent at the end of the road.
void runToTheEnd(RunnerGame& g) {
    g.run(2.0);
    for (int i = 0; i < 14; ++i) g.road()->spawnTile();
    const glm::vec3 serpent = g.road()->Snake->transform().position();
    g.player()->transform().setPosition({0.0f, 0.0f, serpent.z - 6.0f});
    g.run(4.0);
}

TEST(RunnerLook, TheEndCardIsSolidHidesTheRunningScreenAndTellsTheDistance) {
    RunnerGame g;
    g.run(3.0);
    const std::string distance = g.game.find("distanceTxt")->getComponent<platform::ui::Text>()->text();
    EXPECT_TRUE(g.game.active("LeftButton"));
    runToTheEnd(g);
    ASSERT_TRUE(g.shown("canvasResultFinal"));
    GameObject* card = g.game.find("canvasResultFinal");
    EXPECT_EQ(card->getComponent<platform::ui::Image>()->color.a, 1.0f);
    for (const char* running :
         {"CoinsPanel", "DistancePanel", "LeftButton", "RightButton", "TurboButton", "TurboGauge"})
        EXPECT_FALSE(g.game.active(running)) << running;
    const std::string shown = g.game.find("distanceTxt")->getComponent<platform::ui::Text>()->text();
    EXPECT_NE(shown, distance);  // the runner got further since
    GameObject* onCard = g.game.find("distanceRun");
    ASSERT_NE(onCard, nullptr);
    EXPECT_EQ(onCard->getComponent<platform::ui::Text>()->text(), shown);
}

TEST(RunnerLook, TheEndCardAndTheTurboWordReadAtEachPhoneSize) {
    for (const glm::ivec2 size : {glm::ivec2{2400, 1080}, glm::ivec2{1200, 540}}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        RunnerGame g;
        platform::Screen::setSize(size.x, size.y);
        g.frames(1);

        // The turbo's word: on its own solid plate, clear of the gauge and the button.
        GameObject* word = g.game.find("TurboGaugeLabel");
        ASSERT_NE(word, nullptr);
        const auto plate = solidBehind(*word);
        ASSERT_TRUE(plate.has_value());
        const auto* text = word->getComponent<platform::ui::Text>();
        EXPECT_GE(text->fontSize, 28);
        EXPECT_GE(contrast(glm::vec3(text->color), *plate), 4.5f);
        const GameObject& plateObj = word->transform().parent()->gameObject();
        EXPECT_TRUE(inside(rectOf(*word), rectOf(plateObj)));
        for (const char* other : {"TurboGauge", "TurboButton", "RightButton"})
            EXPECT_FALSE(overlaps(rectOf(plateObj), rectOf(*g.game.find(other)))) << other;

        // The card's labels and buttons: big enough, clear of each other, on the card.
        runToTheEnd(g);
        g.run(0.5);  // the card's pop is over
        GameObject* card = g.game.find("canvasResultFinal");
        std::vector<GameObject*> pieces;
        for (const auto& o : g.game.scene().objects()) {
            if (!o->activeInHierarchy() || o.get() == card) continue;
            bool onCard = false;
            for (const platform::Transform* t = o->transform().parent(); t != nullptr; t = t->parent())
                onCard = onCard || &t->gameObject() == card;
            if (!onCard) continue;
            if (auto* label = o->getComponent<platform::ui::Text>()) {
                if (label->text().empty()) continue;
                EXPECT_GE(label->fontSize, 28) << o->name();
                const auto ground = solidBehind(*o);
                ASSERT_TRUE(ground.has_value()) << o->name();
                EXPECT_GE(contrast(glm::vec3(label->color), *ground), 4.5f) << o->name();
                if (o->transform().parent()->gameObject().getComponent<platform::ui::Button>()) continue;
                pieces.push_back(o.get());
            } else if (o->getComponent<platform::ui::Button>()) {
                EXPECT_GE(rectOf(*o).size.y, 96.0f - 0.01f) << o->name();
                pieces.push_back(o.get());
            }
        }
        EXPECT_GE(pieces.size(), 8u);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_TRUE(inside(rectOf(*pieces[i]), rectOf(*card))) << pieces[i]->name();
            for (std::size_t j = i + 1; j < pieces.size(); ++j)
                EXPECT_FALSE(overlaps(rectOf(*pieces[i]), rectOf(*pieces[j])))
                    << pieces[i]->name() << " and " << pieces[j]->name();
        }
    }
}

}  // namespace
}  // namespace runner_test
