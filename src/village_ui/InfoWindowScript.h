#pragma once
// The selected item's information: its name, its picture and one row per value that matters for
// its kind (a character has no footprint, a value of 0 is left out).
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Prefab.h"
#include "platform/ui/Graphic.h"
#include "village/ItemsCollection.h"
#include "village_ui/WindowScript.h"

class BaseItemScript;

// One row of the information window: a property and its value.
class InfoItemCtrl final : public platform::Component {
public:
    platform::Ref<platform::ui::Text> Property, Value;
    void SetData(const std::string& property, const std::string& value);
};

class InfoWindowScript final : public WindowScript {
public:
    platform::PrefabRef InfoItem;  // the row template
    platform::Ref<platform::ui::Text> Title;
    platform::Ref<platform::ui::Image> ThumbImage;
    platform::Ref<platform::GameObject> InfoPanel;  // parent of the rows
    platform::Ref<BaseItemScript> _baseItem;

    // The rows an item kind shows, as (property, value), in the window's order.
    static std::vector<std::pair<std::string, std::string>> Rows(const ItemsCollection::ItemData& kind);

protected:
    void Start() override;
};
