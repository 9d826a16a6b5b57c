#pragma once
// The home village of the village tests with every item dressed in its overlays and effects, as
// the village scene dresses them, and the helpers the overlay tests measure with: where a piece
// of an overlay shows on screen through the village camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <glm/common.hpp>

#include "platform/render/Camera.h"
#include "village/VillageFixture.h"
#include "village_overlays/ItemDressing.h"
#include "village_overlays/UIScript.h"

class OverlayFixture : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        // The default village loads once the item template is dressed.
        village::VillageCore& m = build(true);
        m.links.itemTemplate = village::MakeBaseItemTemplate(village_overlays::DressItem);
        windows->runTransition();
    }

    // An item of a kind at a cell in the free corner of the default village.
    BaseItemScript& add(int kind, int x = 2, int z = 2) {
        BaseItemScript* item = manager().items().add({.kindId = kind, .cellX = x, .cellZ = z});
        EXPECT_NE(item, nullptr);
        return *item;
    }
    static UIScript& ui(BaseItemScript& item) { return *item.gameObject().getComponent<UIScript>(); }

    // The rectangle (min, max) a piece covers on screen, in pixels.
    struct ScreenBox {
        glm::vec2 min{1e9f};
        glm::vec2 max{-1e9f};
        glm::vec2 size() const { return max - min; }
    };
    static ScreenBox onScreen(const village_overlays::OverlayQuad& piece) {
        ScreenBox box;
        const platform::Camera* camera = platform::Camera::main();
        const glm::mat4 model = piece.transform().localToWorldMatrix();
        for (const auto& v : piece.renderer()->mesh->data().vertices) {
            const glm::vec2 p(camera->WorldToScreenPoint(glm::vec3(model * glm::vec4(v.position, 1.0f))));
            box.min = glm::min(box.min, p);
            box.max = glm::max(box.max, p);
        }
        return box;
    }
    // The world box (min, max) of a piece's mesh.
    static std::pair<glm::vec3, glm::vec3> inWorld(const village_overlays::OverlayQuad& piece) {
        glm::vec3 lo(1e9f), hi(-1e9f);
        const glm::mat4 model = piece.transform().localToWorldMatrix();
        for (const auto& v : piece.renderer()->mesh->data().vertices) {
            const glm::vec3 p(model * glm::vec4(v.position, 1.0f));
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        return {lo, hi};
    }
};
