#pragma once
// One placed thing of the village: a building, a wall, a tree or a walking unit. The camera finds
// it under the pointer through the collider of its object and reports it in a CameraEvent.
#include "platform/core/Component.h"

class BaseItemScript : public platform::Component {
public:
    // Id in the scene manager's table and in the save file.
    int instanceId = -1;
};
