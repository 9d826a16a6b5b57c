// A physics step reads again only the colliders whose object moved, turned or scaled (itself or
// through a parent) and looks their body up again only when bodies joined or left: every such
// change to a collider that has stood still for a step must still be seen by the next step.
#include <functional>

#include "PhysicsFixture.h"

using namespace platform;
using namespace battlekit_test;

namespace {

// "a" (with a kinematic body) stands under the object "holder" at x = 0, "b" (no body) at x = 3:
// apart. Each change brings them together, or gives a standing pair that could not report a body.
struct StandingChange {
    const char* what;
    std::function<void(GameObject& holder, GameObject& a, GameObject& b, Runtime& rt)> change;
};
// Names the case in test listings by what it changes.
void PrintTo(const StandingChange& c, std::ostream* os) { *os << c.what; }

class SeenAfterStandingStill : public PhysicsTest, public ::testing::WithParamInterface<StandingChange> {};

TEST_P(SeenAfterStandingStill, TheNextStepReportsTheContact) {
    GameObject& holder = rt.scene().createObject("holder");
    GameObject& a = box("a", {0, 0, 0});
    a.transform().setParent(&holder.transform());
    GameObject& b = box("b", {3, 0, 0}, glm::vec3(1.0f), Body::None);
    EXPECT_EQ(stepAndTake(), "");
    EXPECT_EQ(stepAndTake(), "");  // both stood still for a whole step
    GetParam().change(holder, a, b, rt);
    EXPECT_EQ(stepAndTake(), "a.enter(b) b.enter(a)");
}

INSTANTIATE_TEST_SUITE_P(Changes, SeenAfterStandingStill,
                         ::testing::Values(StandingChange{"moved itself",
                                                          [](GameObject&, GameObject& a, GameObject&, Runtime&) {
                                                              a.transform().setPosition({2.2f, 0, 0});
                                                          }},
                                           StandingChange{"moved with its parent",
                                                          [](GameObject& holder, GameObject&, GameObject&, Runtime&) {
                                                              holder.transform().setPosition({2.2f, 0, 0});
                                                          }},
                                           StandingChange{"scaled with its parent",
                                                          [](GameObject& holder, GameObject&, GameObject&, Runtime&) {
                                                              holder.transform().setLocalScale({5.2f, 1, 1});
                                                          }},
                                           StandingChange{
                                               "turned with its parent",
                                               [](GameObject& holder, GameObject& a, GameObject&, Runtime& rt) {
                                                   // a long box along z, then a step, then a quarter turn round y along
                                                   // x
                                                   a.getComponent<BoxCollider>()->size = {1, 1, 5.2f};
                                                   rt.step();
                                                   holder.transform().setRotation(
                                                       glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
                                               }},
                                           StandingChange{"the other one moved",
                                                          [](GameObject&, GameObject&, GameObject& b, Runtime&) {
                                                              b.transform().setPosition({0.8f, 0, 0});
                                                          }},
                                           StandingChange{"the other one grew",
                                                          [](GameObject&, GameObject&, GameObject& b, Runtime&) {
                                                              b.getComponent<BoxCollider>()->size = {5.2f, 1, 1};
                                                          }},
                                           StandingChange{"the other one's centre moved",
                                                          [](GameObject&, GameObject&, GameObject& b, Runtime&) {
                                                              b.getComponent<BoxCollider>()->center = {-2.2f, 0, 0};
                                                          }}));

// A pair that overlaps from the start without a body reports nothing; once one of the two
// belongs to a body (though neither moves) it does.
struct BodyChange {
    const char* what;
    std::function<void(GameObject& a, Runtime& rt)> change;
};
// Names the case in test listings by what it changes.
void PrintTo(const BodyChange& c, std::ostream* os) { *os << c.what; }

class BodyFoundWithoutMoving : public PhysicsTest, public ::testing::WithParamInterface<BodyChange> {};

TEST_P(BodyFoundWithoutMoving, TheStandingPairReports) {
    GameObject& a = box("a", {0, 0, 0}, glm::vec3(1.0f), Body::None);
    box("b", {0.8f, 0, 0}, glm::vec3(1.0f), Body::None);
    EXPECT_EQ(stepAndTake(), "");
    EXPECT_EQ(stepAndTake(), "");
    GetParam().change(a, rt);
    EXPECT_EQ(stepAndTake(), "a.enter(b) b.enter(a)");
}

INSTANTIATE_TEST_SUITE_P(Bodies, BodyFoundWithoutMoving,
                         ::testing::Values(BodyChange{"a body added to its object",
                                                      [](GameObject& a, Runtime&) {
                                                          a.addComponent<Rigidbody>()->isKinematic = true;
                                                      }},
                                           BodyChange{"a body added to a new parent, where it stands",
                                                      [](GameObject& a, Runtime& rt) {
                                                          GameObject& rider = rt.scene().createObject("rider");
                                                          rider.addComponent<Rigidbody>()->isKinematic = true;
                                                          a.transform().setParent(&rider.transform());
                                                      }},
                                           BodyChange{"taken, where it stands, under a parent that had a body",
                                                      [](GameObject& a, Runtime& rt) {
                                                          GameObject& rider = rt.scene().createObject("rider");
                                                          rider.addComponent<Rigidbody>()->isKinematic = true;
                                                          rt.step();  // the rider's body has joined
                                                          a.transform().setParent(&rider.transform());
                                                      }},
                                           BodyChange{"a switched-off body switched on", [](GameObject& a, Runtime&) {
                                                          auto* body = a.addComponent<Rigidbody>();
                                                          body->isKinematic = true;
                                                          body->setEnabled(false);
                                                          body->setEnabled(true);
                                                      }}));

}  // namespace
