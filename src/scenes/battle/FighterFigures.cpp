#include "scenes/battle/FighterFigures.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <map>
#include <tuple>

namespace scenes::battle {

using glm::vec3;
using glm::vec4;
using progression::Emblem;
using progression::Family;
using progression::FighterLook;
using progression::Role;

namespace {

// Painted colours.
constexpr vec4 kMetal{0.74f, 0.76f, 0.8f, 1.0f};
constexpr vec4 kDarkMetal{0.36f, 0.38f, 0.42f, 1.0f};
constexpr vec4 kLeather{0.4f, 0.25f, 0.13f, 1.0f};
constexpr vec4 kWood{0.58f, 0.4f, 0.2f, 1.0f};
constexpr vec4 kGold{0.98f, 0.8f, 0.22f, 1.0f};
constexpr vec4 kBone{0.93f, 0.91f, 0.82f, 1.0f};
constexpr vec4 kDark{0.06f, 0.05f, 0.05f, 1.0f};
constexpr vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr vec4 kShade{0.72f, 0.72f, 0.72f, 1.0f};  // darker cloth
// The player's ring: bright, so it reads as a halo on the ground whatever the colour vision.
constexpr vec4 kRing{0.82f, 0.92f, 1.0f, 1.0f};
constexpr vec4 kPennant{0.92f, 0.16f, 0.12f, 1.0f};

vec4 skinOf(Family family) {
    switch (family) {
        case Family::Human:
        case Family::King:
            return {0.92f, 0.74f, 0.58f, 1.0f};
        case Family::Dwarf:
            return {0.82f, 0.6f, 0.45f, 1.0f};
        case Family::Skeleton:
            return kBone;
        case Family::Undead:
            break;
    }
    return {0.55f, 0.68f, 0.5f, 1.0f};
}

// The colour of what marks a fighter's trade (hat, hood, robe trim).
vec4 tradeOf(Role role) {
    switch (role) {
        case Role::Archer:
            return {0.22f, 0.48f, 0.2f, 1.0f};
        case Role::Caster:
            return {0.45f, 0.28f, 0.8f, 1.0f};
        case Role::Cleric:
            return {0.96f, 0.96f, 0.98f, 1.0f};
        case Role::Engineer:
            return {0.85f, 0.58f, 0.15f, 1.0f};
        case Role::Master:
            return {0.25f, 0.22f, 0.25f, 1.0f};
        case Role::Warrior:
        case Role::King:
            break;
    }
    return kMetal;
}

// Proportions of a family: dwarves are short and wide, the others of a height.
struct Frame {
    float hip;       // top of the legs
    float chest;     // centre of the chest
    float shoulder;  // height of the shoulders
    float width;     // half the chest's width
    vec3 head;       // centre of the head
    float headSize;  // its radius
    vec3 handR;      // the right hand
    vec3 handL;      // the left hand
};

Frame frameOf(Family family) {
    if (family == Family::Dwarf)
        return {1.35f, 2.45f, 3.1f, 1.15f, {0.0f, 3.95f, 0.1f}, 0.92f, {1.3f, 2.0f, 0.45f}, {-1.3f, 2.0f, 0.45f}};
    if (family == Family::Undead)  // hunched, the head pushed forward
        return {1.7f, 2.75f, 3.4f, 0.95f, {0.0f, 4.2f, 0.45f}, 0.88f, {1.15f, 2.2f, 0.6f}, {-1.15f, 2.2f, 0.6f}};
    return {1.7f, 2.8f, 3.5f, 0.95f, {0.0f, 4.45f, 0.0f}, 0.9f, {1.15f, 2.2f, 0.45f}, {-1.15f, 2.2f, 0.45f}};
}

// Legs, trunk, left arm and right arm of a body of flesh and cloth.
void fleshBody(FigureKit& k, const FighterLook& look, const Frame& f) {
    const vec4 skin = skinOf(look.family);
    for (auto [limb, x] : {std::pair{Limb::LegL, -0.45f}, std::pair{Limb::LegR, 0.45f}}) {
        k.on(limb, Layer::Cloth).rod({x, f.hip, 0.0f}, {x, 0.5f, 0.0f}, 0.34f, kShade);
        k.on(limb).box({x, 0.25f, 0.12f}, {0.6f, 0.5f, 0.85f}, kLeather);
    }
    const bool robed = look.role == Role::Caster || look.role == Role::Cleric;
    k.on(Limb::Body, Layer::Cloth).ball({0.0f, f.chest, 0.0f}, {f.width, 1.2f, 0.78f}, kWhite);
    if (robed) k.cone({0.0f, 0.35f, 0.0f}, {0.0f, f.shoulder + 0.4f, 0.0f}, 1.35f, kWhite, 16);
    k.on(Limb::Body).box({0.0f, f.hip + 0.3f, 0.0f}, {f.width * 2.0f + 0.05f, 0.3f, 1.55f}, kLeather);
    k.ball({0.0f, f.hip + 0.3f, 0.78f}, 0.16f, kGold);  // the buckle
    const vec3 shoulderL{-f.width, f.shoulder, 0.0f}, shoulderR{f.width, f.shoulder, 0.0f};
    k.on(Limb::Body, Layer::Cloth).rod(shoulderL, f.handL, 0.27f, kShade);
    k.on(Limb::Body).ball(f.handL, 0.3f, skin);
    k.on(Limb::Arm, Layer::Cloth).rod(shoulderR, f.handR, 0.27f, kShade);
    k.on(Limb::Arm).ball(f.handR, 0.3f, skin);
    // The head, with eyes that tell which way it faces.
    k.on(Limb::Head).ball(f.head, f.headSize, skin);
    for (float x : {-0.32f, 0.32f}) k.ball(f.head + vec3(x, 0.12f, f.headSize * 0.88f), 0.12f, kDark);
    if (look.family == Family::Dwarf)  // the beard
        k.cone(f.head + vec3(0.0f, -0.1f, 0.55f), f.head + vec3(0.0f, -1.55f, 0.8f), 0.8f, {0.75f, 0.38f, 0.12f, 1.0f});
}

// A body of bones: thin legs and arms with knobbly joints, a spine, ribs and a grinning skull.
void skeletonBody(FigureKit& k, const Frame& f) {
    for (auto [limb, x] : {std::pair{Limb::LegL, -0.42f}, std::pair{Limb::LegR, 0.42f}}) {
        k.on(limb).rod({x, f.hip, 0.0f}, {x, 0.95f, 0.05f}, 0.14f, kBone);
        k.ball({x, 0.95f, 0.05f}, 0.22f, kBone);
        k.rod({x, 0.95f, 0.05f}, {x, 0.2f, 0.0f}, 0.13f, kBone);
        k.box({x, 0.12f, 0.2f}, {0.4f, 0.24f, 0.7f}, kBone);
    }
    k.on(Limb::Body).box({0.0f, f.hip + 0.1f, 0.0f}, {1.2f, 0.35f, 0.6f}, kBone);  // the pelvis
    k.rod({0.0f, f.hip, -0.15f}, {0.0f, f.shoulder + 0.3f, -0.15f}, 0.15f, kBone);
    for (int i = 0; i < 4; ++i) {
        const float y = f.shoulder - 0.15f - 0.38f * static_cast<float>(i);
        const float w = 0.85f - 0.08f * static_cast<float>(i);
        for (float side : {-1.0f, 1.0f}) {
            k.rod({0.0f, y + 0.05f, -0.2f}, {side * w, y, 0.0f}, 0.08f, kBone);
            k.rod({side * w, y, 0.0f}, {side * 0.2f, y - 0.12f, 0.5f}, 0.08f, kBone);
        }
    }
    k.rod({0.0f, f.shoulder - 0.1f, 0.52f}, {0.0f, f.shoulder - 1.3f, 0.45f}, 0.07f, kBone);  // the breastbone
    k.rod({-f.width, f.shoulder, 0.0f}, {f.width, f.shoulder, 0.0f}, 0.12f, kBone);           // the collarbones
    // A rag in the side's colour around the hips.
    k.on(Limb::Body, Layer::Cloth).box({0.0f, f.hip - 0.1f, 0.05f}, {1.3f, 0.55f, 0.8f}, kWhite);
    k.on(Limb::Body).rod({-f.width, f.shoulder, 0.0f}, f.handL, 0.12f, kBone).ball(f.handL, 0.22f, kBone);
    k.on(Limb::Arm).rod({f.width, f.shoulder, 0.0f}, f.handR, 0.12f, kBone).ball(f.handR, 0.22f, kBone);
    // The skull: a dome, a jaw, deep eye sockets and a nose hole.
    k.on(Limb::Head).ball(f.head + vec3(0.0f, 0.1f, 0.0f), {0.85f, 0.8f, 0.85f}, kBone);
    k.box(f.head + vec3(0.0f, -0.5f, 0.25f), {0.95f, 0.4f, 0.8f}, kBone);
    for (float x : {-0.3f, 0.3f}) k.ball(f.head + vec3(x, 0.12f, 0.66f), 0.22f, kDark);
    k.box(f.head + vec3(0.0f, -0.18f, 0.8f), {0.16f, 0.2f, 0.1f}, kDark);
    for (int i = -2; i <= 2; ++i)  // teeth
        k.box(f.head + vec3(0.12f * static_cast<float>(i), -0.4f, 0.66f), {0.06f, 0.14f, 0.05f}, kDark);
}

// What a fighter wears on its head for its trade.
void headGear(FigureKit& k, const FighterLook& look, const Frame& f) {
    const vec4 trade = tradeOf(look.role);
    const vec3 h = f.head;
    const float r = f.headSize;
    k.on(Limb::Head);
    switch (look.role) {
        case Role::Caster:
            if (look.family == Family::Undead) {  // a ragged hood
                k.ball(h + vec3(0.0f, 0.15f, -0.22f), {r * 1.12f, r * 1.1f, r * 1.0f}, trade);
            } else {  // the tall pointed hat with its brim, and a long beard
                k.ball(h + vec3(0.0f, r * 0.55f, 0.0f), {r * 1.45f, 0.12f, r * 1.45f}, trade);
                k.cone(h + vec3(0.0f, r * 0.55f, 0.0f), h + vec3(0.0f, r * 2.9f, -0.55f), r * 0.95f, trade);
                k.cone(h + vec3(0.0f, -0.3f, 0.6f), h + vec3(0.0f, -1.6f, 0.75f), 0.6f, kWhite);
            }
            break;
        case Role::Archer:  // a hood behind the face
            k.ball(h + vec3(0.0f, 0.12f, -0.25f), {r * 1.08f, r * 1.08f, r * 0.95f}, trade);
            k.cone(h + vec3(0.0f, 0.5f, -0.6f), h + vec3(0.0f, 0.2f, -1.7f), 0.35f, trade);
            break;
        case Role::Engineer:  // a leather cap and brass goggles
            k.ball(h + vec3(0.0f, 0.3f, 0.0f), {r * 1.02f, r * 0.7f, r * 1.02f}, kLeather);
            for (float x : {-0.33f, 0.33f})
                k.rod(h + vec3(x, 0.3f, r * 0.8f), h + vec3(x, 0.3f, r * 1.05f), 0.2f, kGold);
            break;
        case Role::Cleric:  // a white cap with a gold band
            k.ball(h + vec3(0.0f, 0.35f, 0.0f), {r * 0.98f, r * 0.6f, r * 0.98f}, trade);
            k.rod(h + vec3(0.0f, 0.3f, 0.0f), h + vec3(0.0f, 0.45f, 0.0f), r * 0.99f, kGold);
            break;
        case Role::Warrior:
        case Role::Master:
        case Role::King:
            if (look.family == Family::Skeleton) break;
            if (look.family == Family::Undead && look.emblem == Emblem::None) break;  // the zombie goes bare-headed
            k.ball(h + vec3(0.0f, 0.3f, 0.0f), {r * 1.06f, r * 0.78f, r * 1.06f},
                   look.role == Role::Master ? kDarkMetal : kMetal);
            k.box(h + vec3(0.0f, -0.05f, r * 1.0f), {0.16f, 0.7f, 0.12f}, kDarkMetal);  // the nose guard
            break;
    }
}

// A round shield on the left arm, in the side's colour with a metal rim and boss.
void shield(FigureKit& k, const Frame& f, float radius) {
    const vec3 c = f.handL + vec3(-0.25f, 0.45f, 0.0f);
    k.on(Limb::Body).rod(c + vec3(0.05f, 0.0f, 0.0f), c - vec3(0.12f, 0.0f, 0.0f), radius + 0.12f, kDarkMetal);
    k.on(Limb::Body, Layer::Cloth).rod(c - vec3(0.12f, 0.0f, 0.0f), c - vec3(0.2f, 0.0f, 0.0f), radius, kWhite);
    k.on(Limb::Body).ball(c - vec3(0.22f, 0.0f, 0.0f), 0.25f, kMetal);
}

// A sword held up and forward in a hand.
void sword(FigureKit& k, Limb limb, const vec3& hand, float length, const vec4& blade) {
    const vec3 tip = hand + glm::normalize(vec3(0.0f, 1.0f, 0.75f)) * length;
    k.on(limb).slab(hand, tip, 0.32f, 0.1f, blade);
    k.slab(hand + vec3(-0.45f, 0.15f, 0.1f), hand + vec3(0.45f, 0.15f, 0.1f), 0.18f, 0.18f, kGold);  // the guard
    k.rod(hand - vec3(0.0f, 0.35f, 0.2f), hand, 0.09f, kLeather);
}

// A staff standing in the right hand, topped with `top` (an orb or a cross).
void staff(FigureKit& k, const Frame& f, const vec4& orb, bool cross) {
    const vec3 low = f.handR + vec3(0.0f, -1.8f, 0.0f), high = f.handR + vec3(0.0f, 3.2f, 0.0f);
    k.on(Limb::Arm).rod(low, high, 0.11f, kWood);
    if (cross) {
        k.box(high + vec3(0.0f, 0.35f, 0.0f), {0.2f, 1.0f, 0.2f}, kGold);
        k.box(high + vec3(0.0f, 0.45f, 0.0f), {0.2f, 0.2f, 0.8f}, kGold);
    } else {
        k.ball(high + vec3(0.0f, 0.35f, 0.0f), 0.42f, orb);
        for (float a : {0.0f, 2.1f, 4.2f})
            k.rod(high, high + vec3(0.3f * std::cos(a), 0.35f, 0.3f * std::sin(a)), 0.05f, kWood);
    }
}

// A bow held out in the left hand, its string toward the body, and a quiver on the back.
void bow(FigureKit& k, const Frame& f, const vec4& wood) {
    const vec3 grip = f.handL + vec3(-0.1f, 0.25f, 0.35f);
    constexpr int kPieces = 6;
    vec3 last{};
    for (int i = 0; i <= kPieces; ++i) {
        const float a = glm::radians(-70.0f + 140.0f * static_cast<float>(i) / kPieces);
        const vec3 p = grip + vec3(0.0f, 1.5f * std::sin(a), 1.5f * std::cos(a) - 1.2f);
        if (i > 0) k.on(Limb::Body).slab(last, p, 0.2f, 0.16f, wood);
        last = p;
    }
    const float a = glm::radians(70.0f);
    k.rod(grip + vec3(0.0f, 1.5f * std::sin(a), 1.5f * std::cos(a) - 1.2f),
          grip + vec3(0.0f, -1.5f * std::sin(a), 1.5f * std::cos(a) - 1.2f), 0.03f, kWhite);
    k.rod({0.45f, 2.4f, -0.85f}, {0.7f, 4.0f, -1.05f}, 0.3f, kLeather);
    for (float dx : {-0.12f, 0.12f}) k.cone({0.7f + dx, 4.0f, -1.05f}, {0.7f + dx, 4.55f, -1.1f}, 0.15f, kWhite, 6);
}

// A war hammer, an axe or a spiked mace, by what the fighter swings.
void hammer(FigureKit& k, const vec3& hand) {
    const vec3 top = hand + vec3(0.0f, 2.2f, 0.6f);
    k.on(Limb::Arm).rod(hand - vec3(0.0f, 0.4f, 0.1f), top, 0.12f, kWood);
    k.box(top, {0.75f, 0.75f, 1.3f}, kDarkMetal, {-15.0f, 0.0f, 0.0f});
}

void axe(FigureKit& k, const vec3& hand) {
    const vec3 top = hand + vec3(0.0f, 2.4f, 0.5f);
    k.on(Limb::Arm).rod(hand - vec3(0.0f, 0.4f, 0.1f), top, 0.11f, kWood);
    k.slab(top + vec3(0.0f, -0.6f, 0.5f), top + vec3(0.0f, 0.6f, 0.6f), 1.0f, 0.12f, kMetal);
}

void mace(FigureKit& k, const vec3& hand) {
    const vec3 top = hand + vec3(0.0f, 2.0f, 0.55f);
    k.on(Limb::Arm).rod(hand - vec3(0.0f, 0.4f, 0.1f), top, 0.12f, kWood);
    k.ball(top, 0.55f, kDarkMetal);
    for (const vec3& d : {vec3(1, 0, 0), vec3(-1, 0, 0), vec3(0, 1, 0), vec3(0, 0, 1), vec3(0, 0, -1)})
        k.cone(top + d * 0.45f, top + d * 0.95f, 0.18f, kMetal, 6);
}

// A crossbow held level before the right hand.
void crossbow(FigureKit& k, const vec3& hand) {
    k.on(Limb::Arm).slab(hand + vec3(0.0f, 0.1f, -0.3f), hand + vec3(0.0f, 0.25f, 1.6f), 0.3f, 0.25f, kWood);
    k.slab(hand + vec3(-1.0f, 0.3f, 1.4f), hand + vec3(1.0f, 0.3f, 1.4f), 0.22f, 0.16f, kDarkMetal);
}

// The side's marks: the player's ring on the ground; the computer's horns and a pennant on a pole.
void sideMarks(FigureKit& k, const vec3& head, float headSize, float ringRadius, float poleTop) {
    k.on(Limb::Root, Layer::BlueMark).groundRing(ringRadius, ringRadius + 0.4f, 0.06f, kRing);
    for (float side : {-1.0f, 1.0f}) {
        const vec3 root = head + vec3(side * headSize * 0.75f, headSize * 0.45f, 0.0f);
        k.on(Limb::Head, Layer::RedMark).cone(root, root + vec3(side * 0.75f, 1.0f, 0.15f), 0.26f, kBone, 8);
    }
    const vec3 foot{-0.2f, 2.4f, -0.85f}, top{-0.2f, poleTop, -1.05f};
    k.on(Limb::Body, Layer::RedMark).rod(foot, top, 0.08f, kDark);
    k.flag(top, top + vec3(0.0f, -1.3f, 0.0f), top + vec3(0.0f, -0.55f, -1.9f), kPennant);
}

FigureKit makeFighter(const FighterLook& look, FigureDetail detail) {
    FigureKit k(kFighterLimbOrigins, detail);
    const Frame f = frameOf(look.family);
    if (look.family == Family::Skeleton)
        skeletonBody(k, f);
    else
        fleshBody(k, look, f);
    headGear(k, look, f);
    switch (look.emblem) {
        case Emblem::Sword:
            sword(k, Limb::Arm, f.handR, 2.3f, kMetal);
            shield(k, f, 0.85f);
            break;
        case Emblem::Skull:  // an old notched blade and a small round shield
            sword(k, Limb::Arm, f.handR, 2.0f, {0.62f, 0.56f, 0.48f, 1.0f});
            shield(k, f, 0.65f);
            break;
        case Emblem::TwoSwords:
            sword(k, Limb::Arm, f.handR, 2.1f, kMetal);
            sword(k, Limb::Body, f.handL, 2.1f, kMetal);
            break;
        case Emblem::Axe:
            axe(k, f.handR);
            shield(k, f, 0.8f);
            break;
        case Emblem::Mace:
            mace(k, f.handR);
            break;
        case Emblem::Gear:  // the engineer's hammer and a pack of bombs
            hammer(k, f.handR);
            k.on(Limb::Body).box({0.0f, 2.6f, -0.95f}, {1.3f, 1.4f, 0.6f}, kLeather);
            k.ball({0.0f, 3.55f, -0.95f}, 0.42f, kDark);
            k.rod({0.0f, 3.9f, -0.95f}, {0.1f, 4.25f, -1.0f}, 0.05f, kGold);
            break;
        case Emblem::Bow:
            bow(k, f, kWood);
            break;
        case Emblem::TwoArrows:
            bow(k, f, {0.35f, 0.3f, 0.28f, 1.0f});
            break;
        case Emblem::WizardHat:
            staff(k, f, {0.75f, 0.6f, 1.0f, 1.0f}, false);
            break;
        case Emblem::StaffAndOrb:
            staff(k, f, {0.5f, 1.0f, 0.45f, 1.0f}, false);
            break;
        case Emblem::ShieldAndCross:
            staff(k, f, kGold, true);
            shield(k, f, 0.75f);
            break;
        case Emblem::None:
            if (look.role == Role::Master) {  // a greatsword
                sword(k, Limb::Arm, f.handR, 3.0f, kMetal);
            } else if (look.role == Role::Archer) {
                crossbow(k, f.handR);
            } else {  // the zombie reaches out with both claws
                k.on(Limb::Body).rod(f.handL, f.handL + vec3(0.1f, 0.3f, 1.1f), 0.2f, skinOf(look.family));
                k.on(Limb::Arm).rod(f.handR, f.handR + vec3(-0.1f, 0.3f, 1.1f), 0.2f, skinOf(look.family));
            }
            break;
    }
    sideMarks(k, f.head, f.headSize, 1.25f, look.role == Role::Caster ? 7.8f : 6.9f);
    return k;
}

FigureKit makeKing(FigureDetail detail) {
    FigureKit k(kKingLimbOrigins, detail);
    const vec4 skin = skinOf(Family::King);
    // The robe, a fur collar and a cape.
    k.on(Limb::Body, Layer::Cloth).cone({0.0f, 0.15f, 0.0f}, {0.0f, 6.4f, 0.0f}, 2.5f, kWhite, 20);
    k.ball({0.0f, 5.0f, 0.0f}, {1.75f, 1.5f, 1.35f}, kWhite);
    k.slab({0.0f, 5.8f, -1.2f}, {0.0f, 0.3f, -2.2f}, 3.2f, 0.15f, kShade);
    k.on(Limb::Body).ball({0.0f, 6.05f, 0.0f}, {1.95f, 0.5f, 1.6f}, kWhite);
    for (float y : {2.0f, 3.2f, 4.4f}) k.ball({0.0f, y, 1.6f - 0.28f * (y - 2.0f)}, 0.2f, kGold);  // buttons
    // Arms and a sceptre in the right hand.
    k.on(Limb::Body, Layer::Cloth).rod({-1.6f, 5.4f, 0.0f}, {-2.0f, 3.6f, 0.6f}, 0.42f, kShade);
    k.rod({1.6f, 5.4f, 0.0f}, {2.0f, 3.6f, 0.6f}, 0.42f, kShade);
    k.on(Limb::Body).ball({-2.0f, 3.5f, 0.65f}, 0.42f, skin).ball({2.0f, 3.5f, 0.65f}, 0.42f, skin);
    k.rod({2.0f, 2.2f, 0.7f}, {2.0f, 7.4f, 0.7f}, 0.14f, kGold);
    k.ball({2.0f, 7.6f, 0.7f}, 0.38f, {0.95f, 0.3f, 0.7f, 1.0f});
    // The head with a great white beard.
    k.on(Limb::Body).ball({0.0f, 7.1f, 0.1f}, 1.15f, skin);
    for (float x : {-0.4f, 0.4f}) k.ball({x, 7.25f, 1.15f}, 0.15f, kDark);
    k.cone({0.0f, 6.9f, 0.75f}, {0.0f, 5.0f, 1.3f}, 1.0f, kWhite);
    // The crown: a gold band with five points and a jewel in front.
    k.on(Limb::Body).rod({0.0f, 7.85f, 0.1f}, {0.0f, 8.45f, 0.1f}, 1.08f, kGold);
    for (int i = 0; i < 5; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / 5.0f;
        const vec3 at{0.95f * std::sin(a), 8.45f, 0.1f + 0.95f * std::cos(a)};
        k.cone(at, at + vec3(0.0f, 0.75f, 0.0f), 0.28f, kGold, 6);
    }
    k.ball({0.0f, 8.15f, 1.2f}, 0.22f, {0.3f, 0.9f, 0.5f, 1.0f});
    // The kicking leg under the robe.
    k.on(Limb::LegL, Layer::Cloth).rod({0.8f, 2.2f, 0.0f}, {0.8f, 0.5f, 0.3f}, 0.45f, kShade);
    k.on(Limb::LegL).box({0.8f, 0.3f, 0.6f}, {0.8f, 0.6f, 1.3f}, kLeather);
    // The side's marks, as the fighters wear them.
    k.on(Limb::Body, Layer::BlueMark).groundRing(2.7f, 3.2f, 0.06f, kRing);
    for (float side : {-1.0f, 1.0f}) {
        const vec3 root{side * 1.0f, 8.2f, 0.1f};
        k.on(Limb::Body, Layer::RedMark).cone(root, root + vec3(side * 0.9f, 1.3f, 0.2f), 0.32f, kBone, 8);
    }
    k.on(Limb::Body, Layer::RedMark).rod({-0.3f, 4.0f, -1.5f}, {-0.3f, 10.0f, -1.7f}, 0.1f, kDark);
    k.flag({-0.3f, 10.0f, -1.7f}, {-0.3f, 8.4f, -1.7f}, {-0.3f, 9.2f, -4.0f}, kPennant);
    return k;
}

}  // namespace

const FigureKit& fighterFigure(const FighterLook& look, FigureDetail detail) {
    static std::map<std::tuple<Family, Role, Emblem, FigureDetail>, FigureKit> made;
    const auto key = std::make_tuple(look.family, look.role, look.emblem, detail);
    auto it = made.find(key);
    if (it == made.end()) it = made.emplace(key, makeFighter(look, detail)).first;
    return it->second;
}

const FigureKit& kingFigure(FigureDetail detail) {
    static const FigureKit king = makeKing(FigureDetail::Battle), hull = makeKing(FigureDetail::Hull);
    return detail == FigureDetail::Hull ? hull : king;
}

}  // namespace scenes::battle
