/*
 * Triangulates an outline with GEOS. The outline becomes a closed polygon, GEOS cuts it up, and
 * the corners of each triangle are copied out clockwise. All GEOS objects belong to one context
 * made for the call, which has to outlive them.
 */
#include "engine/math/triangulation.h"

#include <geos_c.h>

#include <memory>
#include <stdexcept>

namespace engine {

namespace {

using Context = GEOSContextHandle_t;

// Takes ownership before checking, so that a rejected geometry is still freed when this throws.
// Null, from a failed step or an outline of fewer than three corners, is rejected as well.
auto Own(Context context, GEOSGeometry* geometry) {
  const auto destroy = [context](GEOSGeometry* owned) { GEOSGeom_destroy_r(context, owned); };
  std::unique_ptr<GEOSGeometry, decltype(destroy)> owned(geometry, destroy);
  if (!owned || GEOSisValid_r(context, geometry) != 1)
    throw std::invalid_argument("The outline cannot be triangulated");
  return owned;
}

GEOSGeometry* MakePolygon(Context context, std::span<const Vec2> outline) {
  if (outline.size() < 3) return nullptr;
  // GEOS wants a ring closed, so the first corner is repeated at the end; the modulo below wraps
  // round to it.
  GEOSCoordSequence* ring = GEOSCoordSeq_create_r(context, outline.size() + 1, 2);
  for (size_t i = 0; i <= outline.size(); ++i) {
    const Vec2 corner = outline[i % outline.size()];
    GEOSCoordSeq_setXY_r(context, ring, i, corner.x, corner.y);
  }
  // The ring takes over the sequence, and the polygon takes over the ring, so neither is freed
  // here.
  GEOSGeometry* shell = GEOSGeom_createLinearRing_r(context, ring);
  return shell ? GEOSGeom_createPolygon_r(context, shell, nullptr, 0) : nullptr;
}

void AppendClockwise(Context context, const GEOSGeometry* triangle, std::vector<Vec2>& corners) {
  const GEOSCoordSequence* ring = GEOSGeom_getCoordSeq_r(context, GEOSGetExteriorRing_r(context, triangle));
  char anticlockwise = 0;
  GEOSCoordSeq_isCCW_r(context, ring, &anticlockwise);
  for (int i = 0; i < 3; ++i) {
    double x = 0, y = 0;
    // The ring has four points, the last equal to the first. Reading 3, 2, 1 instead of 0, 1, 2
    // reverses the direction.
    GEOSCoordSeq_getXY_r(context, ring, anticlockwise ? 3 - i : i, &x, &y);
    corners.emplace_back(x, y);
  }
}

}  // namespace

std::vector<Vec2> Triangulate(std::span<const Vec2> outline) {
  // Declared first and so destroyed last, after the geometries that need it for their release.
  const std::unique_ptr<GEOSContextHandle_HS, decltype(&GEOS_finish_r)> session(GEOS_init_r(), GEOS_finish_r);
  const Context context = session.get();
  const auto polygon = Own(context, MakePolygon(context, outline));
  const auto triangles = Own(context, GEOSConstrainedDelaunayTriangulation_r(context, polygon.get()));
  std::vector<Vec2> corners;
  for (int i = 0; i < GEOSGetNumGeometries_r(context, triangles.get()); ++i) {
    AppendClockwise(context, GEOSGetGeometryN_r(context, triangles.get(), i), corners);
  }
  return corners;
}

}  // namespace engine
