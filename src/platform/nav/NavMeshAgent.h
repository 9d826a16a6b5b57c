#pragma once
// A navigation agent: walks its object over the baked navigation mesh toward a destination,
// flowing around the other agents (a Detour crowd), and turns the object to face its motion.
//
// Each frame after Update, routines and timers (the runtime's afterUpdate), every agent moves and
// writes its position into its object's transform (and its rotation, turned at angularSpeed).
// Moving the transform from game code moves the agent there (snapped onto the mesh).
//
// The public values may be changed at any time; they take effect at the next move. The agent
// speeds up at `acceleration` to `speed`; it stops when the path's remaining distance is within
// `stoppingDistance`; with autoBraking it slows down before that point so as not to overshoot.
//
// An agent whose object is not on or near the mesh (or when no mesh has been baked) stays where
// it is, logs that once and keeps its destination for when it is placed.
#include <glm/vec3.hpp>

#include <memory>
#include <string>

#include "platform/core/Component.h"

namespace platform {

class NavigationSystem;

class NavMeshAgent : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    // Top speed in world units per second.
    float speed = 3.5f;
    // Turning speed in degrees per second.
    float angularSpeed = 120.0f;
    // How fast the agent gains or loses speed, units per second squared.
    float acceleration = 8.0f;
    // The agent stops this close (along the path) to its destination.
    float stoppingDistance = 0.0f;
    // Slow down on approach so the agent stops at the stopping distance instead of overshooting.
    bool autoBraking = true;
    // Size of the agent among the others (avoidance and separation).
    float radius = 0.5f;
    float height = 2.0f;
    // Height of the object above the mesh surface.
    float baseOffset = 0.0f;
    // Whether the agent writes its position and rotation into the transform.
    bool updatePosition = true;
    bool updateRotation = true;
    // A stopped agent keeps its path and destination but brakes to a halt.
    bool isStopped = false;

    // Sets the point to walk to (the nearest point of the mesh to it). False when the agent is
    // not on a mesh yet (the destination is kept and used once it is) or no mesh point is near.
    bool setDestination(const glm::vec3& target);
    // The destination as last set (the point on the mesh once planned).
    glm::vec3 destination() const { return destination_; }
    // Distance left along the path to the destination: 0 with no destination; right after a new
    // destination, before the path is planned at the next move, the straight-line distance.
    // Beyond the next four corners of the path the rest is counted in a straight line.
    float remainingDistance() const;
    // Whether the agent has a destination it is following.
    bool hasPath() const { return hasDestination_; }
    // The agent's current velocity in world units per second.
    glm::vec3 velocity() const { return velocity_; }
    // Puts the agent at a point of the mesh at once (no walking), keeping no path. False when no
    // mesh point is near it.
    bool warp(const glm::vec3& position);
    // Drops the destination; the agent brakes to a halt.
    void resetPath();
    // Whether the agent stands on a baked mesh.
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }

    // --- used by the navigation system -------------------------------------------------------------
    int crowdIndex() const { return crowdIndex_; }
    void setCrowdIndex(int index) { crowdIndex_ = index; }
    // Where the agent last wrote its object's position (to notice moves made by game code).
    glm::vec3 writtenPosition{0.0f};
    bool hasWrittenPosition = false;
    // Set by the system after each move.
    void setVelocity(const glm::vec3& v) { velocity_ = v; }
    void setPlannedDestination(const glm::vec3& onMesh) { destination_ = onMesh; }
    bool destinationPending() const { return destinationPending_; }
    void setDestinationPending(bool on) { destinationPending_ = on; }
    bool hasDestination() const { return hasDestination_; }
    void clearDestination() {
        hasDestination_ = false;
        destinationPending_ = false;
    }
    bool arrived = false;
    bool loggedOffMesh = false;
    // A heading (radians round y, 0 along +z) kept with the direction it was worked out from:
    // the facing and the motion of an agent stay the same over many frames.
    struct Heading {
        float x = 0.0f, z = 0.0f;
        float radians = 0.0f;
        bool known = false;
        // The heading of the direction (x, z), worked out again only when it changed.
        float of(float dx, float dz);
    };
    Heading facing, motion;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<NavigationSystem> system_;
    glm::vec3 destination_{0.0f};
    glm::vec3 velocity_{0.0f};
    bool hasDestination_ = false;
    bool destinationPending_ = false;
    int crowdIndex_ = -1;
};

}  // namespace platform
