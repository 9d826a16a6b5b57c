#include "scenes/battle/BattleLook.h"

#include <map>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/Primitives.h"
#include "platform/render/MeshRenderer.h"

namespace scenes::battle {

using platform::GameObject;
namespace gfx = platform::gfx;

namespace {

std::shared_ptr<gfx::Mesh> cachedMesh(const std::string& key, gfx::MeshData (*make)()) {
    static std::map<std::string, std::shared_ptr<gfx::Mesh>> meshes;
    auto& m = meshes[key];
    if (!m) m = gfx::Mesh::create(make());
    return m;
}

std::shared_ptr<gfx::Mesh> capsuleMesh() {
    return cachedMesh("capsule", [] { return gfx::primitives::capsule(0.35f, 1.1f); });
}
std::shared_ptr<gfx::Mesh> sphereMesh() {
    return cachedMesh("sphere", [] { return gfx::primitives::sphere(0.5f, 16, 10); });
}
std::shared_ptr<gfx::Mesh> boxMesh() {
    return cachedMesh("box", [] { return gfx::primitives::box(glm::vec3(1.0f)); });
}
std::shared_ptr<gfx::Mesh> coneMesh() {
    return cachedMesh("cone", [] { return gfx::primitives::cone(0.5f, 1.0f, 12); });
}

std::shared_ptr<gfx::Material> litMaterial(const glm::vec4& color) {
    static std::map<std::tuple<float, float, float, float>, std::shared_ptr<gfx::Material>> materials;
    auto& m = materials[{color.r, color.g, color.b, color.a}];
    if (!m) m = gfx::Material::lit("BattleLit", color);
    return m;
}

std::shared_ptr<gfx::Material> glowMaterial(const glm::vec4& color) {
    static std::map<std::tuple<float, float, float, float>, std::shared_ptr<gfx::Material>> materials;
    auto& m = materials[{color.r, color.g, color.b, color.a}];
    if (!m) m = gfx::Material::additive("BattleGlow", nullptr, color);
    return m;
}

// A visible part: a child (or the object itself when name is empty) with a mesh and material.
void part(GameObject& parent, const std::string& name, std::shared_ptr<gfx::Mesh> mesh,
          std::shared_ptr<gfx::Material> material, const glm::vec3& position, const glm::vec3& scale) {
    GameObject& holder = parent.scene().createObject(name, &parent.transform());
    holder.transform().setLocalPosition(position);
    holder.transform().setLocalScale(scale);
    auto* renderer = holder.addComponent<platform::MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->sharedMaterial = std::move(material);
}

GameObject* child(GameObject& root, const std::string& name) {
    platform::Transform* t = root.transform().Find(name);
    return t ? &t->gameObject() : nullptr;
}

using progression::Family;
using progression::Role;

glm::vec4 familyColour(Family family) {
    switch (family) {
        case Family::Human:
            return {0.78f, 0.64f, 0.48f, 1.0f};
        case Family::Dwarf:
            return {0.58f, 0.40f, 0.26f, 1.0f};
        case Family::Skeleton:
            return {0.88f, 0.86f, 0.78f, 1.0f};
        case Family::Undead:
        case Family::King:
            break;
    }
    return {0.45f, 0.58f, 0.42f, 1.0f};  // undead and the zombie minion
}

glm::vec4 roleColour(Role role) {
    switch (role) {
        case Role::Archer:
            return {0.25f, 0.5f, 0.2f, 1.0f};
        case Role::Caster:
            return {0.35f, 0.25f, 0.7f, 1.0f};
        case Role::Cleric:
            return {0.9f, 0.9f, 0.95f, 1.0f};
        case Role::Engineer:
            return {0.8f, 0.55f, 0.15f, 1.0f};
        case Role::Master:
            return {0.7f, 0.15f, 0.15f, 1.0f};
        case Role::Warrior:
        case Role::King:
            break;
    }
    return {0.5f, 0.5f, 0.55f, 1.0f};
}

}  // namespace

void dressFighter(GameObject& root, const progression::FighterLook& look) {
    const glm::vec4 skin = familyColour(look.family);
    const glm::vec4 cloth = roleColour(look.role);
    if (GameObject* body = child(root, "Body")) {
        part(*body, "BodyMesh", capsuleMesh(), litMaterial(cloth), {0, 0, 0}, {1.0f, 0.8f, 1.0f});
        part(*body, "Head", sphereMesh(), litMaterial(skin), {0, 0.75f, 0}, glm::vec3(0.5f));
    }
    if (GameObject* arm = child(root, "ArmR"))
        part(*arm, "ArmMesh", boxMesh(), litMaterial(skin), {0, 0, 0}, {0.18f, 0.18f, 0.6f});
    for (const char* leg : {"LegL", "LegR"}) {
        if (GameObject* l = child(root, leg))
            part(*l, "LegMesh", boxMesh(), litMaterial(cloth), {0, -0.22f, 0}, {0.2f, 0.5f, 0.2f});
    }
}

void dressKing(GameObject& root, bool red) {
    const glm::vec4 robe = red ? glm::vec4(0.7f, 0.12f, 0.12f, 1.0f) : glm::vec4(0.15f, 0.3f, 0.75f, 1.0f);
    if (GameObject* body = child(root, "Body")) {
        part(*body, "Robe", capsuleMesh(), litMaterial(robe), {0, 0, 0}, {2.0f, 1.4f, 2.0f});
        part(*body, "Head", sphereMesh(), litMaterial({0.85f, 0.7f, 0.55f, 1.0f}), {0, 1.25f, 0}, glm::vec3(0.8f));
        part(*body, "Crown", coneMesh(), litMaterial({0.95f, 0.78f, 0.2f, 1.0f}), {0, 1.75f, 0}, {0.6f, 0.5f, 0.6f});
    }
    if (GameObject* leg = child(root, "KickLeg"))
        part(*leg, "LegMesh", boxMesh(), litMaterial(robe), {0, -0.3f, 0}, {0.35f, 0.8f, 0.35f});
}

void dressMissile(GameObject& root, const std::string& word) {
    if (word == "arrow" || word == "bolt") {
        part(root, "Shaft", boxMesh(), litMaterial({0.55f, 0.4f, 0.2f, 1.0f}), {0, 0, 0}, {0.06f, 0.06f, 0.8f});
    } else if (word == "bomb") {
        part(root, "Shell", sphereMesh(), litMaterial({0.15f, 0.15f, 0.15f, 1.0f}), {0, 0, 0}, glm::vec3(0.45f));
    } else {
        part(root, "Orb", sphereMesh(), glowMaterial({0.5f, 0.4f, 1.0f, 1.0f}), {0, 0, 0}, glm::vec3(0.4f));
    }
}

void dressEffect(GameObject& root, const glm::vec4& color, float size) {
    part(root, "Glow", sphereMesh(), glowMaterial(color), {0, size * 0.5f, 0}, glm::vec3(size));
}

void dressArena(GameObject& ground, float width, float depth) {
    part(ground, "Floor", boxMesh(), litMaterial({0.36f, 0.52f, 0.28f, 1.0f}), {0, -0.5f, 0}, {width, 1.0f, depth});
    part(ground, "Lane", boxMesh(), litMaterial({0.55f, 0.47f, 0.33f, 1.0f}), {0, -0.49f, 0},
         {width - 8.0f, 1.0f, 6.0f});
}

void dressCastle(GameObject& castle, bool red) {
    const glm::vec4 stone{0.6f, 0.58f, 0.55f, 1.0f};
    const glm::vec4 banner = red ? glm::vec4(0.75f, 0.1f, 0.1f, 1.0f) : glm::vec4(0.1f, 0.25f, 0.8f, 1.0f);
    part(castle, "Keep", boxMesh(), litMaterial(stone), {0, 3.0f, 0}, {5.0f, 6.0f, 8.0f});
    part(castle, "TowerL", boxMesh(), litMaterial(stone), {0, 4.0f, 5.0f}, {2.5f, 8.0f, 2.5f});
    part(castle, "TowerR", boxMesh(), litMaterial(stone), {0, 4.0f, -5.0f}, {2.5f, 8.0f, 2.5f});
    part(castle, "Banner", boxMesh(), litMaterial(banner), {0, 7.5f, 0}, {0.2f, 2.0f, 1.4f});
}

}  // namespace scenes::battle
