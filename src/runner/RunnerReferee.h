#pragma once
// How the runner's scene runs the match around its rules: after each of the first four fails
// (which show no panel) the runner gets up by itself after a short stumble; once the result panel
// is up, the runner stands and the cubes are gone, so nothing covers the result.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace runner {

class MainPlayer;
class CubeMatchManager;
class AiEnemySpawner;

class RunnerReferee : public platform::Component {
public:
    // Seconds the runner stays down after a fail without the panel.
    float stumbleSeconds = 1.0f;

    platform::Ref<MainPlayer> player;
    platform::Ref<CubeMatchManager> matchManager;
    platform::Ref<AiEnemySpawner> spawner;

    // Whether the result panel has ended the match.
    bool over() const { return over_; }

protected:
    void Update() override;

private:
    float down_ = 0.0f;
    bool over_ = false;
};

// The camera behind the runner: it keeps a fixed height and distance behind it and glides
// sideways after a lane change instead of jumping.
class RunnerCamera : public platform::Component {
public:
    platform::Ref<platform::GameObject> target;
    // Height above and distance behind the runner.
    float height = 6.5f;
    float back = 12.0f;
    // How far ahead of the runner the camera looks.
    float lookAhead = 14.0f;
    // Fraction of the sideways gap closed each second (at 60 frames a second, about a fifth of a
    // second to settle).
    float glide = 12.0f;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    float x_ = 0.0f;
};

}  // namespace runner
