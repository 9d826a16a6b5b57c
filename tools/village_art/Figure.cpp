/*
 * Paints a small person in any facing, or the grave of one. For a person, the trade picks the
 * colours, and trade, action and frame number give a pose in the figure's own coordinates, which
 * one projection then turns to the facing. Limbs, torso, head and gear are queued as parts with a
 * depth, sorted, and only then painted, so the code that adds a part never needs to know what
 * hides it. The grave takes no part in this: it is painted directly at fixed pixel offsets, with a
 * keepsake chosen by trade.
 */
#include "Figure.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "Palette.h"

namespace village_art {

namespace {

constexpr float kPi = 3.14159265f;

// The colours that change with the trade; skin and shoes are the same for all figures.
struct Look {
    glm::vec4 legs, body, sleeves, belt;
};

Look lookOf(Trade t) {
    switch (t) {
        case Trade::Builder:
            return {pal::roofBlue, rgb(232, 120, 40), rgb(232, 120, 40), pal::woodDark};
        case Trade::SwordMan:
            return {pal::woodDark, pal::red, pal::ironLight, pal::goldDark};
        case Trade::Archer:
            return {pal::woodDark, pal::leaf, pal::leafDark, pal::wood};
    }
    // Reached when the value matches no case; the colours are then all zero.
    return {};
}

// The figure's frame: s to its right, f forward, u up, in pixels at scale 1, feet at the origin.
struct Frame {
    glm::vec2 feet;
    // Cosine and sine of the facing, and the pixels per figure unit.
    float cosA, sinA, k;

    // Turns a figure point to the facing and flattens it: ground depth counts half, height counts
    // in full. At facing 0 the figure looks at the viewer, so its right hand (7, 1, 15) lands at x
    // -7, y -14.5 from the feet. At 90 degrees the same point lands at x 1, y -11.5.
    glm::vec2 at(glm::vec3 p) const {
        const float x = -p.x * cosA + p.y * sinA;
        const float t = p.y * cosA + p.x * sinA;
        return feet + k * glm::vec2(x, -p.z + t * 0.5f);
    }
    // How near the viewer a point is (larger is nearer).
    float depth(glm::vec3 p) const { return p.y * cosA + p.x * sinA; }
};

// One piece of the figure, painted later. The closures capture by value because the helpers that
// build them have returned by the time they run.
struct Part {
    float depth;
    std::function<void(Canvas&)> draw;
};

// Where the hands are and what they hold, for one frame of an action.
struct Pose {
    float stride[2] = {0.0f, 0.0f};  // forward offset of the left and right foot
    // How far each foot is raised, left then right.
    float lift[2] = {0.0f, 0.0f};
    // Raises hips, torso, shoulders and head together; feet and hands do not follow it.
    float bob = 0.0f;
    glm::vec3 handL{-7.0f, 1.0f, 15.0f};
    glm::vec3 handR{7.0f, 1.0f, 15.0f};
    glm::vec3 toolDir{0.0f, 0.6f, -0.8f};  // the right hand's tool points this way
    float draw = 0.0f;                     // the archer's pull on the string, 0 to 1
    bool arrow = false;
};

// Starts from the resting pose and overrides it step by step, so later assignments win. The frame
// indexes tables of four entries and must be 0 to 3, which drawFigure ensures by clamping.
Pose poseOf(Trade trade, Action action, int frame) {
    Pose p;
    if (action == Action::Walk) {
        // Frames 0 and 2 are the full strides with both feet down. In frames 1 and 3 the feet pass
        // each other, one of them lifted, and the body rises by 1.
        constexpr float kStride[4] = {5.0f, 0.0f, -5.0f, 0.0f};
        constexpr float kLiftL[4] = {0.0f, 0.0f, 0.0f, 3.0f};
        constexpr float kLiftR[4] = {0.0f, 3.0f, 0.0f, 0.0f};
        p.stride[0] = kStride[frame];
        p.stride[1] = -kStride[frame];
        p.lift[0] = kLiftL[frame];
        p.lift[1] = kLiftR[frame];
        p.bob = (frame % 2 == 1) ? 1.0f : 0.0f;
        // Arms swing against the legs.
        p.handL.y += -kStride[frame] * 0.8f;
        // In frame 0 the left foot is 5 forward, so the left hand goes back to -3 and the right
        // hand forward to 5.
        p.handR.y += kStride[frame] * 0.8f;
    }
    if (trade == Trade::Archer) {
        // Replaces the arm swing set above; the walking case below puts it back for the right hand
        // alone, so the bow stays steady.
        p.handL = {-3.0f, 9.0f, 26.0f};  // the bow held out in front
        p.handR = {4.0f, 6.0f, 25.0f};
        if (action == Action::Walk) {
            p.handL = {-6.0f, 5.0f, 20.0f};
            p.handR = {7.0f, 1.0f + p.stride[0] * 0.8f, 15.0f};
        }
        if (action == Action::Attack) {
            // The pull grows over three frames and is released in the last. The right hand's
            // forward position follows it: 7.2, 2.7, then 0.
            constexpr float kDraw[4] = {0.2f, 0.7f, 1.0f, 0.0f};
            p.draw = kDraw[frame];
            p.arrow = frame < 3;
            p.handR = {3.0f, 9.0f - 9.0f * p.draw, 26.0f};
            if (frame == 3) p.handR = {7.0f, -4.0f, 24.0f};  // flung back after the shot
        }
        // Leaves before the tool swing. The archer's toolDir stays at its default, which addTool
        // does not draw for this trade.
        return p;
    }
    if (action == Action::Attack) {
        // A swing of the right hand: raised behind, over the head, struck down in front, followed
        // through low.
        constexpr glm::vec3 kHand[4] = {
            {7.0f, -3.0f, 33.0f}, {6.0f, 2.0f, 38.0f}, {4.0f, 9.0f, 24.0f}, {3.0f, 8.0f, 15.0f}};
        // These need not be of unit length, since addTool normalizes the direction.
        constexpr glm::vec3 kDir[4] = {
            {0.1f, -0.6f, 0.8f}, {0.0f, 0.5f, 0.9f}, {0.0f, 1.0f, -0.1f}, {-0.1f, 0.5f, -0.9f}};
        p.handR = kHand[frame];
        p.toolDir = kDir[frame];
        p.handL = trade == Trade::SwordMan ? glm::vec3(-6.0f, 6.0f, 20.0f) : glm::vec3(-7.0f, 2.0f, 16.0f);
        p.lift[0] = frame == 2 ? 0.0f : 0.0f;
        // The left foot steps forward for the strike and the follow-through.
        p.stride[0] = frame >= 2 ? 3.0f : 0.0f;
        return p;
    }
    if (trade == Trade::SwordMan) {
        // Applies when idle and walking. While walking the shield arm stays still, and the sword
        // hand keeps its swing.
        p.handL = {-6.0f, 6.0f, 19.0f};                            // the shield carried in front
        p.toolDir = glm::normalize(glm::vec3(0.2f, 0.5f, 0.85f));  // the sword held up
        p.handR.z += 1.0f;
    }
    // Idle only: a walking builder keeps the default direction, with the hammer pointing forward
    // and down.
    if (trade == Trade::Builder && action == Action::Idle) {
        p.handR = {7.0f, 2.0f, 24.0f};  // the hammer rests on the shoulder
        p.toolDir = glm::normalize(glm::vec3(0.0f, -0.4f, 0.9f));
    }
    return p;
}

// Queues what the right hand holds, a sword or a hammer; an archer gets nothing here because
// addBow draws the bow.
void addTool(std::vector<Part>& parts, const Frame& fr, Trade trade, const Pose& pose) {
    const glm::vec3 h = pose.handR;
    const glm::vec3 d = glm::normalize(pose.toolDir);
    if (trade == Trade::SwordMan) {
        const glm::vec3 tip = h + d * 15.0f;
        // The direction of the sword's guard. The cross product is zero for a blade pointing
        // straight up, and the small offset keeps normalize from dividing by zero.
        const glm::vec3 side = glm::normalize(glm::cross(d, glm::vec3(0.0f, 0.0f, 1.0f)) + glm::vec3(0.001f));
        parts.push_back({fr.depth(h + d * 6.0f) + 0.5f, [=](Canvas& c) {
                             c.line(fr.at(h - d * 2.0f), fr.at(h), 2.0f * fr.k, pal::woodDark);
                             c.line(fr.at(h + d * 1.0f), fr.at(tip), 2.6f * fr.k,
                                    Paint::Linear(fr.at(h), pal::stoneLight, fr.at(tip), pal::white));
                             c.line(fr.at(h + side * 3.0f), fr.at(h - side * 3.0f), 2.0f * fr.k, pal::gold);
                         }});
    } else if (trade == Trade::Builder) {
        const glm::vec3 end = h + d * 11.0f;
        // The direction of the hammer's head. The cross product has no forward component, so the
        // added 0.3 means the sum is never zero, even with the handle pointing straight ahead.
        const glm::vec3 across =
            glm::normalize(glm::cross(d, glm::vec3(0.0f, 1.0f, 0.0f)) + glm::vec3(0.0f, 0.3f, 0.0f));
        // Sorted by the far end of the handle, so a hammer raised behind the back goes behind the
        // body. At facing 0 the first attack frame puts that end at depth about -9.6, well behind
        // the torso's 0.
        parts.push_back({fr.depth(end) + 0.5f, [=](Canvas& c) {
                             c.line(fr.at(h - d * 2.0f), fr.at(end), 2.2f * fr.k, pal::woodLight);
                             c.line(fr.at(end - across * 3.5f), fr.at(end + across * 3.5f), 4.5f * fr.k, pal::iron);
                         }});
    }
}

void addBow(std::vector<Part>& parts, const Frame& fr, const Pose& pose) {
    const glm::vec3 g = pose.handL;
    const glm::vec3 top = g + glm::vec3(0.0f, -3.0f, 10.0f), bottom = g + glm::vec3(0.0f, -3.0f, -10.0f);
    // With no pull the string's middle lies halfway between the bow's tips, which draws it
    // straight.
    const glm::vec3 pull = pose.draw > 0.0f ? pose.handR : (top + bottom) * 0.5f;
    parts.push_back({fr.depth(g) + 0.6f, [=](Canvas& c) {
                         const glm::vec2 pts[5] = {fr.at(top), fr.at(g + glm::vec3(0.0f, -0.8f, 6.0f)), fr.at(g),
                                                   fr.at(g + glm::vec3(0.0f, -0.8f, -6.0f)), fr.at(bottom)};
                         c.polyline(pts, 2.4f * fr.k, pal::woodDark);
                         const glm::vec2 string[3] = {fr.at(top), fr.at(pull), fr.at(bottom)};
                         c.polyline(string, 0.8f * fr.k, pal::cloth);
                         // The frames that carry an arrow also have a pull above 0, so its tail
                         // sits in the right hand.
                         if (pose.arrow) {
                             const glm::vec3 tail = pull, head = g + glm::vec3(0.0f, 5.0f, 0.0f);
                             c.line(fr.at(tail), fr.at(head), 1.2f * fr.k, pal::woodLight);
                             c.fillCircle(fr.at(head), 1.4f * fr.k, pal::ironLight);
                         }
                     }});
}

void addHead(std::vector<Part>& parts, const Frame& fr, Trade trade, float bob) {
    const glm::vec3 head{0.0f, 0.0f, 34.0f + bob};
    // True up to about 78 degrees from the viewer, so a figure turned 45 degrees shows its face
    // and one in profile does not.
    const bool facingViewer = fr.cosA > 0.2f;
    // The head lies on the figure's axis, so its depth is 0 at any facing, the same as the
    // torso's. It paints over the torso only because it is queued later and the sort is stable.
    parts.push_back(
        {fr.depth(head), [=](Canvas& c) {
             const glm::vec2 hc = fr.at(head);
             const float r = 6.0f * fr.k;
             if (trade == Trade::Archer) {
                 // The hood: a point at the back, the face showing through its front.
                 c.fillPolygon({fr.at(head + glm::vec3(0.0f, -7.0f, 7.0f)), hc + glm::vec2(-r * 1.1f, 0.0f),
                                hc + glm::vec2(r * 1.1f, 0.0f)},
                               pal::leafDark);
                 // Covers the base of the hood's point, leaving just the tip showing.
                 c.fillCircle(hc, r * 1.12f, pal::leaf);
                 if (facingViewer) c.fillCircle(fr.at(head + glm::vec3(0.0f, 3.0f, -0.5f)), r * 0.75f, pal::skin);
             } else {
                 c.fillCircle(hc, r,
                              Paint::Linear(hc - glm::vec2(r), shade(pal::skin, 1.08f), hc + glm::vec2(r),
                                            shade(pal::skin, 0.8f)));
             }
             if (facingViewer) {
                 // The eyes sit 5.5 units forward of the head's centre, so they slide sideways as
                 // the figure turns.
                 for (float s : {-2.2f, 2.2f}) {
                     c.fillCircle(fr.at(head + glm::vec3(s, 5.5f, 0.5f)), 0.9f * fr.k, pal::outline);
                 }
             }
             if (trade == Trade::Builder) {
                 // The hard hat: a dome with a wide brim.
                 c.fillEllipse(fr.at(head + glm::vec3(0.0f, 1.0f, 3.0f)), glm::vec2(8.5f, 3.0f) * fr.k, pal::goldDark);
                 // The dome follows the brim and hides the brim's far edge.
                 c.fillEllipse(fr.at(head + glm::vec3(0.0f, 0.0f, 5.0f)), glm::vec2(6.2f, 5.0f) * fr.k,
                               Paint::Linear(hc + glm::vec2(-r, -r), shade(pal::gold, 1.1f), hc + glm::vec2(r, 0.0f),
                                             pal::goldDark));
             } else if (trade == Trade::SwordMan) {
                 // The helmet with its red plume.
                 c.fillEllipse(
                     fr.at(head + glm::vec3(0.0f, 0.0f, 3.0f)), glm::vec2(6.6f, 5.0f) * fr.k,
                     Paint::Linear(hc + glm::vec2(-r, -r), pal::stoneLight, hc + glm::vec2(r, 0.0f), pal::stoneDark));
                 const glm::vec2 plume[3] = {fr.at(head + glm::vec3(0.0f, 2.0f, 8.5f)),
                                             fr.at(head + glm::vec3(0.0f, -3.0f, 10.5f)),
                                             fr.at(head + glm::vec3(0.0f, -8.0f, 6.0f))};
                 c.polyline(plume, 3.2f * fr.k, pal::red);
             }
         }});
}

}  // namespace

void drawFigure(Canvas& c, glm::vec2 feet, float facingDegrees, Trade trade, Action action, int frame,
                const FigureStyle& style) {
    const float a = facingDegrees * kPi / 180.0f;
    const Frame fr{feet, std::cos(a), std::sin(a), style.scale};
    const Look look = lookOf(trade);
    // Frames out of range hold the first or last pose instead of reading past the pose tables.
    const Pose pose = poseOf(trade, action, std::clamp(frame, 0, 3));
    std::vector<Part> parts;

    for (int i = 0; i < 2; ++i) {
        const float s = i == 0 ? -3.0f : 3.0f;
        const glm::vec3 hip{s, 0.0f, 14.0f + pose.bob}, foot{s, pose.stride[i], pose.lift[i]};
        // The half unit back puts a standing leg behind the torso. A foot striding 5 toward the
        // viewer has depth 4.5 and comes in front.
        parts.push_back({fr.depth(foot) - 0.5f, [=](Canvas& cv) {
                             cv.line(fr.at(hip), fr.at(foot + glm::vec3(0.0f, 0.0f, 2.0f)), 4.2f * fr.k, look.legs);
                             cv.fillEllipse(fr.at(foot + glm::vec3(0.0f, 1.0f, 1.2f)), glm::vec2(2.6f, 1.8f) * fr.k,
                                            pal::woodDark);
                         }});
    }
    const glm::vec3 waist{0.0f, 0.0f, 15.0f + pose.bob}, chest{0.0f, 0.0f, 25.0f + pose.bob};
    // The torso is the zero of the depth scale: parts with a negative depth are painted behind it.
    parts.push_back({0.0f, [=](Canvas& cv) {
                         const glm::vec2 w = fr.at(waist), ch = fr.at(chest);
                         cv.line(w, ch, 12.0f * fr.k,
                                 Paint::Linear(ch + glm::vec2(-6.0f, 0.0f) * fr.k, shade(look.body, 1.12f),
                                               ch + glm::vec2(6.0f, 0.0f) * fr.k, shade(look.body, 0.78f)));
                         // The belt's ends turn with the figure, so it shortens in side view,
                         // while the torso keeps its width.
                         cv.line(fr.at(waist + glm::vec3(-5.0f, 0.0f, 1.5f)),
                                 fr.at(waist + glm::vec3(5.0f, 0.0f, 1.5f)), 2.0f * fr.k, look.belt);
                     }});
    for (int i = 0; i < 2; ++i) {
        const float s = i == 0 ? -6.5f : 6.5f;
        const glm::vec3 shoulder{s, 0.0f, 26.0f + pose.bob};
        const glm::vec3 hand = i == 0 ? pose.handL : pose.handR;
        // Blends hand and shoulder so that the arm sorts as one piece. A resting hand 1 unit
        // forward gives 0.6 at facing 0, in front of the torso, and -0.6 from behind.
        parts.push_back({fr.depth(hand) * 0.6f + fr.depth(shoulder) * 0.4f, [=](Canvas& cv) {
                             cv.line(fr.at(shoulder), fr.at(hand), 3.6f * fr.k, look.sleeves);
                             cv.fillCircle(fr.at(hand), 2.0f * fr.k, pal::skin);
                         }});
    }
    addHead(parts, fr, trade, pose.bob);
    addTool(parts, fr, trade, pose);
    if (trade == Trade::Archer) addBow(parts, fr, pose);
    if (trade == Trade::SwordMan) {
        const glm::vec3 h = pose.handL + glm::vec3(0.0f, 2.0f, 0.0f);
        // The largest of the small forward offsets, so the shield covers the hand that carries it.
        parts.push_back({fr.depth(h) + 0.7f, [=](Canvas& cv) {
                             // A round shield facing forward: seen edge-on from the side.
                             const float face = std::max(0.3f, std::abs(fr.cosA * 0.8f + fr.sinA * 0.2f));
                             const glm::vec2 centre = fr.at(h);
                             // Only the width follows the facing: 7.5 units when seen head on and
                             // at least 3.75 from the side, with the height fixed at 8.
                             const glm::vec2 r = glm::vec2(7.5f * face + 1.5f, 8.0f) * fr.k;
                             // The depth of the forward direction is just cosA, so the painted
                             // front shows up to about 107 degrees and the bare wood beyond that.
                             const bool front = fr.depth(glm::vec3(0.0f, 1.0f, 0.0f)) > -0.3f;
                             cv.fillEllipse(centre, r, front ? pal::goldDark : pal::woodDark);
                             cv.fillEllipse(centre, r - glm::vec2(1.4f) * fr.k,
                                            front ? Paint::Linear(centre - r, shade(pal::blue, 1.2f), centre + r,
                                                                  shade(pal::blue, 0.75f))
                                                  : Paint(pal::wood));
                             if (front) cv.fillCircle(centre, 1.8f * fr.k, pal::gold);
                         }});
    }
    // Farthest first, so nearer parts cover farther ones. Equal depths keep the order of queuing,
    // which the head and torso rely on; a plain sort could swap them.
    std::stable_sort(parts.begin(), parts.end(), [](const Part& x, const Part& y) { return x.depth < y.depth; });
    for (const auto& part : parts) part.draw(c);
}

// Sizes are plain pixels with no scale, measured from the mound's centre.
void drawGrave(Canvas& c, glm::vec2 g, Trade trade) {
    c.fillEllipse(g + glm::vec2(0.0f, 0.0f), {16.0f, 6.0f},
                  Paint::Linear(g + glm::vec2(-16, -6), pal::dirt, g + glm::vec2(16, 6), pal::dirtDark));
    // The stone's foot sits 3 px above the mound's centre, so earth shows in front of it.
    const glm::vec2 base = g + glm::vec2(0.0f, -3.0f);
    c.fillPolygon(
        {base + glm::vec2(-8, 0), base + glm::vec2(-8, -16), base + glm::vec2(8, -16), base + glm::vec2(8, 0)},
        Paint::Linear(base + glm::vec2(-8, 0), pal::stoneLight, base + glm::vec2(8, 0), pal::stoneDark));
    // Rounds off the slab: the ellipse is centred on its top edge and has the same half-width of
    // 8.
    c.fillEllipse(base + glm::vec2(0, -16), {8.0f, 6.0f},
                  Paint::Linear(base + glm::vec2(-8, -20), pal::stoneLight, base + glm::vec2(8, -16), pal::stoneDark));
    c.line(base + glm::vec2(0, -19), base + glm::vec2(0, -8), 1.6f, pal::stoneDark);
    c.line(base + glm::vec2(-3.5f, -15), base + glm::vec2(3.5f, -15), 1.6f, pal::stoneDark);
    // The keepsake comes last so that it lies over the mound and stone; a trade with no case
    // leaves the grave plain.
    switch (trade) {
        case Trade::Builder:
            c.fillEllipse(g + glm::vec2(9, 1), {6.5f, 2.5f}, pal::goldDark);
            c.fillEllipse(g + glm::vec2(9, -1), {4.5f, 3.5f}, pal::gold);
            break;
        case Trade::SwordMan:
            c.line(g + glm::vec2(-11, 3), g + glm::vec2(-13, -14), 2.4f, pal::stoneLight);
            c.line(g + glm::vec2(-16, -10), g + glm::vec2(-10, -11), 2.0f, pal::gold);
            break;
        case Trade::Archer: {
            const glm::vec2 bow[4] = {g + glm::vec2(2, 4), g + glm::vec2(8, 1), g + glm::vec2(14, 1),
                                      g + glm::vec2(19, 3)};
            c.polyline(bow, 2.0f, pal::woodDark);
            // The string joins the first and last points of the bow, so these must change
            // together.
            c.line(g + glm::vec2(2, 4), g + glm::vec2(19, 3), 0.8f, pal::cloth);
            break;
        }
    }
}

}  // namespace village_art
