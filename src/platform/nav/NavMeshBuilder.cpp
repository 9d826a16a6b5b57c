/*
 * Turns triangles and obstacle footprints into one tile of Detour data by running the Recast
 * pipeline from start to end: height field, compact field, regions, outlines, polygons, detail
 * heights. Each stage reads the one before, so the order is fixed, and the first that fails ends
 * the bake with a message in the result. Intermediate Recast objects sit in owning pointers and
 * are released on every return; the finished data is a raw buffer handed to the caller.
 */
#include "platform/nav/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include <glm/geometric.hpp>

namespace platform::nav {
namespace {

// The largest grid a bake accepts (cells across times cells deep).
constexpr long long kMaxCells = 4000LL * 4000LL;
// Flag of walkable polygons (the crowd's default filter lets them through).
constexpr unsigned short kWalkFlag = 1;

// One deleter with an overload per Recast type, so that unique_ptr picks the matching rcFree
// function.
struct Freer {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using Owned = std::unique_ptr<T, Freer>;

}  // namespace

// On success data is set and error stays empty; on failure data is null and error says why.
BakeResult bake(const BakeInput& in) {
    BakeResult out;
    if (in.walkable.empty()) {
        out.error = "there is no walkable ground to bake";
        return out;
    }
    // Written as a negated comparison so that NaN is refused too.
    if (!(in.cellSize > 0.0f) || !(in.cellHeight > 0.0f)) {
        out.error = "the cell size and height must be above 0";
        return out;
    }

    // Vertices and triangles, every triangle facing up.
    std::vector<float> verts;
    std::vector<int> tris;
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (const auto& t : in.walkable) {
        // The sign of the normal's y tells the winding: corners (0,0,0), (1,0,0), (0,0,1) give y =
        // -1, so the last two indices are swapped. Left facing down, the triangle would fail the
        // slope test below.
        const glm::vec3 n = glm::cross(t[1] - t[0], t[2] - t[0]);
        const int base = static_cast<int>(verts.size() / 3);
        for (const glm::vec3& v : t) {
            verts.insert(verts.end(), {v.x, v.y, v.z});
            lo = glm::min(lo, v);
            hi = glm::max(hi, v);
        }
        if (n.y >= 0.0f)
            tris.insert(tris.end(), {base, base + 1, base + 2});
        else
            tris.insert(tris.end(), {base, base + 2, base + 1});
    }
    const int nverts = static_cast<int>(verts.size() / 3);
    const int ntris = static_cast<int>(tris.size() / 3);

    rcConfig cfg{};
    cfg.cs = in.cellSize;
    cfg.ch = in.cellHeight;
    cfg.walkableSlopeAngle = in.agentMaxSlope;
    // Recast wants these in whole cells, rounded to the cautious side: height and radius up, climb
    // down. With the default sizes a radius of 0.5 over cells of 0.15 is 3.33, so 4 cells.
    cfg.walkableHeight = std::max(3, static_cast<int>(std::ceil(in.agentHeight / cfg.ch)));
    cfg.walkableClimb = std::max(0, static_cast<int>(std::floor(in.agentMaxClimb / cfg.ch)));
    cfg.walkableRadius = std::max(0, static_cast<int>(std::ceil(in.agentRadius / cfg.cs)));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Areas are counted in cells: at the default cell size, 64 cells are 1.44 square units.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    const float pad = cfg.cs * 2.0f;
    cfg.bmin[0] = lo.x - pad;
    // Recast puts a surface on the cell boundary above it; starting the grid a hair above a whole
    // number of cells below the lowest ground keeps that ground's height exact.
    cfg.bmin[1] = lo.y - cfg.ch * 1.99f;
    cfg.bmin[2] = lo.z - pad;
    cfg.bmax[0] = hi.x + pad;
    // Leaves room for a standing agent above the highest ground.
    cfg.bmax[1] = hi.y + in.agentHeight + cfg.ch * 2.0f;
    cfg.bmax[2] = hi.z + pad;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Widened before multiplying, since the product of two ints could overflow.
    if (static_cast<long long>(cfg.width) * cfg.height > kMaxCells) {
        out.error = "the ground is too large for the cell size (" + std::to_string(cfg.width) + " x " +
                    std::to_string(cfg.height) + " cells)";
        return out;
    }

    rcContext ctx(false);
    Owned<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        out.error = "out of memory for the height field";
        return out;
    }
    // Zero is Recast's null area; the marking call changes it only for triangles within the slope
    // limit.
    std::vector<unsigned char> areas(static_cast<size_t>(ntris), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nverts, tris.data(), ntris, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts.data(), nverts, tris.data(), areas.data(), ntris, *solid,
                              cfg.walkableClimb)) {
        out.error = "the ground could not be rasterized";
        return out;
    }
    // This filter goes first because it can make spans walkable again that the ledge filter has
    // cleared.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    Owned<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        out.error = "the compact height field could not be built";
        return out;
    }
    solid.reset();
    // Obstacles are cut out before erosion, so agents keep their radius away from them too.
    for (const auto& ob : in.obstacles) {
        if (ob.footprint.size() < 3) continue;
        std::vector<float> poly;
        for (const glm::vec3& p : ob.footprint) poly.insert(poly.end(), {p.x, p.y, p.z});
        // Only x and z of the corners shape the cut; the height comes from the range. Its lower
        // end is dropped by one climb, so an obstacle based at 1.0 with a climb of 0.4 also blocks
        // ground from 0.6 up.
        rcMarkConvexPolyArea(&ctx, poly.data(), static_cast<int>(ob.footprint.size()), ob.minY - in.agentMaxClimb,
                             ob.maxY, RC_NULL_AREA, *chf);
    }
    // Regions are grown from the distance field, which must be measured after erosion has moved
    // the borders.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        out.error = "the walkable regions could not be built";
        return out;
    }
    Owned<rcContourSet> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) {
        out.error = "the region outlines could not be built";
        return out;
    }
    Owned<rcPolyMesh> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) {
        out.error = "the polygons could not be built";
        return out;
    }
    Owned<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
        out.error = "the detail mesh could not be built";
        return out;
    }
    // An empty mesh is no failure to Recast, so it is caught here.
    if (pmesh->npolys == 0) {
        out.error = "no walkable area is left (ground too small for the agents, or covered by obstacles)";
        return out;
    }
    // Detour indexes vertices with 16 bits and keeps 0xffff as its null index.
    if (pmesh->nverts >= 0xffff) {
        out.error = "the mesh has too many vertices; use a larger cell size";
        return out;
    }
    // Recast leaves the flags at 0, which Detour's default filter does not let through.
    for (int i = 0; i < pmesh->npolys; ++i) {
        pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // These three are in world units, unlike the cell counts given to Recast.
    params.walkableHeight = in.agentHeight;
    params.walkableRadius = in.agentRadius;
    params.walkableClimb = in.agentMaxClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    if (!dtCreateNavMeshData(&params, &out.data, &out.size)) {
        out.error = "Detour could not make the mesh data";
        out.data = nullptr;
        return out;
    }
    out.polygons = pmesh->npolys;
    return out;
}

}  // namespace platform::nav
