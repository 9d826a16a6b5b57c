#pragma once
// The home village of the village tests, its items dressed with their sprite renderers and quads
// made from the village's quad template, as the village scene does.
#include "village/VillageFixture.h"
#include "village_sprites/BaseItemRendererScript.h"
#include "village_sprites/RenderQuadScript.h"
#include "village_sprites/RenderQuadTemplate.h"
#include "village_sprites/SpriteMaterials.h"
#include "village_sprites/TextureSheetAnimationScript.h"

class SpritesFixture : public VillageFixture {
protected:
    // Builds the village with drawn items; the home village loads before this returns.
    village::VillageCore& buildDrawn() {
        village::VillageCore& sm = build(true);
        sm.links.itemTemplate = village::MakeBaseItemTemplate(village_sprites::DressItemRenderer);
        sm.links.renderQuad = village_sprites::MakeRenderQuadTemplate();
        windows->runTransition();
        return sm;
    }
    static BaseItemRendererScript& rendererOf(BaseItemScript& item) {
        return *item.gameObject().getComponent<BaseItemRendererScript>();
    }
};
