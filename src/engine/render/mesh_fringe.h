#pragma once

#include <tuple>
#include <vector>

#include "engine/math/color.h"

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

  void CollectEdges(const Mesh& mesh);

  std::vector<Edge> edges_;  ///< Kept between frames for its memory.
};

}  // namespace engine
