#pragma once

#include "engine/render/mesh.h"
#include "engine/render/mesh_fringe.h"
#include "engine/render/renderer.h"

namespace engine {

/// Paints its material onto a mesh that code builds and may change at any time. While the mesh is empty it
/// shows the material's texture as a plain picture: a liquid, a belt, a monitor.
class MeshRenderer : public Renderer {
 public:
  DECLARE_TYPE(MeshRenderer, Renderer);

  Mesh mesh;  ///< A clone gets a copy.
  Vec2 size;  ///< Of the plain picture, in local units. Where it is zero, the texture's own size holds.

  std::optional<Rect> LocalBounds() const override;
  void Draw(DrawList& list) override;

 private:
  const Sprite* Picture() const { return material ? material->texture.get() : nullptr; }
  Rect PictureArea() const;

  MeshFringe fringe_;
};

}  // namespace engine
