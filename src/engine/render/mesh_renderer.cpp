/*
 * Draws a built mesh, or a plain picture while there are no vertices. LocalBounds and Draw choose
 * by the same test, so the bounds fit what is drawn.
 */
#include "engine/render/mesh_renderer.h"

namespace engine {

template <>
struct Codec<Mesh> {
  static void Read(Mesh&, const Node& node, const ReadContext&) { node.Fail("a mesh is built by code"); }
};

DEFINE_TYPE(MeshRenderer) {
  FIELD(mesh);
  FIELD(size);
}

Rect MeshRenderer::PictureArea() const {
  return Picture() ? Picture()->Bounds(size) : Rect::FromCenter({}, size);
}

std::optional<Rect> MeshRenderer::LocalBounds() const {
  return mesh.vertices.empty() ? PictureArea() : mesh.Bounds();
}

void MeshRenderer::Draw(DrawList& list) {
  const Vec2 offset = material ? material->offset : Vec2();
  PaintWithMaterial(list, [&](Color tint) {
    if (mesh.vertices.empty()) return list.AddScrolled(Picture(), PictureArea(), tint, offset);
    list.AddMesh(Picture(), mesh, tint, offset);
    // The band is made of untextured polygons, so it suits only a mesh without a picture.
    if (!Picture()) fringe_.Draw(list, mesh, tint);
  });
}

}  // namespace engine
