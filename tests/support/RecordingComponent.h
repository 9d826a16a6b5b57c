/*
 * Lets a test check the order of lifecycle calls, even across several objects: recorders given the
 * same Journal append "label.Hook" entries as the hooks run, and joined() turns them into one
 * space-separated line to compare.
 */
#pragma once
// A component that writes every lifecycle hook it receives into a shared journal.
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace testing_support {

struct Journal {
    std::vector<std::string> entries;
    void add(const std::string& e) { entries.push_back(e); }
    std::string joined() const {
        std::string out;
        for (const auto& e : entries) out += (out.empty() ? "" : " ") + e;
        return out;
    }
};

class Recorder : public platform::Component {
public:
    Recorder(Journal& j, std::string name) : journal(j), label(std::move(name)) {}
    // Held by reference, so the journal must outlive the recorder, whose OnDisable and OnDestroy
    // still write to it.
    Journal& journal;
    std::string label;
    // While false, the three per-frame hooks add nothing, so stepping frames does not bury the
    // other entries.
    bool recordFrames = false;

protected:
    void Awake() override { journal.add(label + ".Awake"); }
    void OnEnable() override { journal.add(label + ".OnEnable"); }
    void Start() override { journal.add(label + ".Start"); }
    void FixedUpdate() override {
        if (recordFrames) journal.add(label + ".FixedUpdate");
    }
    void Update() override {
        if (recordFrames) journal.add(label + ".Update");
    }
    void LateUpdate() override {
        if (recordFrames) journal.add(label + ".LateUpdate");
    }
    void OnDisable() override { journal.add(label + ".OnDisable"); }
    void OnDestroy() override { journal.add(label + ".OnDestroy"); }
};

}  // namespace testing_support
