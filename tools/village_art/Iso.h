#pragma once
// The isometric view of the village (2:1): the camera looks down the world diagonal, +x runs to
// the top right of the picture, +z to the top left and y up. A footprint of N cells is a diamond
// as wide as the texture and half as high, sitting at the bottom: the footprint's near corner
// (the item's position, its lowest x and z) is the bottom centre of the texture.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "Canvas.h"
#include "Palette.h"

namespace village_art {

struct Iso {
    glm::vec2 origin;  // picture point of the footprint's near corner at ground height
    float cell;        // half the diamond's width per cell, in pixels

    // The view of a footprint of `cells` cells filling a `width` × `height` texture.
    static Iso ForFootprint(int width, int height, float cells);

    // The picture point of the world point (x, y, z), in cells from the near corner.
    glm::vec2 at(float x, float y, float z) const;
    glm::vec2 at(const glm::vec3& p) const { return at(p.x, p.y, p.z); }
    // Pixels per cell of height in the pictures: a quarter more than the world's (a world height
    // shows as `cell` pixels per cell once the 2:1 picture is stretched to the camera's angle), so
    // buildings read a little taller than they are.
    float rise() const { return cell * 1.25f; }
};

// The faces of a solid under the light from the top left.
struct Faces {
    glm::vec4 top;
    glm::vec4 left;   // facing -x, toward the bottom left: in the light
    glm::vec4 right;  // facing -z, toward the bottom right: in shade

    static Faces Of(const glm::vec4& base) { return {shade(base, 1.18f), base, shade(base, 0.72f)}; }
};

// A box over the ground rectangle x0..x1 × z0..z1 from height y0 to y1.
void isoBox(Canvas& c, const Iso& iso, glm::vec3 lo, glm::vec3 hi, const Faces& faces);
// A flat diamond (a footprint or a slab top) at height y.
void isoDiamond(Canvas& c, const Iso& iso, float x0, float z0, float x1, float z1, float y, const Paint& paint);
// A roof with its ridge along x (ridgeAlongX) or z, over the rectangle, eaves at y0, ridge at y1.
void isoGableRoof(Canvas& c, const Iso& iso, glm::vec3 lo, glm::vec3 hi, bool ridgeAlongX, const glm::vec4& colour);
// A four-sided roof rising to a point over the rectangle's centre.
void isoPyramid(Canvas& c, const Iso& iso, glm::vec3 lo, glm::vec3 hi, const glm::vec4& colour);
// An upright cylinder about (cx, cz) of radius r (cells) from y0 to y1, with its top.
void isoCylinder(Canvas& c, const Iso& iso, float cx, float cz, float r, float y0, float y1, const glm::vec4& colour);
// A cone standing on the circle of radius r at y0, its point at y1.
void isoCone(Canvas& c, const Iso& iso, float cx, float cz, float r, float y0, float y1, const glm::vec4& colour);
// A rectangle on the face of a box: on the left face (the plane x = plane, u along z) or the
// right face (the plane z = plane, u along x), from u0 to u1 and from height y0 to y1: doors,
// windows, planks.
void isoFaceRect(Canvas& c, const Iso& iso, bool leftFace, float plane, float u0, float u1, float y0, float y1,
                 const Paint& paint);
// The ellipse of a circle of radius r on the ground plane at height y.
void isoDisc(Canvas& c, const Iso& iso, float cx, float cz, float r, float y, const Paint& paint);

}  // namespace village_art
