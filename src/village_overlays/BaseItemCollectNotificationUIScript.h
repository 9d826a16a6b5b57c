#pragma once
// The bubble over a producer whose product is ready: the gold or the elixir icon in a bubble.
#include <string>

#include "platform/core/Component.h"

class BaseItemScript;

class BaseItemCollectNotificationUIScript : public platform::Component {
public:
    // --- set in the template -----------------------------------------------------------------------
    platform::Ref<platform::GameObject> Container;
    platform::Ref<platform::GameObject> GoldIcon;
    platform::Ref<platform::GameObject> ElixirIcon;

    platform::Ref<BaseItemScript> _baseItem;

    // Shows the gold icon for "gold", the elixir icon for "elixir" (neither for anything else).
    void SetIcon(const std::string& type);

protected:
    void Awake() override;
};
