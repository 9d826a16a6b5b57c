#include "scenes/battle/BattleLook.h"

#include <array>
#include <cstring>
#include <map>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/Primitives.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/battle/ArenaField.h"
#include "scenes/battle/CastleFigure.h"
#include "scenes/battle/FighterFigures.h"
#include "scenes/battle/FigureOutline.h"
#include "scenes/battle/SideMarks.h"
#include "scenes/battle/StandUpright.h"

namespace scenes::battle {

using platform::GameObject;
namespace gfx = platform::gfx;

namespace {

// The maker runs only the first time a key is asked for, so a key must stand for one shape: a
// second maker under the same key would get the first one's mesh. The map keeps its meshes until
// the program ends.
std::shared_ptr<gfx::Mesh> cachedMesh(const std::string& key, gfx::MeshData (*make)()) {
    static std::map<std::string, std::shared_ptr<gfx::Mesh>> meshes;
    auto& m = meshes[key];
    if (!m) m = gfx::Mesh::create(make());
    return m;
}

std::shared_ptr<gfx::Mesh> sphereMesh() {
    return cachedMesh("sphere", [] { return gfx::primitives::sphere(0.5f, 16, 10); });
}
std::shared_ptr<gfx::Mesh> boxMesh() {
    return cachedMesh("box", [] { return gfx::primitives::box(glm::vec3(1.0f)); });
}

// One material per exact colour, shared by all parts of that colour. To tint a single object, give
// it another material instead of editing this one.
std::shared_ptr<gfx::Material> litMaterial(const glm::vec4& color) {
    static std::map<std::tuple<float, float, float, float>, std::shared_ptr<gfx::Material>> materials;
    auto& m = materials[{color.r, color.g, color.b, color.a}];
    if (!m) m = gfx::Material::lit("BattleLit", color);
    return m;
}

// Has its own map because the key is the colour alone; sharing one with litMaterial would hand a
// lit material to a glowing part of the same colour.
std::shared_ptr<gfx::Material> glowMaterial(const glm::vec4& color) {
    static std::map<std::tuple<float, float, float, float>, std::shared_ptr<gfx::Material>> materials;
    auto& m = materials[{color.r, color.g, color.b, color.a}];
    if (!m) m = gfx::Material::additive("BattleGlow", nullptr, color);
    return m;
}

// A visible part: a child (or the object itself when name is empty) with a mesh and material.
void part(GameObject& parent, const std::string& name, std::shared_ptr<gfx::Mesh> mesh,
          std::shared_ptr<gfx::Material> material, const glm::vec3& position, const glm::vec3& scale) {
    // The scale goes on this new child and not on the parent, so the parent's other children keep
    // their size.
    GameObject& holder = parent.scene().createObject(name, &parent.transform());
    holder.transform().setLocalPosition(position);
    holder.transform().setLocalScale(scale);
    auto* renderer = holder.addComponent<platform::MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->sharedMaterial = std::move(material);
}

// Gives null when there is no such child, and the dress functions then leave that limb out.
GameObject* child(GameObject& root, const std::string& name) {
    platform::Transform* t = root.transform().Find(name);
    return t ? &t->gameObject() : nullptr;
}

// The materials of the figures: the painted parts show their vertex colours; the marks glow a
// little so they read against the ground.
std::shared_ptr<gfx::Material> figureMaterial() {
    static const auto m = gfx::Material::lit("BattleFigure", glm::vec4(1.0f));
    return m;
}
std::shared_ptr<gfx::Material> outlineMaterial() {
    static const auto m = gfx::Material::lit("BattleOutline", glm::vec4(1.0f));
    return m;
}
std::shared_ptr<gfx::Material> markMaterial() {
    static const auto m = [] {
        auto made = gfx::Material::lit("BattleMark", glm::vec4(1.0f));
        made->emission = glm::vec3(0.35f);
        return made;
    }();
    return m;
}

// A figure as drawn: one posed mesh per side, each vertex following its limb (its part number is
// the limb's), with the cloth in the side's colour, the side's base under it and the computer's
// marks on the red one; its dark outline apart (it has a material of its own); the
// bright marks of the player's side apart, as they glow; and a box that holds any pose.
struct FigureLooks {
    std::array<std::shared_ptr<gfx::Mesh>, 2> sides;     // the player's, the computer's
    std::array<std::shared_ptr<gfx::Mesh>, 2> outlines;  // the dark edge round each side's look
    std::shared_ptr<gfx::Mesh> blueMarks;                // none when the figure has no such marks
    gfx::Bounds bounds;
};

// The figure's shapes of some layers in one mesh, the cloth tinted by `cloth`.
gfx::MeshData posedMesh(const FigureKit& figure, std::initializer_list<Layer> layers, const glm::vec4& cloth) {
    gfx::MeshData out;
    for (std::size_t limb = 0; limb < kLimbCount; ++limb) {
        for (Layer layer : layers) {
            gfx::MeshData shapes = figure.mesh(static_cast<Limb>(limb), layer);
            for (gfx::Vertex& v : shapes.vertices) v.part = static_cast<float>(limb);
            out.append(shapes, glm::mat4(1.0f), layer == Layer::Cloth ? cloth : glm::vec4(1.0f));
        }
    }
    return out;
}

// The box around every shape of the figure at rest, grown by half its size on each side for the
// limbs' swings and lunges.
gfx::Bounds restBounds(const FigureKit& figure) {
    gfx::Bounds b{glm::vec3(1e9f), glm::vec3(-1e9f)};
    for (std::size_t limb = 0; limb < kLimbCount; ++limb) {
        for (std::size_t layer = 0; layer < kLayerCount; ++layer) {
            for (const gfx::Vertex& v : figure.mesh(static_cast<Limb>(limb), static_cast<Layer>(layer)).vertices) {
                const glm::vec3 p = v.position + figure.origin(static_cast<Limb>(limb));
                b.min = glm::min(b.min, p);
                b.max = glm::max(b.max, p);
            }
        }
    }
    const glm::vec3 grow = (b.max - b.min) * 0.5f;
    return {b.min - grow, b.max + grow};
}

// One mesh for every figure whose shapes are the same (the fighters' rings), so they are drawn
// together.
std::shared_ptr<gfx::Mesh> sharedMesh(gfx::MeshData data) {
    static std::vector<std::shared_ptr<gfx::Mesh>> made;
    const auto same = [&](const gfx::MeshData& d) {
        return d.indices == data.indices && d.vertices.size() == data.vertices.size() &&
               std::memcmp(d.vertices.data(), data.vertices.data(), data.vertices.size() * sizeof(gfx::Vertex)) == 0;
    };
    for (const auto& mesh : made) {
        if (same(mesh->data())) return mesh;
    }
    made.push_back(gfx::Mesh::create(std::move(data)));
    return made.back();
}

// The looks of a figure, its outline made from `hull` (the same figure at FigureDetail::Hull).
const FigureLooks& looksOf(const FigureKit& figure, const FigureKit& hull, float ringRadius) {
    static std::map<const FigureKit*, FigureLooks> made;
    auto [at, fresh] = made.try_emplace(&figure);
    FigureLooks& looks = at->second;
    if (fresh) {
        for (const bool red : {false, true}) {
            const glm::vec4 cloth = SideMarks::clothColour(red);
            const auto dressed = [&](const FigureKit& kit) {
                return red ? posedMesh(kit, {Layer::Fixed, Layer::Cloth, Layer::RedMark}, cloth)
                           : posedMesh(kit, {Layer::Fixed, Layer::Cloth}, cloth);
            };
            const gfx::MeshData look = dressed(figure);
            looks.outlines[red ? 1 : 0] = gfx::Mesh::create(figureOutline(dressed(hull)));
            // The side's base on the ground, drawn with the figure (it follows the figure itself).
            gfx::MeshData onBase = look;
            onBase.append(sideBase(red, ringRadius));
            looks.sides[red ? 1 : 0] = gfx::Mesh::create(std::move(onBase));
        }
        gfx::MeshData marks = posedMesh(figure, {Layer::BlueMark}, glm::vec4(1.0f));
        if (!marks.vertices.empty()) looks.blueMarks = sharedMesh(std::move(marks));
        looks.bounds = restBounds(figure);
    }
    return looks;
}

// Puts the figure's looks on its root, its parts following `parts` (by limb), for SideMarks to
// dress once the side is known; its bright ring starts at `ringRadius`.
void wear(GameObject& root, const FigureKit& figure, const FigureKit& hull,
          const std::array<GameObject*, kLimbCount>& parts, float ringRadius) {
    const FigureLooks& looks = looksOf(figure, hull, ringRadius);
    auto* marks = root.addComponent<SideMarks>();
    const auto posed = [&](std::shared_ptr<gfx::Mesh> mesh, std::shared_ptr<gfx::Material> material) {
        auto* renderer = root.addComponent<platform::PosedMeshRenderer>();
        renderer->mesh = std::move(mesh);
        renderer->sharedMaterial = std::move(material);
        renderer->bounds = looks.bounds;
        for (GameObject* part : parts) renderer->parts.emplace_back(part ? part : &root);
        return renderer;
    };
    marks->looks = looks.sides;
    marks->figure = posed(looks.sides[0], figureMaterial());
    marks->outlines = looks.outlines;
    marks->outline = posed(looks.outlines[0], outlineMaterial());
    if (looks.blueMarks) marks->blueMarks.emplace_back(posed(looks.blueMarks, markMaterial()));
}

// An object that carries shapes, under a limb.
GameObject& holder(GameObject& parent, const std::string& name, const glm::vec3& position) {
    // Unlike part, this adds no renderer and leaves the scale alone. The shapes hang on this
    // child, so an offset moves them without moving the limb itself.
    GameObject& o = parent.scene().createObject(name, &parent.transform());
    o.transform().setLocalPosition(position);
    return o;
}

}  // namespace

void dressFighter(GameObject& root, const progression::FighterLook& look, FigureDetail detail) {
    std::array<GameObject*, kLimbCount> parts{&root};
    if (GameObject* body = child(root, "Body")) {
        parts[static_cast<std::size_t>(Limb::Body)] = &holder(*body, "BodyMesh", {0, 0, 0});
        parts[static_cast<std::size_t>(Limb::Head)] = &holder(*body, "Head", {0, 0.75f, 0});
    }
    if (GameObject* arm = child(root, "ArmR"))
        parts[static_cast<std::size_t>(Limb::Arm)] = &holder(*arm, "ArmMesh", {0, 0, 0});
    if (GameObject* l = child(root, "LegL"))
        parts[static_cast<std::size_t>(Limb::LegL)] = &holder(*l, "LegMesh", {0, -0.22f, 0});
    if (GameObject* r = child(root, "LegR"))
        parts[static_cast<std::size_t>(Limb::LegR)] = &holder(*r, "LegMesh", {0, -0.22f, 0});
    wear(root, fighterFigure(look, detail), fighterFigure(look, FigureDetail::Hull), parts, kFighterRingRadius);
}

void dressKing(GameObject& root, bool red) {
    std::array<GameObject*, kLimbCount> parts{&root};
    if (GameObject* body = child(root, "Body")) {
        GameObject& robe = holder(*body, "Robe", {0, 0, 0});
        parts[static_cast<std::size_t>(Limb::Body)] = &robe;
        parts[static_cast<std::size_t>(Limb::Head)] = &holder(*body, "Head", {0, 1.25f, 0});
        parts[static_cast<std::size_t>(Limb::Arm)] = &holder(*body, "Crown", {0, 1.75f, 0});
        root.addComponent<StandUpright>()->parts.emplace_back(&robe);
    }
    if (GameObject* leg = child(root, "KickLeg"))
        parts[static_cast<std::size_t>(Limb::LegL)] = &holder(*leg, "LegMesh", {0, -0.3f, 0});
    wear(root, kingFigure(), kingFigure(FigureDetail::Hull), parts, kKingRingRadius);
    root.getComponent<SideMarks>()->dress(red);
}

void dressMissile(GameObject& root, const std::string& word) {
    if (word == "arrow" || word == "bolt") {
        // Long in z, 2.0 against 0.16 across, so the shaft lies along the object's forward axis.
        part(root, "Shaft", boxMesh(), litMaterial({0.55f, 0.4f, 0.2f, 1.0f}), {0, 0, 0}, {0.16f, 0.16f, 2.0f});
    } else if (word == "bomb") {
        part(root, "Shell", sphereMesh(), litMaterial({0.15f, 0.15f, 0.15f, 1.0f}), {0, 0, 0}, glm::vec3(1.0f));
    } else {
        // Also the fallback: any word other than arrow, bolt or bomb, even an empty one, gives an
        // orb.
        part(root, "Orb", sphereMesh(), glowMaterial({0.5f, 0.4f, 1.0f, 1.0f}), {0, 0, 0}, glm::vec3(0.9f));
    }
}

void dressEffect(GameObject& root, const glm::vec4& color, float size) {
    // Raised by half its size so that it rests on the object's origin: at size 3 the centre is at
    // 1.5 and the lowest point at 0.
    part(root, "Glow", sphereMesh(), glowMaterial(color), {0, size * 0.5f, 0}, glm::vec3(size));
}

// The ground's painted picture as a flat quad over the floor, its texture coordinates running
// across the arena as the picture's columns and rows do.
gfx::MeshData groundQuad(float width, float depth) {
    gfx::MeshData quad;
    for (float v : {0.0f, 1.0f}) {
        for (float u : {0.0f, 1.0f}) {
            gfx::Vertex corner;
            corner.position = {(u - 0.5f) * width, kGroundHeight, (v - 0.5f) * depth};
            corner.normal = {0.0f, 1.0f, 0.0f};
            corner.uv = {u, v};
            quad.vertices.push_back(corner);
        }
    }
    quad.indices = {0, 2, 1, 1, 2, 3};
    gfx::primitives::orientTriangles(quad);
    return quad;
}

void dressArena(GameObject& ground, float width, float depth) {
    part(ground, "Floor", boxMesh(), litMaterial({0.36f, 0.52f, 0.28f, 1.0f}), {0, -0.5f, 0}, {width, 1.0f, depth});
    part(ground, "Lane", boxMesh(), litMaterial({0.62f, 0.52f, 0.36f, 1.0f}), {0, -0.49f, 0},
         {width - 8.0f, 1.0f, kRoadHalfWidth * 2.0f});
    // The painted ground and the standing props, drawn by the ground object itself (its tree keeps
    // its two parts). The fighters' ground ends 6 short of each long edge.
    const float walk = depth * 0.5f - 6.0f;
    static const auto painted = [&] {
        gfx::TextureOptions options;
        options.mipmaps = true;  // the far side of the field is seen at a slant
        auto material = gfx::Material::lit("BattleGround", glm::vec4(1.0f));
        auto picture = gfx::Texture::fromImage("BattleGround", fieldGround(width, depth, walk), options);
        // Painted again if a new drawing context needs it: the pixels need not stay once on the GPU.
        picture->setPixelSource([width, depth, walk] { return fieldGround(width, depth, walk); });
        material->mainTexture = std::move(picture);
        return std::pair{gfx::Mesh::create(groundQuad(width, depth)), material};
    }();
    static const auto props = gfx::Mesh::create(fieldKit(width, depth, walk).mesh(Limb::Root, Layer::Fixed));
    for (const auto& [mesh, material] : {painted, std::pair{props, figureMaterial()}}) {
        auto* renderer = ground.addComponent<platform::MeshRenderer>();
        renderer->mesh = mesh;
        renderer->sharedMaterial = material;
    }
}

void dressCastle(GameObject& castle, bool red) {
    // The castle's part objects stay where the battle has always kept them (they are in its
    // fingerprint); the picture is drawn by the castle object itself, a little toward the field
    // and back from the road (CastleFigure).
    const std::pair<const char*, glm::vec3> parts[] = {
        {"Keep", {0, 3.0f, 0}}, {"TowerL", {0, 4.0f, 5.0f}}, {"TowerR", {0, 4.0f, -5.0f}}, {"Banner", {0, 7.5f, 0}}};
    for (const auto& [name, position] : parts) holder(castle, name, position);
    static const std::array<FigureKit, 2> kits{castleFigure(false), castleFigure(true)};
    static std::array<std::array<std::shared_ptr<gfx::Mesh>, kLayerCount>, 2> meshes;
    const std::size_t side = red ? 1 : 0;
    for (Layer layer : {Layer::Fixed, Layer::BlueMark}) {
        const gfx::MeshData& data = kits[side].mesh(Limb::Root, layer);
        if (data.vertices.empty()) continue;
        auto& mesh = meshes[side][static_cast<std::size_t>(layer)];
        if (!mesh) mesh = gfx::Mesh::create(data);
        auto* renderer = castle.addComponent<platform::MeshRenderer>();
        renderer->mesh = mesh;
        renderer->sharedMaterial = layer == Layer::Fixed ? figureMaterial() : markMaterial();
    }
}

}  // namespace scenes::battle
