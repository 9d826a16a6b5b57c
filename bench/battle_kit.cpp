// The engine pieces under the card battle at its fighter limit, each measured alone so the
// battle's frame cost splits into physics, navigation and logic:
//   - one physics step with 60 fighters moving (a body capsule and a striking-limb sphere each,
//     on an arena floor, with two kings), contacts found and delivered;
//   - one crowd update with 60 agents walking across a 40 x 24 arena with obstacles;
//   - one animation pass with 60 animators (walk / attack machine, one timed event, one limb).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace {
using namespace platform;

constexpr int kFighters = 60;

// Counts the contacts it hears, as a fighter's contact handler would react to them.
class ContactCounter : public Component {
public:
    int contacts = 0;

protected:
    void OnCollisionEnter(const Collision& c) override { contacts += c.gameObject() ? 1 : 0; }
    void OnCollisionExit(const Collision&) override { ++contacts; }
};

void BM_PhysicsStep60Fighters(benchmark::State& state) {
    logsink::setEchoToStderr(false);
    Runtime rt;
    Scene& scene = rt.scene();
    GameObject& floor = scene.createObject("Ground");
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<BoxCollider>()->size = {40, 1, 24};
    for (float side : {-1.0f, 1.0f}) {
        GameObject& king = scene.createObject(side < 0 ? "BlueKing" : "RedKing");
        king.transform().setPosition({side * 17.0f, 1.0f, 0});
        auto* c = king.addComponent<CapsuleCollider>();
        c->radius = 0.8f;
        c->height = 2.5f;
        king.addComponent<Rigidbody>()->isKinematic = true;
    }
    std::vector<GameObject*> fighters;
    for (int i = 0; i < kFighters; ++i) {
        GameObject& f = scene.createObject("HumanWarrior(Clone)");
        auto* body = f.addComponent<CapsuleCollider>();
        body->radius = 0.4f;
        body->height = 1.8f;
        body->center = {0, 0.9f, 0};
        auto* rb = f.addComponent<Rigidbody>();
        rb->isKinematic = true;
        f.addComponent<ContactCounter>();
        GameObject& arm = scene.createObject("Arm", &f.transform());
        arm.transform().setLocalPosition({0.3f, 1.2f, 0.5f});
        arm.addComponent<SphereCollider>()->radius = 0.2f;
        arm.addComponent<ContactCounter>();
        fighters.push_back(&f);
    }
    auto world = PhysicsWorld::of(rt);
    float t = 0.0f;
    for (auto _ : state) {
        t += 0.02f;
        // Two armies closing in and milling about: many near pairs, some touching.
        for (int i = 0; i < kFighters; ++i) {
            const float side = i % 2 ? 1.0f : -1.0f;
            const float lane = static_cast<float>(i / 2 % 10) * 2.2f - 10.0f;
            const float x = side * (8.0f * std::cos(t * 0.5f + static_cast<float>(i) * 0.1f));
            fighters[static_cast<size_t>(i)]->transform().setPosition({x, 0, lane + 0.3f * std::sin(t + i)});
        }
        world->fixedStep(0.02f);
    }
    state.counters["pairs"] = static_cast<double>(world->contactPairCount());
    state.counters["colliders"] = static_cast<double>(world->colliderCount());
}
BENCHMARK(BM_PhysicsStep60Fighters)->Unit(benchmark::kMicrosecond);

void BM_CrowdUpdate60Agents(benchmark::State& state) {
    logsink::setEchoToStderr(false);
    Runtime rt;
    Scene& scene = rt.scene();
    GameObject& arena = scene.createObject("Arena");
    auto* surface = arena.addComponent<NavMeshSurface>();
    surface->bakeOnStart = false;
    surface->AddGround({0, 0, 0}, {40, 0, 24});
    surface->AddObstacle({-6, 1, 5}, {3, 2, 3});
    surface->AddObstacle({6, 1, -5}, {3, 2, 3});
    surface->AddObstacle({0, 1, 0}, {2, 2, 6});
    if (!surface->bake()) {
        state.SkipWithError("the arena did not bake");
        return;
    }
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < kFighters; ++i) {
        GameObject& f = scene.createObject("Fighter");
        const float side = i % 2 ? 1.0f : -1.0f;
        f.transform().setPosition({side * 16.0f, 0, static_cast<float>(i / 2 % 10) * 2.0f - 9.0f});
        auto* a = f.addComponent<NavMeshAgent>();
        a->speed = 3.5f;
        a->acceleration = 8.0f;
        a->stoppingDistance = 0.3f;
        agents.push_back(a);
    }
    auto nav = NavigationSystem::of(rt);
    nav->afterUpdate(0.0f);
    int frame = 0;
    auto aim = [&] {
        for (size_t i = 0; i < agents.size(); ++i) {
            const float towards = ((i % 2) != 0) == ((frame / 600) % 2 == 0) ? -17.0f : 17.0f;
            agents[i]->setDestination({towards, 0, 0});
        }
    };
    aim();
    for (auto _ : state) {
        // Fighters re-aim at the enemy king every second and turn round every ten seconds.
        if (++frame % 60 == 0) aim();
        nav->afterUpdate(1.0f / 60.0f);
    }
    state.counters["agents"] = nav->activeAgentCount();
}
BENCHMARK(BM_CrowdUpdate60Agents)->Unit(benchmark::kMicrosecond);

void BM_AnimatorPass60(benchmark::State& state) {
    logsink::setEchoToStderr(false);
    Runtime rt;
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Speed", AnimatorParameterType::Float);
    c->AddParameter("Attack", AnimatorParameterType::Trigger);
    c->AddState("Walk", 0.8f, true);
    AnimatorState& attack = c->AddState("Attack", 1.0f, false);
    attack.events.push_back({0.5f, "strike", nullptr});
    attack.limbs.push_back({"Arm",
                            {{0.0f, {0.3f, 1.2f, 0}, {0, 0, 0}},
                             {0.5f, {0.3f, 1.2f, 0.6f}, {80, 0, 0}},
                             {1.0f, {0.3f, 1.2f, 0}, {0, 0, 0}}}});
    c->AddTransition("", "Attack", {{"Attack", AnimatorConditionMode::If}});
    c->AddTransition("Attack", "Walk", {}, 1.0f);
    std::vector<Animator*> animators;
    for (int i = 0; i < kFighters; ++i) {
        GameObject& f = rt.scene().createObject("Fighter");
        rt.scene().createObject("Arm", &f.transform());
        f.addComponent<ContactCounter>()->registerMethod("strike", [] {});
        auto* a = f.addComponent<Animator>();
        a->setController(c);
        animators.push_back(a);
    }
    auto pass = AnimatorSystem::of(rt);
    int frame = 0;
    for (auto _ : state) {
        // Every fighter strikes about once a second, at staggered times.
        ++frame;
        for (size_t i = 0; i < animators.size(); ++i) {
            if ((frame + static_cast<int>(i)) % 60 == 0) animators[i]->setTrigger("Attack");
        }
        pass->afterUpdate(1.0f / 60.0f);
    }
}
BENCHMARK(BM_AnimatorPass60)->Unit(benchmark::kMicrosecond);

}  // namespace
