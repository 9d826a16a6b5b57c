// Weak references as the game holds them: in fields, in button listeners and in singletons.
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

#include "platform/core/Runtime.h"

namespace {

using platform::Component;
using platform::GameObject;
using platform::Ref;
using platform::Runtime;

struct Counter : Component {
    int calls = 0;
    void hit() { ++calls; }
};

// A pointer taken out of a Ref would outlive the check the Ref makes, so it takes a visible get().
static_assert(!std::is_convertible_v<Ref<Counter>, Counter*>);
static_assert(std::is_constructible_v<Ref<Counter>, Counter*>);

TEST(RefTest, AListenerHoldingARefDoesNothingOnceItsTargetIsGone) {
    Runtime rt;
    GameObject& obj = rt.scene().createObject("target");
    auto* counter = obj.addComponent<Counter>();
    const Ref<Counter> ref(counter);
    std::function<void()> listener = [ref] {
        if (ref) ref->hit();
    };
    listener();
    EXPECT_EQ(counter->calls, 1);
    rt.scene().destroy(obj);
    rt.step();
    EXPECT_FALSE(ref);
    listener();  // the object is freed: a raw pointer here would be a use after free
    EXPECT_EQ(ref.get(), nullptr);
}

TEST(RefTest, ASingletonHeldAsARefEmptiesWithItsObject) {
    Runtime rt;
    static Ref<Counter> instance;
    GameObject& obj = rt.scene().createObject("singleton");
    instance = obj.addComponent<Counter>();
    EXPECT_TRUE(instance == obj.getComponent<Counter>());
    rt.scene().destroy(obj);
    rt.step();
    EXPECT_FALSE(instance);
}

}  // namespace
