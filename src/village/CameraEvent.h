#pragma once
// The record the village camera passes with each of its item and ground events.
#include <glm/vec3.hpp>

#include "platform/core/Object.h"

class BaseItemScript;

struct CameraEvent {
    // Ground point under the pointer (zero where the event does not set it).
    glm::vec3 point{0.0f};
    // The item concerned, or none.
    platform::Ref<BaseItemScript> baseItem;
};
