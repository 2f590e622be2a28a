// The Recast pipeline: rasterize walkable quads, carve obstacles, erode, partition, polygonize.
#include "engine/nav/NavMeshBuilder.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <type_traits>

#include "engine/core/Log.h"

namespace engine {

// Turns walkable quads and obstacle volumes into a tiled Detour mesh, and holds helpers for the
// crowd and for queries on such a mesh. BuildNavMesh checks its input, gathers triangles, settles
// one grid for the whole world, then takes tile after tile from height field to polygons and adds
// each to the mesh. A failing step ends the whole build through Fail, while a tile that comes out
// empty is skipped. MaxWalkableClimb reads from a finished mesh the bound that FindNearestPoly
// takes to decide whether its cheap first search can be believed. The functions share no mutable
// state.
void DetourMeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

namespace {

// The one polygon flag in use. A polygon left at 0 is passed over by Detour's default query
// filter, which wants at least one matching flag.
constexpr unsigned short kWalkFlag = 1;

// Recast reports through its context; keep the first error for the caller.
class BuildContext final : public rcContext {
 public:
  BuildContext() : rcContext(true) {}
  std::string firstError;

 protected:
  void doLog(const rcLogCategory category, const char* msg, const int len) override {
    // A negative `len` would turn into a huge size_t, so it counts as an empty message.
    if (category == RC_LOG_ERROR && firstError.empty()) firstError.assign(msg, static_cast<size_t>(std::max(len, 0)));
  }
};

// The free function is a template argument, so the deleter holds no state. Early returns in the
// build then release every Recast object by themselves.
template <class T, void (*Free)(T*)>
struct RecastDeleter {
  void operator()(T* p) const { Free(p); }
};
using HeightfieldPtr = std::unique_ptr<rcHeightfield, RecastDeleter<rcHeightfield, rcFreeHeightField>>;
using CompactPtr = std::unique_ptr<rcCompactHeightfield, RecastDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContoursPtr = std::unique_ptr<rcContourSet, RecastDeleter<rcContourSet, rcFreeContourSet>>;
using PolyMeshPtr = std::unique_ptr<rcPolyMesh, RecastDeleter<rcPolyMesh, rcFreePolyMesh>>;
using DetailPtr = std::unique_ptr<rcPolyMeshDetail, RecastDeleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Far from the origin a float is too coarse for the cell grid: Recast's triangle clipping then
// overruns its fixed buffers. No field lies this far out, so such a surface is left out.
constexpr float kMaxSurfaceCoordinate = 1e5f;
bool WithinReach(const Vector3& v) {
  return std::fabs(v.x) <= kMaxSurfaceCoordinate && std::fabs(v.y) <= kMaxSurfaceCoordinate &&
         std::fabs(v.z) <= kMaxSurfaceCoordinate;
}

// Leaves `r` moved from, so a caller must return the result at once. `ctx` is passed where a
// Recast step failed, and its first error is added in brackets after `why`.
NavMeshBuildResult Fail(NavMeshBuildResult& r, std::string why, const BuildContext* ctx = nullptr) {
  r.mesh.reset();
  r.error = std::move(why);
  if (ctx && !ctx->firstError.empty()) r.error += " (" + ctx->firstError + ")";
  return std::move(r);
}

}  // namespace

// Monotone chain over the points seen from above; a result's `y` holds world z. Duplicates are
// dropped first, and fewer than three distinct points come back as they are. Points all on one
// line give just their two ends, which BuildNavMesh then skips as a footprint.
std::vector<Vector2> ConvexHullXZ(const std::vector<Vector3>& points) {
  std::vector<Vector2> p;
  p.reserve(points.size());
  for (const auto& v : points) p.emplace_back(v.x, v.z);
  std::sort(p.begin(), p.end(), [](const Vector2& a, const Vector2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  p.erase(std::unique(p.begin(), p.end()), p.end());
  if (p.size() < 3) return p;
  auto cross = [](const Vector2& o, const Vector2& a, const Vector2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  // Room for both chains before the shared end points are merged.
  std::vector<Vector2> hull(2 * p.size());
  size_t k = 0;
  // Lower chain, left to right. A turn of zero also pops, so points along a straight edge vanish.
  // With the unit square, (0,1) is popped when (1,0) arrives, leaving (0,0), (1,0), (1,1).
  for (size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
    hull[k++] = p[i];
  }
  // Upper chain, right to left. `t` keeps the pops from eating into the finished lower chain. The
  // square gains (0,1) and then (0,0) again.
  for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(hull[k - 2], hull[k - 1], p[i - 1]) <= 0) --k;
    hull[k++] = p[i - 1];
  }
  // The last point repeats the first, so it is cut off: five entries become four corners,
  // counter-clockwise in x and z.
  hull.resize(k - 1);
  return hull;
}

NavMeshBuildResult BuildNavMesh(const NavMeshInput& input, const NavMeshBuildSettings& s) {
  NavMeshBuildResult result;
  if (input.surfaces.empty()) return Fail(result, "no walkable surface");
  // Written as negated comparisons so that NaN is refused too; it would pass a plain `<= 0` test.
  if (!(s.cellSize > 0) || !(s.cellHeight > 0) || !(s.agentHeight > 0) || !(s.agentRadius >= 0))
    return Fail(result, "cell size, cell height and agent height must be > 0, agent radius >= 0");

  // Geometry: two triangles a quad, wound so that Recast sees an upward normal.
  std::vector<float> verts;
  std::vector<int> tris;
  float bmin[3] = {1e30f, 1e30f, 1e30f};
  float bmax[3] = {-1e30f, -1e30f, -1e30f};
  for (const auto& q : input.surfaces) {
    bool ok = true;
    for (const auto& c : q.corners) ok = ok && Finite(c) && WithinReach(c);
    // One bad corner drops the whole quad, before it can stretch the bounds or add vertices.
    if (!ok) continue;
    const int base = static_cast<int>(verts.size() / 3);
    for (const auto& c : q.corners) {
      verts.insert(verts.end(), {c.x, c.y, c.z});
      bmin[0] = std::min(bmin[0], c.x), bmin[1] = std::min(bmin[1], c.y), bmin[2] = std::min(bmin[2], c.z);
      bmax[0] = std::max(bmax[0], c.x), bmax[1] = std::max(bmax[1], c.y), bmax[2] = std::max(bmax[2], c.z);
    }
    // Only the sign of `y` counts. Corners (0,0,0), (0,0,1), (1,0,1) give (0,1,0) and keep their
    // order; the reverse order gives a negative `y` and is flipped. Without that, Recast would see
    // a ceiling and mark the triangles unwalkable.
    const Vector3 n = math::Cross(q.corners[1] - q.corners[0], q.corners[2] - q.corners[0]);
    if (n.y >= 0) tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    else tris.insert(tris.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
  }
  if (tris.empty()) return Fail(result, "no walkable surface with finite corners within 100 km of the origin");
  // Room above the ground for the clearance test, and some below. The lowest ground is put
  // half a cell above a cell boundary, so that rounding puts its span top in one known place.
  bmin[1] -= (std::floor(1.f / s.cellHeight) + 0.5f) * s.cellHeight;
  // The topmost ground needs open space above it inside the field, or its headroom could not be
  // measured.
  bmax[1] += s.agentHeight + 1.f;

  // A huge surface would need a huge grid: coarsen rather than exhaust memory.
  float cs = s.cellSize;
  const float ex = bmax[0] - bmin[0], ez = bmax[2] - bmin[2];
  const double cells = double(ex / cs) * double(ez / cs);
  if (cells > double(s.maxGridCells) || ex / cs > 8000.f || ez / cs > 8000.f) {
    // The largest of the three needs wins. A strip 10000 by 10 at cell size 0.5 would be 20000
    // cells long; the side limit asks for 10000 / 8000 = 1.25, which is used unless the cell
    // budget demands more.
    cs = std::max({cs, float(std::sqrt(double(ex) * ez / s.maxGridCells)), ex / 8000.f, ez / 8000.f});
    char line[160];
    std::snprintf(line, sizeof line, "NavMesh: surface of %.0f x %.0f is too large for cell size %.2f; using %.2f", ex, ez,
                  s.cellSize, cs);
    Debug::LogWarning(line);
  }
  result.cellSize = cs;
  const float ch = s.cellHeight;

  rcConfig base{};
  base.cs = cs;
  base.ch = ch;
  base.walkableSlopeAngle = std::clamp(s.agentMaxSlope, 0.f, 90.f);
  // Sizes become whole cells, rounded to the careful side: height and radius up, climb down. With
  // both cell sizes at 0.3, a height of 2 gives 7 cells, a radius of 0.5 gives 2, and a climb of
  // 0.5 gives 1. Recast needs at least 3 cells of height.
  base.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agentHeight / ch)));
  base.walkableClimb = std::max(0, static_cast<int>(std::floor(s.agentMaxClimb / ch)));
  base.walkableRadius = std::max(0, static_cast<int>(std::ceil(s.agentRadius / cs)));
  base.maxEdgeLen = static_cast<int>(std::max(0.f, s.edgeMaxLength) / cs);
  base.maxSimplificationError = std::max(0.1f, s.edgeMaxError);
  base.minRegionArea = std::max(0, s.regionMinArea);
  base.mergeRegionArea = std::max(0, s.regionMergeArea);
  base.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  // Zero turns off height sampling inside polygons; smaller distances than 0.9 cells count as
  // that.
  base.detailSampleDist = s.detailSampleDistance < 0.9f ? 0 : cs * s.detailSampleDistance;
  base.detailSampleMaxError = ch * std::max(0.f, s.detailSampleMaxError);
  // Tiles keep every polygonization small (one field-wide polygon with fifty holes is slow to
  // triangulate); the border lets each tile see past its edges when eroding.
  base.tileSize = std::max(16, s.tileSize);
  base.borderSize = base.walkableRadius + 3;
  // The grid covers the tile and a border on both sides: tile size 64 and radius 2 give a border
  // of 5 and a grid of 74 cells.
  base.width = base.height = base.tileSize + 2 * base.borderSize;
  const float tileWorld = float(base.tileSize) * cs;
  // At least one tile, even for ground with no extent along an axis.
  const int tilesX = std::max(1, static_cast<int>(std::ceil(ex / tileWorld)));
  const int tilesZ = std::max(1, static_cast<int>(std::ceil(ez / tileWorld)));

  dtNavMeshParams navParams{};
  rcVcopy(navParams.orig, bmin);
  navParams.tileWidth = navParams.tileHeight = tileWorld;
  navParams.maxTiles = tilesX * tilesZ;
  // A 32-bit polygon reference is shared by tile index, polygon index and a salt for which Detour
  // wants 10 bits, leaving 22. Six tiles round up to 8, take 3 bits and leave 19, so 524288
  // polygons a tile.
  const int tileBits = std::min(14, static_cast<int>(dtIlog2(dtNextPow2(static_cast<unsigned>(navParams.maxTiles)))));
  navParams.maxPolys = 1 << (22 - tileBits);
  // At this limit 8 bits remain, just 256 polygons a tile.
  if (tilesX * tilesZ > (1 << 14)) return Fail(result, "too many tiles; use a larger cell size");
  DetourMeshPtr mesh(dtAllocNavMesh());
  if (!mesh || dtStatusFailed(mesh->init(&navParams))) return Fail(result, "cannot initialise the Detour mesh");

  BuildContext ctx;
  const int nv = static_cast<int>(verts.size() / 3);
  const int nt = static_cast<int>(tris.size() / 3);
  std::vector<unsigned char> areas(static_cast<size_t>(nt), 0);
  // Example with a cell height of 0.25: the field starts 1.125 below the lowest ground, which then
  // lies at 4.5 cells. Its span top is rounded up to 5 cells, 1.25 above the start, so 0.125 too
  // high.
  const float drop = 0.5f * ch;  // span tops sit half a cell above their ground (see the alignment)

  for (int tz = 0; tz < tilesZ; ++tz) {
    for (int tx = 0; tx < tilesX; ++tx) {
      rcConfig cfg = base;
      // Neighbouring tiles overlap by their borders here, while the vertical range is the same for
      // all tiles so that their heights are counted from one base.
      cfg.bmin[0] = bmin[0] + float(tx) * tileWorld - float(cfg.borderSize) * cs;
      cfg.bmin[1] = bmin[1];
      cfg.bmin[2] = bmin[2] + float(tz) * tileWorld - float(cfg.borderSize) * cs;
      cfg.bmax[0] = bmin[0] + float(tx + 1) * tileWorld + float(cfg.borderSize) * cs;
      cfg.bmax[1] = bmax[1];
      cfg.bmax[2] = bmin[2] + float(tz + 1) * tileWorld + float(cfg.borderSize) * cs;

      HeightfieldPtr solid(rcAllocHeightfield());
      if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return Fail(result, "cannot create the height field", &ctx);
      std::fill(areas.begin(), areas.end(), 0);
      rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nv, tris.data(), nt, areas.data());
      if (!rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), areas.data(), nt, *solid, cfg.walkableClimb))
        return Fail(result, "cannot rasterize the surfaces", &ctx);
      // This filter has to come first: it makes low steps walkable again and would undo what the
      // ledge filter takes away.
      rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
      rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
      rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

      CompactPtr chf(rcAllocCompactHeightfield());
      if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return Fail(result, "cannot build the compact height field", &ctx);
      // The compact field holds all that later steps read, so the larger one is freed early.
      solid.reset();
      // No ground in this tile: it stays a gap in the mesh, which is no error.
      if (chf->spanCount == 0) continue;

      // Carve before eroding, so that agents keep their radius clear of obstacles as of walls. A
      // floor counts as covered when the volume reaches into the agent's height above it.
      for (const auto& p : input.prisms) {
        // Also skips a prism whose heights are NaN.
        if (p.footprint.size() < 3 || !(p.maxY >= p.minY)) continue;
        std::vector<float> fv;
        for (const auto& v : p.footprint) fv.insert(fv.end(), {v.x, p.minY, v.y});
        // Cells are carved by their centres and borders are simplified afterwards: growing the
        // footprint by a cell keeps agents' bodies off the corners, not only their centres.
        std::vector<float> grown(fv.size() * 4 + 12);
        // The offset follows the footprint's winding: the order ConvexHullXZ gives makes it grow,
        // the reverse would shrink it. The buffer has room for the extra corners cut at sharp
        // angles. If no polygon comes back, the plain footprint is carved.
        int n = rcOffsetPoly(fv.data(), static_cast<int>(p.footprint.size()), cs, grown.data(),
                             static_cast<int>(grown.size() / 3));
        if (n < 3) {
          grown = fv;
          n = static_cast<int>(p.footprint.size());
        }
        // With an agent height of 2, a beam from 1.5 to 3 blocks heights from -0.5 to 3 and so the
        // floor at 0; raised to start at 2.5, it blocks from 0.5 up and the floor stays open.
        rcMarkConvexPolyArea(&ctx, grown.data(), n, p.minY - s.agentHeight, p.maxY, RC_NULL_AREA, *chf);
      }
      for (const auto& c : input.cylinders) {
        if (!(c.radius > 0) || !(c.height >= 0) || !Finite(c.base)) continue;
        const float pos[3] = {c.base.x, c.base.y - s.agentHeight, c.base.z};
        // The base was lowered by the agent's height, so the same amount is added here to keep the
        // top at base plus height.
        rcMarkCylinderArea(&ctx, pos, c.radius + cs, c.height + s.agentHeight, RC_NULL_AREA, *chf);
      }
      if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf))
        return Fail(result, "cannot erode the walkable area", &ctx);
      bool partitioned = false;
      // A value outside the enum leaves `partitioned` false and fails the build. Watershed alone
      // needs the distance field, which must be built before its regions.
      switch (s.partition) {
        case NavMeshPartition::Watershed:
          partitioned = rcBuildDistanceField(&ctx, *chf) &&
                        rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea);
          break;
        case NavMeshPartition::Monotone:
          partitioned = rcBuildRegionsMonotone(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea);
          break;
        case NavMeshPartition::Layers:
          partitioned = rcBuildLayerRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea);
          break;
      }
      if (!partitioned) return Fail(result, "cannot build regions", &ctx);

      ContoursPtr cset(rcAllocContourSet());
      if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
        return Fail(result, "cannot build contours", &ctx);
      if (cset->nconts == 0) continue;
      PolyMeshPtr pmesh(rcAllocPolyMesh());
      if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh))
        return Fail(result, "cannot build polygons", &ctx);
      if (pmesh->npolys == 0) continue;
      DetailPtr dmesh(rcAllocPolyMeshDetail());
      if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        return Fail(result, "cannot build the height detail", &ctx);
      // Detour indexes a tile's vertices with 16 bits, and `maxPolys` is what the reference bits
      // above leave room for. More would not fit the tile.
      if (pmesh->nverts >= 0xffff || pmesh->npolys > navParams.maxPolys)
        return Fail(result, "too many polygons in one tile; use a smaller tile size");

      for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
      // Detail vertices hold world heights and are lowered one by one. Polygon vertices count
      // cells from the tile's lower bound, so lowering `params.bmin[1]` below moves them all; both
      // shifts must stay equal.
      for (int i = 0; i < dmesh->nverts; ++i) dmesh->verts[i * 3 + 1] -= drop;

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
      // Detour takes these in world units, unlike the cell counts in `cfg`. The climb stored here
      // is what MaxWalkableClimb reads back.
      params.walkableHeight = s.agentHeight;
      params.walkableRadius = s.agentRadius;
      params.walkableClimb = s.agentMaxClimb;
      params.tileX = tx;
      // Detour's tile `y` runs along world z.
      params.tileY = tz;
      params.tileLayer = 0;
      rcVcopy(params.bmin, pmesh->bmin);
      rcVcopy(params.bmax, pmesh->bmax);
      params.bmin[1] -= drop;
      params.cs = cfg.cs;
      params.ch = cfg.ch;
      params.buildBvTree = true;

      unsigned char* data = nullptr;
      int size = 0;
      if (!dtCreateNavMeshData(&params, &data, &size)) return Fail(result, "cannot create the Detour tile data");
      // With this flag the mesh owns `data` once the tile is added; after a failure it is still
      // ours to free.
      if (dtStatusFailed(mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data);
        return Fail(result, "cannot add a tile to the Detour mesh");
      }
      result.polygonCount += pmesh->npolys;
    }
  }
  // A mesh without polygons counts as a failure, so a result that holds a mesh has something to
  // walk on.
  if (result.polygonCount == 0) return Fail(result, "no walkable area is left after carving and erosion");
  result.mesh = std::move(mesh);
  return result;
}

// Fills the crowd's avoidance presets 0 to 3, which share all weights and differ in how many
// velocities are tried. Each row gives directions, rings and refinement passes: the first tries 5
// * 2 + 1 = 11 velocities in one pass, the last 7 * 3 + 1 = 22 in each of three.
void SetSteeringQualities(dtCrowd& crowd) {
  static const unsigned char kShape[4][3] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
  for (int i = 0; i < 4; ++i) {
    dtObstacleAvoidanceParams p{};
    p.velBias = 0.4f;
    p.weightDesVel = 2.f;
    p.weightCurVel = 0.75f;
    p.weightSide = 0.75f;
    p.weightToi = 2.5f;
    p.horizTime = 2.5f;
    p.gridSize = 33;
    p.adaptiveDivs = kShape[i][0];
    p.adaptiveRings = kShape[i][1];
    p.adaptiveDepth = kShape[i][2];
    crowd.setObstacleAvoidanceParams(i, &p);
  }
}

// Removes an agent and adds it again without the polygon search, using a known answer: `at` must
// be the point on polygon `ref`. The returned slot can differ from `idx` (removing 5 while 2 is
// free gives 2), so the caller must keep the new one.
int ReAddAgent(dtCrowd& crowd, int idx, const dtCrowdAgentParams& params, uint64_t ref, const float* at) {
  crowd.removeAgent(idx);
  // The first free slot, as an add takes: the one just freed or a lower one.
  int slot = 0;
  while (crowd.getAgent(slot)->active) ++slot;
  crowd.updateAgentParameters(slot, &params);
  // What an add sets, field by field, with its search's answer (tests/engine/nav holds the two
  // side by side against the library).
  dtCrowdAgent* ag = crowd.getEditableAgent(slot);
  ag->corridor.reset(static_cast<dtPolyRef>(ref), at);
  ag->boundary.reset();
  ag->partial = false;
  ag->topologyOptTime = 0;
  ag->targetReplanTime = 0;
  ag->nneis = 0;
  dtVset(ag->dvel, 0, 0, 0);
  dtVset(ag->nvel, 0, 0, 0);
  dtVset(ag->vel, 0, 0, 0);
  dtVcopy(ag->npos, at);
  ag->desiredSpeed = 0;
  // A `ref` of 0 means no polygon was found: the agent holds its slot but is off the mesh.
  ag->state = ref ? DT_CROWDAGENT_STATE_WALKING : DT_CROWDAGENT_STATE_INVALID;
  ag->targetState = DT_CROWDAGENT_TARGET_NONE;
  ag->active = true;
  return slot;
}

// The largest climb of any tile, 0 for a mesh without tiles. Unused tile slots have no header and
// are passed over.
float MaxWalkableClimb(const dtNavMesh& mesh) {
  float climb = 0;
  for (int i = 0; i < mesh.getMaxTiles(); ++i)
    if (const dtMeshTile* t = mesh.getTile(i); t && t->header) climb = std::max(climb, t->header->walkableClimb);
  return climb;
}

// Gives the full query's answer, but tries a box of at most 2 units each way first and searches
// the full box only when something outside the small one might be nearer. `maxClimb` must be no
// less than any tile's climb, or a nearer polygon could be missed.
unsigned int FindNearestPoly(const dtNavMeshQuery& query, float maxClimb, const float* center, const float* halfExtents,
                             const dtQueryFilter& filter, unsigned int* ref, float* nearest) {
  // The signature spells the reference type out, so a Detour build with 64-bit references must
  // stop here instead of having them cut short.
  static_assert(std::is_same_v<dtPolyRef, unsigned int>);
  constexpr float kNear = 2;
  // Null or non-finite input goes straight to the query below, and so does a box already small,
  // for which a first try would save nothing.
  if (ref && nearest && center && halfExtents && dtVisfinite(center) &&
      (halfExtents[0] > kNear || halfExtents[1] > kNear || halfExtents[2] > kNear)) {
    const float small[3] = {std::min(halfExtents[0], kNear), std::min(halfExtents[1], kNear),
                            std::min(halfExtents[2], kNear)};
    dtPolyRef found = 0;
    float at[3];
    bool over = false;
    if (dtStatusSucceed(query.findNearestPoly(center, small, &filter, &found, at, &over)) && found) {
      // The query's measure of what it found: straight distance, or for a point above or below
      // the polygon the height beyond the tile's climb.
      const dtMeshTile* tile = nullptr;
      const dtPoly* poly = nullptr;
      query.getAttachedNavMesh()->getTileAndPolyByRefUnsafe(found, &tile, &poly);
      float d = dtVdistSqr(center, at);
      if (over) {
        const float above = std::fabs(center[1] - at[1]) - tile->header->walkableClimb;
        d = above > 0 ? above * above : 0;
      }
      // A polygon outside the small box has its nearest point outside it: farther than the box
      // across, or (straight above or below) higher than the box less the climb. With room for
      // rounding.
      const float high = small[1] - maxClimb;
      // A full small box and a climb of 0.5 give min(4, 4, 1.5 * 1.5) = 2.25, so a find is
      // accepted below a squared distance of about 2.02. With a climb of 2 or more the bound is 0
      // and the full search runs.
      const float outside = std::min({small[0] * small[0], small[2] * small[2], high > 0 ? high * high : 0.f});
      if (d < 0.9f * outside - 1e-4f) {
        *ref = found;
        dtVcopy(nearest, at);
        return DT_SUCCESS;
      }
    }
  }
  // Reached when the small box was empty or its find too far off to be certain; the status is then
  // the query's own.
  return query.findNearestPoly(center, halfExtents, &filter, ref, nearest);
}

}  // namespace engine
