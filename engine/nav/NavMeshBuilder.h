// Builds a Detour navigation mesh with Recast from walkable quads and carved obstacle volumes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class dtCrowd;
class dtNavMeshQuery;
class dtQueryFilter;
class dtNavMesh;
struct dtCrowdAgentParams;

namespace engine {

/// How the walkable area is cut into regions before polygonizing: watershed gives the best
/// polygons and is the slowest; layers is close in quality and much faster on big open fields.
enum class NavMeshPartition { Watershed, Monotone, Layers };

/// Voxel and agent numbers of one build. The defaults suit a 600 x 400 battlefield of soldiers.
struct NavMeshBuildSettings {
  float cellSize = 0.5f;             ///< world units, > 0; horizontal voxel size
  float cellHeight = 0.2f;           ///< world units, > 0; vertical voxel size
  float agentHeight = 2.f;           ///< world units; least clearance that stays walkable
  float agentRadius = 0.5f;          ///< world units; ground is eroded this far from edges and obstacles
  float agentMaxClimb = 0.5f;        ///< world units; highest step that stays walkable
  float agentMaxSlope = 45.f;        ///< degrees, 0 to 90
  int regionMinArea = 64;            ///< cells; islands smaller than this are dropped
  int regionMergeArea = 400;         ///< cells; regions smaller than this merge into neighbours
  float edgeMaxLength = 12.f;        ///< world units; 0 for no limit
  float edgeMaxError = 1.3f;         ///< cells; how far a simplified border may stray
  float detailSampleDistance = 6.f;  ///< cells; < 1 builds no height detail
  float detailSampleMaxError = 1.f;  ///< cell heights
  int tileSize = 128;                ///< cells along a tile's side, >= 16
  NavMeshPartition partition = NavMeshPartition::Layers;
  int maxGridCells = 16 * 1024 * 1024;  ///< the cell size grows (with a warning) past this many cells
};

/// World-space geometry of one build.
struct NavMeshInput {
  /// The top of a walkable surface: four corners in order around the quad.
  struct Quad {
    Vector3 corners[4];
  };
  /// A carved volume: its convex footprint on the ground and its vertical extent.
  struct Prism {
    std::vector<Vector2> footprint;  ///< (x, z), convex
    float minY = 0;
    float maxY = 0;
  };
  /// A carved upright cylinder standing on `base`.
  struct Cylinder {
    Vector3 base{0};
    float radius = 0;
    float height = 0;
  };
  std::vector<Quad> surfaces;
  std::vector<Prism> prisms;
  std::vector<Cylinder> cylinders;
};

struct DetourMeshDeleter {
  void operator()(dtNavMesh* mesh) const;
};
using DetourMeshPtr = std::unique_ptr<dtNavMesh, DetourMeshDeleter>;

struct NavMeshBuildResult {
  DetourMeshPtr mesh;  ///< null when the build failed
  std::string error;   ///< why it failed
  int polygonCount = 0;
  float cellSize = 0;  ///< the cell size used, after any coarsening
};

/// Runs the whole Recast pipeline on `input`. Never throws; a failure leaves `mesh` null.
NavMeshBuildResult BuildNavMesh(const NavMeshInput& input, const NavMeshBuildSettings& settings);

/// The (x, z) convex hull of `points`, counter-clockwise, without repeated points.
std::vector<Vector2> ConvexHullXZ(const std::vector<Vector3>& points);

/// Gives a crowd the four steering qualities its agents choose from (0 to 3): more samples cost more
/// but find gaps in a dense crowd.
void SetSteeringQualities(dtCrowd& crowd);

/// The highest walkable climb of `mesh`'s tiles (world units).
float MaxWalkableClimb(const dtNavMesh& mesh);

/// dtNavMeshQuery::findNearestPoly over the box of `halfExtents` around `center`, with exactly its
/// answer (polygon, point and status), asked of a box of at most 2 units first: when what that
/// finds is nearer (by the query's own measure) than anything outside the small box can be, it is
/// the answer over the large box too, as the small box's polygons are the large box's, in its
/// order. `maxClimb` is the mesh's MaxWalkableClimb. A destination on the mesh is the common case,
/// and a large box holds many polygons each measured.
unsigned int FindNearestPoly(const dtNavMeshQuery& query, float maxClimb, const float* center, const float* halfExtents,
                             const dtQueryFilter& filter, unsigned int* ref, float* nearest);

/// Takes agent `idx` out of `crowd` and adds it back with `params`, leaving the crowd as
/// dtCrowd::removeAgent then dtCrowd::addAgent would, for a point whose placement search (the
/// crowd's own, inside an add) finds polygon `ref` at `at`. That search is the dearest part of an
/// add, and a stand-in put back on its spot every frame knows its answer. Returns the new index.
int ReAddAgent(dtCrowd& crowd, int idx, const dtCrowdAgentParams& params, uint64_t ref, const float* at);

}  // namespace engine
