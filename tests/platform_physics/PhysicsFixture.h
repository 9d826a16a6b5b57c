/*
 * Turns contact callbacks into text that a test can compare as one string. Helpers in the fixture
 * build an object from a collider, an optional body and a logger. Those loggers share the
 * fixture's journal, so its entries keep the order in which callbacks ran across objects. A test
 * sets up its scene, then repeatedly runs a frame and takes the entries that frame wrote. Handlers
 * hung on a logger let a test act from inside a callback.
 */
#pragma once
// A runtime with one physics step per frame, and objects with colliders that write what they
// touch into a journal.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "support/RecordingComponent.h"

namespace battlekit_test {

using testing_support::Journal;

// Writes "self.enter(other)" and the like for each contact callback it receives.
class ContactLog : public platform::Component {
public:
    explicit ContactLog(Journal& j) : journal(j) {}
    Journal& journal;
    std::function<void(const platform::Collision&)> onEnter;
    std::function<void(platform::Collider&)> onTriggerEnter;
    // Copied on each enter, so a test can look at velocities and contact points after the step has
    // ended.
    platform::Collision lastEnter;

protected:
    void OnCollisionEnter(const platform::Collision& c) override {
        lastEnter = c;
        journal.add(name() + ".enter(" + otherName(c) + ")");
        // Runs after the entry is written, so whatever the handler sets off is logged behind it:
        // switching the partner off gives "a.enter(b) a.exit(b)".
        if (onEnter) onEnter(c);
    }
    void OnCollisionExit(const platform::Collision& c) override { journal.add(name() + ".exit(" + otherName(c) + ")"); }
    void OnTriggerEnter(platform::Collider& o) override {
        journal.add(name() + ".tenter(" + o.name() + ")");
        if (onTriggerEnter) onTriggerEnter(o);
    }
    void OnTriggerStay(platform::Collider& o) override { journal.add(name() + ".tstay(" + o.name() + ")"); }
    void OnTriggerExit(platform::Collider& o) override { journal.add(name() + ".texit(" + o.name() + ")"); }

private:
    static std::string otherName(const platform::Collision& c) {
        return c.gameObject() ? c.gameObject()->name() : std::string("<gone>");
    }
};

enum class Body { None, Kinematic, Dynamic };

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::logsink::setEchoToStderr(false);
        // Settings such as gravity are changed through static calls, so one test's values could
        // otherwise carry over into the next.
        platform::Physics::ResetSettings();
        rt.setFrameRate(50);  // one physics step per frame
    }
    void TearDown() override {
        platform::Physics::ResetSettings();
        platform::LayerMask::ResetToBuiltIn();
    }

    // The size is the full edge length: unit boxes at x = 0 and x = 0.9 meet with faces at 0.5 and
    // 0.4, an overlap of 0.1.
    platform::GameObject& box(const std::string& name, glm::vec3 at, glm::vec3 size = glm::vec3(1.0f),
                              Body body = Body::Kinematic, bool trigger = false) {
        platform::GameObject& go = rt.scene().createObject(name);
        go.transform().setPosition(at);
        auto* c = go.addComponent<platform::BoxCollider>();
        c->size = size;
        c->isTrigger = trigger;
        addBody(go, body);
        go.addComponent<ContactLog>(journal);
        return go;
    }
    platform::GameObject& ball(const std::string& name, glm::vec3 at, float radius, Body body = Body::Kinematic,
                               bool trigger = false) {
        platform::GameObject& go = rt.scene().createObject(name);
        go.transform().setPosition(at);
        auto* c = go.addComponent<platform::SphereCollider>();
        c->radius = radius;
        c->isTrigger = trigger;
        addBody(go, body);
        go.addComponent<ContactLog>(journal);
        return go;
    }
    static void addBody(platform::GameObject& go, Body body) {
        if (body == Body::None) return;
        auto* rb = go.addComponent<platform::Rigidbody>();
        rb->isKinematic = body == Body::Kinematic;
    }
    // The journal entries written during the next frame.
    std::string stepAndTake() {
        // Entries written between frames, such as an exit logged when a collider is disabled, are
        // dropped here; a test that wants them reads the journal before this call.
        journal.entries.clear();
        rt.step();
        return journal.joined();
    }

    Journal journal;  // outlives the runtime, whose teardown may still write to it
    platform::Runtime rt;
};

}  // namespace battlekit_test
