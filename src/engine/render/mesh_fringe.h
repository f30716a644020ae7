#pragma once

#include <tuple>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

class DrawList;
struct Mesh;

/// Smooths the outline of a mesh of plain colour with a band that fades out over one pixel. Multisampling
/// would do the same, at several times the cost of a whole frame in software.
class MeshFringe {
 public:
  void Draw(DrawList& list, const Mesh& mesh, Color tint);

 private:
  struct Edge {
    /// Its ends in a fixed order: triangles that touch need not share their vertices.
    std::tuple<float, float, float, float> place;
    int from, to, opposite;
  };

  /// Finds the edges of the outline, unless the mesh is the one that they were found in.
  void FindOutline(const Mesh& mesh);
  void CollectEdges(const Mesh& mesh);

  std::vector<Edge> edges_;    ///< Kept between frames for its memory.
  std::vector<Edge> outline_;  ///< The edges that no other triangle shares, in a fixed order.
  /// What the outline was found in. Most meshes stay as they are for many frames.
  std::vector<Vec3> outlined_vertices_;
  std::vector<int> outlined_triangles_;
};

}  // namespace engine
