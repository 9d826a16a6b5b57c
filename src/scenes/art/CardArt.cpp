/*
 * Draws card pictures from distance functions, where a value below zero lies inside a shape, and
 * gives them to the sprite library as painters that run on demand. A portrait is built in layers:
 * a frame coloured by the card's race, then one emblem over it. The emblem functions use
 * coordinates centred on the medallion, and a small struct turns, scales and shifts these into
 * card pixels. Later fills cover earlier ones, so the order of calls is part of the picture.
 * Registration takes effect once per run, and a counter per name tells how often the library had
 * it painted.
 */
#include "scenes/art/CardArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/gfx/Raster.h"
#include "platform/gfx/Texture.h"
#include "platform/render/SpriteLibrary.h"
#include "progression/CardCatalogue.h"

namespace scenes {
namespace {

using namespace platform::gfx::raster;

// --- the card -----------------------------------------------------------------------------------

enum class Race { Human, Undead, Dwarf, None, Back };

struct Palette {
    vec4 top, bottom, medallion, glow, trim;
};

Palette paletteOf(Race race) {
    const vec4 gold = hex(0xE0AE3E);
    switch (race) {
        case Race::Human:
            return {hex(0x5A9BDA), hex(0x1B3C6E), hex(0x132B50), hex(0xA8D4FF), gold};
        case Race::Undead:
            return {hex(0x80609F), hex(0x25163A), hex(0x1A0F2A), hex(0xB8F59A), gold};
        case Race::Dwarf:
            return {hex(0xCC7E3C), hex(0x5A2A0F), hex(0x3A1B08), hex(0xFFD490), gold};
        case Race::Back:
            return {hex(0x2C5238), hex(0x14241C), hex(0x0E1A14), hex(0x4E9A4B), hex(0x5B6770)};
        case Race::None:
            break;
    }
    return {hex(0x5B6770), hex(0x262D32), hex(0x1A1F23), hex(0xAAB4BC), hex(0x8A949C)};
}

// A card's race is its fighter's family; skeletons wear the undead frame.
Race raceOf(progression::Family family) {
    switch (family) {
        case progression::Family::Human:
            return Race::Human;
        case progression::Family::Dwarf:
            return Race::Dwarf;
        case progression::Family::Skeleton:
        case progression::Family::Undead:
            return Race::Undead;
        case progression::Family::King:
            break;
    }
    return Race::None;
}

constexpr float W = static_cast<float>(kCardArtWidth);
constexpr float H = static_cast<float>(kCardArtHeight);
const vec2 kMid(W * 0.5f, H * 0.5f);
const vec2 kEmblem(W * 0.5f, 226.0f);  // centre of the medallion

// Works from the outside in, each layer overlapping the one before so that no gap shows. Measured
// sideways from the middle, the trim ring spans 115 to 126, the dark ring 110 to 117, and the body
// reaches 112, so 9 pixels of trim and 5 of dark line stay visible. The card back turns off both
// the medallion and the name band.
void paintFrame(Raster& r, const Palette& pal, bool medallion, bool nameBand = true) {
    const float reach = H;
    // The gold trim and the dark line inside it, as rings (what lies within is painted over).
    r.fill(
        [](vec2 p) {
            return std::max(box(p, kMid, {126, 174}, 24), -box(p, kMid, {115, 163}, 16));
        },
        pal.trim, kMid, reach);
    r.fill(
        [](vec2 p) {
            return std::max(box(p, kMid, {117, 165}, 17), -box(p, kMid, {110, 158}, 13));
        },
        hex(0x2B2118), kMid, reach);
    // The gradient runs from the body's bottom edge at y 16 to its top edge at 336: y 176 gives
    // 160 / 320 = 0.5, an even mix.
    r.fill(
        [](vec2 p) {
            return box(p, kMid, {112, 160}, 14);
        },
        [pal](vec2 p) { return glm::mix(pal.bottom, pal.top, std::clamp((p.y - 16.0f) / (H - 32.0f), 0.0f, 1.0f)); },
        kMid, reach);
    // A soft glow behind the emblem.
    r.fill(
        [](vec2 p) {
            // The larger of two distances is an intersection, which clips the glow to the body.
            // The circle of 120 is wider than the body's half width of 112 and would otherwise
            // spill over the trim.
            return std::max(box(p, kMid, {112, 160}, 14), circle(p, kEmblem, 120));
        },
        [pal](vec2 p) {
            const float k = std::clamp(1.0f - glm::length(p - kEmblem) / 120.0f, 0.0f, 1.0f);
            return vec4(vec3(pal.glow), 0.45f * k * k);
        },
        kEmblem, 121);
    if (medallion) {
        r.fill([](vec2 p) { return circle(p, kEmblem, 84); }, vec4(vec3(pal.medallion), 0.55f), kEmblem, 90);
        // The absolute distance minus 2.5 turns the circle's edge into a band 5 pixels wide, from
        // radius 83.5 to 88.5. It covers the rim of the disc of 84, so it has to come second.
        r.fill([](vec2 p) { return std::abs(circle(p, kEmblem, 86)) - 2.5f; }, pal.trim, kEmblem, 92);
    }
    // The band for the name label, and a small gem at the top.
    if (nameBand) {
        const vec2 band(W * 0.5f, 52.0f);
        r.fill([band](vec2 p) { return box(p, band, {104, 34}, 10); }, hex(0x0E0A07, 0.72f), band, 120);
        r.fill([](vec2 p) { return segment(p, {40, 89}, {W - 40, 89}, 1.5f); }, pal.trim, {W * 0.5f, 89}, 100);
    }
    const vec2 gem(W * 0.5f, H - 20.0f);
    r.fill(
        [gem](vec2 p) {
            return polygon(p, {gem + vec2(0, 11), gem + vec2(11, 0), gem + vec2(0, -11), gem + vec2(-11, 0)});
        },
        pal.trim, gem, 16);
}

// Emblem pieces, in medallion coordinates (origin at its centre, y up), turned by `turn` degrees.
struct Emblem {
    Raster& r;
    float turn = 0.0f;
    float scale = 1.0f;
    vec2 offset{0.0f};

    // Works backwards, from a card pixel to the emblem's own coordinates: undo the shift, then the
    // turn, then the scale. The offset is therefore in card pixels and is not turned. At scale 0.9
    // with no turn, a pixel 45 above the centre lands on local y 50.
    vec2 local(vec2 p) const { return rotated(p - kEmblem - offset, -turn) / scale; }
    template <class Shape>
    void inked(const Shape& shape, vec4 color, float reach = 100.0f) const {
        // Multiplying by the scale makes the local distance a pixel distance again; without it,
        // edges and outlines would change in width with the emblem's size.
        r.inked([this, &shape](vec2 p) { return shape(local(p)) * scale; }, color, kEmblem + offset, reach * scale);
    }
    template <class Shape>
    void plain(const Shape& shape, vec4 color, float reach = 100.0f) const {
        r.fill([this, &shape](vec2 p) { return shape(local(p)) * scale; }, color, kEmblem + offset, reach * scale);
    }
};

const vec4 kSteel = hex(0xE4E8EC), kSteelShade = hex(0xAAB3BC), kGold = hex(0xF0C04A), kWood = hex(0x7A4A28),
           kBone = hex(0xEFE6D2), kDark = hex(0x1B140E);

// The guard hides the joint of blade and grip, and the pommel the grip's lower end, so both are
// painted after the pieces they cover.
void sword(const Emblem& e) {
    e.inked([](vec2 p) { return polygon(p, {{-11, -28}, {11, -28}, {11, 60}, {0, 82}, {-11, 60}}); }, kSteel);
    e.plain([](vec2 p) { return segment(p, {0, -22}, {0, 62}, 2.0f); }, kSteelShade);
    e.inked([](vec2 p) { return segment(p, {0, -44}, {0, -66}, 6.5f); }, kWood);
    e.inked([](vec2 p) { return box(p, {0, -34}, {36, 7}, 5); }, kGold);
    e.inked([](vec2 p) { return circle(p, {0, -76}, 10); }, kGold);
}

void axe(const Emblem& e) {
    e.inked([](vec2 p) { return segment(p, {0, -88}, {0, 84}, 6.5f); }, kWood);
    // A double-bitted head: one blade each side, a narrow neck and a curved edge.
    const std::vector<vec2> blade{{4, 58}, {24, 54}, {46, 80}, {64, 62}, {72, 32}, {66, 2}, {46, -20}, {24, 6}, {4, 2}};
    // Folding x to its absolute value mirrors the right-hand blade to the left. The blade starts
    // at x 4, and the collar painted last hides the strip between the two halves.
    auto head = [blade](vec2 p) { return polygon(vec2(std::abs(p.x), p.y), blade); };
    e.inked(head, kSteel);
    // Adding 9 to the distance shrinks the shape by 9 all round, which leaves the brighter steel
    // as a rim.
    e.plain([blade](vec2 p) { return polygon(vec2(std::abs(p.x), p.y), blade) + 9.0f; }, kSteelShade);
    e.inked([](vec2 p) { return box(p, {0, 30}, {9, 30}, 3); }, hex(0x8F98A0));
}

void shieldCross(const Emblem& e) {
    const std::vector<vec2> shield{{-58, 64}, {58, 64}, {58, 12}, {40, -38}, {0, -76}, {-40, -38}, {-58, 12}};
    e.inked([shield](vec2 p) { return polygon(p, shield); }, kBone);
    e.plain([shield](vec2 p) { return polygon(p, shield) + 9.0f; }, hex(0xF8F3E6));
    e.inked([](vec2 p) { return std::min(box(p, {0, 2}, {10, 48}, 3), box(p, {0, 20}, {36, 10}, 3)); }, kGold, 100);
}

void wizardHat(const Emblem& e) {
    e.inked([](vec2 p) { return ellipse(p, {0, -38}, {80, 17}); }, hex(0x4B2E83));
    e.inked([](vec2 p) { return polygon(p, {{-50, -34}, {50, -34}, {22, 36}, {-6, 86}, {-22, 38}}); }, hex(0x5B3A9E));
    e.plain([](vec2 p) { return box(p, {0, -22}, {46, 8}, 2); }, kGold);
    std::vector<vec2> star;
    // Ten corners 36 degrees apart, starting straight up and alternating between radius 22 and 9,
    // give a five-pointed star: corner 0 is (48, 74), corner 1 about (43, 59).
    for (int k = 0; k < 10; ++k) {
        const float a = kPi / 2.0f + static_cast<float>(k) * kPi / 5.0f;
        const float rad = k % 2 == 0 ? 22.0f : 9.0f;
        star.push_back(vec2(48, 52) + rad * vec2(std::cos(a), std::sin(a)));
    }
    e.inked([star](vec2 p) { return polygon(p, star); }, kGold, 110);
}

void skull(const Emblem& e) {
    e.inked([](vec2 p) { return std::min(circle(p, {0, 16}, 52), box(p, {0, -36}, {30, 22}, 8)); }, kBone);
    e.plain([](vec2 p) { return std::min(circle(p, {-21, 10}, 13), circle(p, {21, 10}, 13)); }, kDark);
    e.plain([](vec2 p) { return polygon(p, {{0, -6}, {-8, -22}, {8, -22}}); }, kDark);
    for (float x : {-15.0f, 0.0f, 15.0f}) e.plain([x](vec2 p) { return box(p, {x, -44}, {2.2f, 9}); }, kDark);
}

void mace(const Emblem& e) {
    e.inked([](vec2 p) { return segment(p, {-46, -74}, {14, 22}, 6.5f); }, kWood);
    const vec2 head(24, 38);
    // Eight triangles 45 degrees apart, joined by taking the smallest distance. Their bases lie 24
    // from the head's centre, inside the ball of 30 painted afterwards, so 22 of each spike stands
    // out.
    auto spikes = [head](vec2 p) {
        float d = 1e9f;
        for (int k = 0; k < 8; ++k) {
            const float a = static_cast<float>(k) * kPi / 4.0f + 0.2f;
            const vec2 dir(std::cos(a), std::sin(a)), side(-dir.y, dir.x);
            d = std::min(d, polygon(p, {head + dir * 24.0f + side * 9.0f, head + dir * 52.0f,
                                        head + dir * 24.0f - side * 9.0f}));
        }
        return d;
    };
    e.inked(spikes, kSteelShade, 110);
    e.inked([head](vec2 p) { return circle(p, head, 30); }, hex(0x8F98A0), 110);
    e.plain([head](vec2 p) { return circle(p, head + vec2(-9, 9), 8); }, hex(0xC9D0D6, 0.8f), 110);
}

void arrow(const Emblem& e, vec4 shaft, vec4 tip) {
    e.inked([](vec2 p) { return segment(p, {-66, 0}, {54, 0}, 3.5f); }, shaft, 110);
    e.inked([](vec2 p) { return polygon(p, {{50, -12}, {80, 0}, {50, 12}}); }, tip, 110);
    e.inked(
        [](vec2 p) {
            return std::min(polygon(p, {{-70, 0}, {-52, 0}, {-62, 14}, {-80, 14}}),
                            polygon(p, {{-70, 0}, {-80, -14}, {-62, -14}, {-52, 0}}));
        },
        kGold, 110);
}

// The string joins the two ends of the wooden arc, which radius 76 and 62 degrees put near (0, 67)
// and (0, -67). It is painted first so that the wood covers its ends.
void bow(const Emblem& e) {
    const vec2 c(-36, 0);
    const float r = 76.0f, a = 62.0f * kPi / 180.0f;
    const vec2 top = c + r * vec2(std::cos(a), std::sin(a)), bottom = c + r * vec2(std::cos(-a), std::sin(-a));
    e.plain([top, bottom](vec2 p) { return segment(p, top, bottom, 1.6f); }, kBone);
    e.inked([c, r, a](vec2 p) { return arc(p, c, r, 6.5f, -a, a); }, kWood, 110);
    Emblem shot = e;
    // The offset is taken off before the turn is undone, so a shift along the arrow has to be
    // turned by hand to follow its direction.
    shot.offset += rotated(vec2(4, 0), e.turn);
    arrow(shot, kWood, kSteel);
}

void gear(const Emblem& e) {
    auto body = [](vec2 p) {
        float d = circle(p, {0, 0}, 46);
        for (int k = 0; k < 8; ++k) {
            // Turning the point back by 45 degrees per step lets one tooth at the top stand for
            // all eight. A tooth begins at y 40, inside the disc of 46, so disc and teeth share
            // one outline.
            const vec2 q = rotated(p, -45.0f * static_cast<float>(k));
            d = std::min(d, box(q, {0, 52}, {11, 12}, 3));
        }
        return d;
    };
    e.inked(body, hex(0xC9CED3));
    e.plain([](vec2 p) { return std::abs(circle(p, {0, 0}, 32)) - 2.0f; }, kSteelShade);
    e.inked([](vec2 p) { return circle(p, {0, 0}, 16); }, hex(0x3A1B08));
}

void staffAndOrb(const Emblem& e, const Palette& pal) {
    e.inked([](vec2 p) { return segment(p, {0, -86}, {0, 32}, 6.0f); }, hex(0x4A3322));
    e.inked([](vec2 p) { return arc(p, {0, 52}, 34, 5.5f, 200.0f * kPi / 180.0f, 340.0f * kPi / 180.0f); }, kBone);
    e.plain([](vec2 p) { return circle(p, {0, 56}, 40); }, vec4(vec3(pal.glow), 0.35f));
    e.inked([](vec2 p) { return circle(p, {0, 56}, 20); }, hex(0x7CF07A));
    e.plain([](vec2 p) { return circle(p, {-6, 62}, 6); }, hex(0xE8FFE0, 0.9f));
}

void questionMark(const Emblem& e) {
    const vec4 ink = hex(0xF4E9D0, 0.85f);
    const float r = 34.0f;
    const vec2 c(0, 34);
    const float a0 = -55.0f * kPi / 180.0f, a1 = 200.0f * kPi / 180.0f;
    const vec2 end = c + r * vec2(std::cos(a0), std::sin(a0));
    e.plain([c, r, a0, a1](vec2 p) { return arc(p, c, r, 11.0f, a0, a1); }, ink);
    e.plain(
        [end](vec2 p) {
            return std::min(segment(p, end, {0, -12}, 11.0f), segment(p, {0, -12}, {0, -22}, 11.0f));
        },
        ink);
    e.plain([](vec2 p) { return circle(p, {0, -56}, 12); }, ink);
}

void cardBack(const Emblem& e, const Palette& pal) {
    auto diamond = [](vec2 p) { return polygon(p, {{0, 70}, {52, 0}, {0, -70}, {-52, 0}}); };
    e.plain([diamond](vec2 p) { return std::abs(diamond(p)) - 4.0f; }, pal.trim);
    e.plain([diamond](vec2 p) { return diamond(p) + 22.0f; }, vec4(vec3(pal.trim), 0.45f));
}

// The pieces read turn and scale when they are called, so one Emblem can be changed between two
// calls to draw a crossed pair, the second lying over the first. An emblem of None gets the
// question mark.
void paintEmblem(Raster& r, progression::Emblem emblem, const Palette& pal) {
    using Mark = progression::Emblem;
    Emblem e{r};
    switch (emblem) {
        case Mark::Axe:
            e.turn = -20.0f;
            axe(e);
            break;
        case Mark::ShieldAndCross:
            shieldCross(e);
            break;
        case Mark::Sword:
            e.turn = -40.0f;
            sword(e);
            break;
        case Mark::WizardHat:
            wizardHat(e);
            break;
        case Mark::Skull:
            skull(e);
            break;
        case Mark::TwoSwords: {
            e.scale = 0.9f;
            e.turn = -38.0f;
            sword(e);
            e.turn = 38.0f;
            sword(e);
            break;
        }
        case Mark::Mace:
            mace(e);
            break;
        case Mark::Bow:
            e.turn = 35.0f;
            bow(e);
            break;
        case Mark::Gear:
            gear(e);
            break;
        case Mark::TwoArrows: {
            e.scale = 0.95f;
            e.turn = 45.0f;
            arrow(e, kBone, hex(0x9BE37A));
            e.turn = 135.0f;
            arrow(e, kBone, hex(0x9BE37A));
            break;
        }
        case Mark::StaffAndOrb:
            staffAndOrb(e, pal);
            break;
        case Mark::None:
            questionMark(e);
            break;
    }
}

// Paints cards one after another, painting each race's frame only once.
class CardPainter {
public:
    // The card back is tested before the lookup because it has its own frame and a centred emblem.
    // A name that is not found among the cards takes the grey frame and the question mark.
    platform::gfx::Image paint(std::string_view name) {
        if (name == "btn@2x") {
            Raster r = frame(Race::Back);
            Emblem back{r};
            back.offset = {0.0f, kMid.y - kEmblem.y};
            cardBack(back, paletteOf(Race::Back));
            return r.image();
        }
        const progression::Fighter* card = progression::findCard(name);
        const Race race = card ? raceOf(card->look.family) : Race::None;
        Raster r = frame(race);
        paintEmblem(r, card ? card->look.emblem : progression::Emblem::None, paletteOf(race));
        return r.image();
    }

private:
    // The result is a copy, because the caller paints an emblem on it and the stored frame has to
    // stay bare for the next card of that race.
    Raster frame(Race race) {
        auto it = frames_.find(race);
        if (it == frames_.end()) {
            Raster r(kCardArtWidth, kCardArtHeight);
            paintFrame(r, paletteOf(race), race != Race::Back, race != Race::Back);
            it = frames_.emplace(race, std::move(r)).first;
        }
        return it->second;
    }
    std::map<Race, Raster> frames_;
};

}  // namespace

platform::gfx::Image paintCardArt(std::string_view name) { return CardPainter().paint(name); }

platform::gfx::Image paintSlotFrame() {
    Raster r(kCardArtWidth, kCardArtHeight);
    // A band 10 pixels wide round a box of 121 by 169: its outer edge reaches 126 by 174, the same
    // as the trim of a portrait.
    r.fill([](vec2 p) { return std::abs(box(p, kMid, {121, 169}, 22)) - 5.0f; }, vec4(1.0f), kMid, H);
    return r.image();
}

namespace {
// How many times each picture was painted for the sprite library.
std::map<std::string, size_t, std::less<>>& paintCounts() {
    static std::map<std::string, size_t, std::less<>> counts;
    return counts;
}

// Registers a picture that is painted the first time something draws it.
void addPainted(const std::string& name, std::function<platform::gfx::Image()> paint) {
    // The painter runs after this function has returned, so it holds the name and the paint
    // function by value.
    platform::SpriteLibrary::addPainted(name, [name, paint = std::move(paint)] {
        ++paintCounts()[name];
        return platform::gfx::Texture::fromImage(name, paint());
    });
}
}  // namespace

void registerCardArt() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // Each portrait is painted on its own when first drawn (about 4 ms each on a build machine):
    // keeping a painter's race frames between them would hold megabytes for a few milliseconds.
    for (std::string_view id : progression::kCharacterCardsNames) {
        // This copies the view and not its characters, so the catalogue's names must stay alive
        // until the portrait is drawn.
        addPainted(std::string(id), [id] { return paintCardArt(id); });
    }
    addPainted("unknownCard", [] { return paintCardArt("unknownCard"); });
    addPainted(kSlotFrameSprite, [] { return paintSlotFrame(); });
    // Tested only on the first call, so a picture that is to be used under this name must be in
    // the library before then.
    if (!platform::SpriteLibrary::has("btn@2x")) addPainted("btn@2x", [] { return paintCardArt("btn@2x"); });
}

size_t cardArtPaintCount(std::string_view name) {
    // Uses find and not the index operator, so asking about a name that was never painted gives 0
    // and adds no entry.
    const auto it = paintCounts().find(name);
    return it == paintCounts().end() ? 0 : it->second;
}

}  // namespace scenes
