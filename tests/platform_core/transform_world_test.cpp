// World values of a transform deep in a tree of parents: the world matrix is kept between reads,
// so every change anywhere up the chain must still show in the next read, bit for bit the same as
// in a tree that was never read before the change.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace {

using platform::GameObject;
using platform::Runtime;
using platform::Transform;

// A lamp on a pole on a cart, and a wagon standing by.
struct Tree {
    Transform& cart;
    Transform& pole;
    Transform& lamp;
    Transform& wagon;
};

Tree buildTree(Runtime& rt) {
    Transform& cart = rt.scene().createObject("cart").transform();
    Transform& pole = rt.scene().createObject("pole").transform();
    Transform& lamp = rt.scene().createObject("lamp").transform();
    Transform& wagon = rt.scene().createObject("wagon").transform();
    cart.setPosition({4, 0, 1});
    cart.setRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
    pole.setParent(&cart, false);
    pole.setLocalPosition({0, 2, 0.5f});
    pole.setLocalScale({1, 3, 1});
    lamp.setParent(&pole, false);
    lamp.setLocalPosition({0.25f, 1, 0});
    wagon.setPosition({-6, 0, 2});
    wagon.setRotation(glm::angleAxis(glm::radians(-75.0f), glm::vec3(0, 1, 0)));
    return {cart, pole, lamp, wagon};
}

bool sameBits(const glm::mat4& a, const glm::mat4& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; }

struct ChainChange {
    const char* what;
    std::function<void(Tree&)> change;
};
// Names the case in test listings by what it changes.
void PrintTo(const ChainChange& c, std::ostream* os) { *os << c.what; }

class WorldAfterAChange : public ::testing::TestWithParam<ChainChange> {};

TEST_P(WorldAfterAChange, IsThatOfATreeNeverReadBefore) {
    Runtime rt;
    Tree read = buildTree(rt);
    const glm::vec3 before = read.lamp.position();
    (void)read.lamp.localToWorldMatrix();
    (void)read.pole.transformPoint({1, 1, 1});
    GetParam().change(read);
    Tree fresh = buildTree(rt);
    GetParam().change(fresh);

    EXPECT_TRUE(sameBits(read.lamp.localToWorldMatrix(), fresh.lamp.localToWorldMatrix()));
    EXPECT_NE(read.lamp.position(), before);
    EXPECT_EQ(read.lamp.position(), fresh.lamp.position());
    EXPECT_EQ(read.lamp.inverseTransformPoint({1, 2, 3}), fresh.lamp.inverseTransformPoint({1, 2, 3}));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, WorldAfterAChange,
    ::testing::Values(
        ChainChange{"the lamp moved itself",
                    [](Tree& tree) {
                        tree.lamp.setLocalPosition({0, 1.5f, 0});
                    }},
        ChainChange{
            "the pole turned",
            [](Tree& tree) { tree.pole.setLocalRotation(glm::angleAxis(glm::radians(10.0f), glm::vec3(1, 0, 0))); }},
        ChainChange{"the cart moved",
                    [](Tree& tree) {
                        tree.cart.setPosition({4, 0, -3});
                    }},
        ChainChange{"the cart grew",
                    [](Tree& tree) {
                        tree.cart.setLocalScale({2, 2, 2});
                    }},
        ChainChange{"the pole went onto the wagon", [](Tree& tree) { tree.pole.setParent(&tree.wagon, false); }},
        ChainChange{"the cart was hitched to the wagon", [](Tree& tree) { tree.cart.setParent(&tree.wagon, false); }},
        ChainChange{"the lamp was taken off", [](Tree& tree) { tree.lamp.setParent(nullptr, false); }}));

TEST(TransformWorldTest, AChangeThatWritesTheSameValueKeepsTheWorldAsItWas) {
    Runtime rt;
    Tree t = buildTree(rt);
    const glm::mat4 before = t.lamp.localToWorldMatrix();
    const uint64_t stamp = t.lamp.worldChangeStamp();
    t.cart.setLocalPosition(t.cart.localPosition());
    EXPECT_EQ(t.lamp.worldChangeStamp(), stamp);
    EXPECT_TRUE(sameBits(t.lamp.localToWorldMatrix(), before));
}

}  // namespace
