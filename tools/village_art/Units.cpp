// The walking units: the builder, the sword man and the archer, idle, walking and attacking in the
// five drawn facings, their graves, and the shadow under every unit. A unit's tile is one cell:
// its feet stand on the centre of the cell's diamond, 16 pixels above the tile's bottom centre.
#include <string>

#include "Art.h"
#include "Figure.h"
#include "Iso.h"
#include "Palette.h"
#include "Sheet.h"

namespace village_art {

namespace {

struct TradeName {
    Trade trade;
    const char* name;
};
constexpr TradeName kTrades[] = {
    {Trade::Builder, "builder"}, {Trade::SwordMan, "sword_man"}, {Trade::Archer, "archer"}};

glm::vec2 feetOf(int w, int h) { return Iso::ForFootprint(w, h, 1.0f).at(0.5f, 0.0f, 0.5f); }

platform::gfx::Image unitTile(Trade trade, Action action, float facing, int frame, int w, int h) {
    Canvas c(w, h);
    drawFigure(c, feetOf(w, h), facing, trade, action, frame, {static_cast<float>(w) / 64.0f});
    return finishSprite(c);
}

platform::gfx::Image shadow(const Entry& e) {
    Canvas c(e.width, e.height);
    const glm::vec2 centre{e.width * 0.5f, e.height * 0.5f};
    // Rings of falling darkness make a soft edge.
    for (int i = 0; i < 6; ++i) {
        const float k = 1.0f - static_cast<float>(i) * 0.12f;
        c.fillEllipse(centre, glm::vec2(e.width * 0.34f, e.height * 0.3f) * k, withAlpha(pal::outline, 0.1f));
    }
    return c.resolve();
}

}  // namespace

void AddUnits(PainterTable& t) {
    t["village/units/shadow.png"] = shadow;
    for (const TradeName& kind : kTrades) {
        const Trade trade = kind.trade;
        const char* name = kind.name;
        const std::string base = std::string("village/units/") + name;
        for (int f = 0; f < 5; ++f) {
            const float facing = kFacingDegrees[f];
            const std::string dir = kFacingNames[f];
            t[base + "_idle_" + dir + ".png"] = [trade, facing](const Entry& e) {
                return unitTile(trade, Action::Idle, facing, 0, e.width, e.height);
            };
            for (const auto& move : {std::pair{Action::Walk, "_walk_"}, std::pair{Action::Attack, "_attack_"}}) {
                const Action action = move.first;
                const char* word = move.second;
                t[base + word + dir + ".png"] = [trade, facing, action](const Entry& e) {
                    return sheet(e, [&](int i, int w, int h) { return unitTile(trade, action, facing, i, w, h); });
                };
            }
        }
        t[base + "_dead.png"] = [trade](const Entry& e) {
            Canvas c(e.width, e.height);
            drawGrave(c, feetOf(e.width, e.height), trade);
            return finishSprite(c);
        };
    }
}

}  // namespace village_art
