#pragma once
// Fighter and king templates for the battle tests: a fighter is a CharacterManager with a health
// slider child; a king is a KingManager with a health bar.
#include <string>

#include "battle/CharacterManager.h"
#include "battle/Health.h"
#include "battle/KingManager.h"
#include "platform/core/Prefab.h"
#include "platform/core/Scene.h"
#include "platform/ui/Selectable.h"

namespace battle_test {

// A fighter template named by its fighter key.
inline platform::PrefabRef fighterTemplate(const std::string& key) {
    return platform::makePrefab(key, [](platform::GameObject& root) {
        root.addComponent<battle::CharacterManager>();
        platform::GameObject& bar = root.scene().createObject("HealthSlider", &root.transform());
        auto* slider = bar.addComponent<platform::ui::Slider>();
        slider->minValue = 0.0f;
        slider->maxValue = 100.0f;
        slider->setValue(100.0f);
        bar.addComponent<battle::Health>();
    });
}

// A king with a health bar of `health` points, tagged "BlueKing" or "RedKing".
inline battle::KingManager& makeKing(platform::Scene& scene, const std::string& tag, float health = 2500.0f) {
    platform::GameObject& king = scene.createObject(tag == "RedKing" ? "RedKingBarbarian" : "BlueKingBarbarian");
    king.setTag(tag);
    auto* slider = king.addComponent<platform::ui::Slider>();
    slider->minValue = 0.0f;
    slider->maxValue = health;
    slider->setValue(health);
    auto* manager = king.addComponent<battle::KingManager>();
    manager->mainSlider = slider;
    return *manager;
}

}  // namespace battle_test
