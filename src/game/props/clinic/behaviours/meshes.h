#pragma once

// Flat shapes made from corner objects.

#include "engine/render/mesh_renderer.h"
#include "game/game.h"
#include "game/props/clinic/behaviours/icons.h"

namespace game {

/// Base of the components that build their object's mesh from a list of corners.
class MeshBuilder : public Component {
 public:
  DECLARE_TYPE(MeshBuilder, Component);

  using Corners = std::vector<Handle<SceneObject>>;

  void CheckComponents() { m_MeshRenderer = Owner().GetOrAddComponent<MeshRenderer>(); }

  Corners m_GroundVertexes;
  Handle<MeshRenderer> m_MeshRenderer;

 protected:
  Mesh& OwnMesh();
};

/// Fills an outline, such as a cone of light. An outline that cannot be filled leaves the mesh as it was.
class PolygonBuilding : public MeshBuilder {
 public:
  DECLARE_TYPE(PolygonBuilding, MeshBuilder);

  /// The material's texture is stretched over the shape.
  void CreateMesh(const Corners& points, bool useGlobalPosition);
  /// For every frame: no texture coordinates, no complaints, and the mesh keeps its memory.
  void OptimizedMeshCreation(const Corners& points, bool useGlobalPosition);

  // For whoever builds a prop

  /// Fills `m_RoundedGroundVertexes` with three new children for each corner, and outlines them.
  void CreateRoundCorners();
  void CreateContour(const Corners& points);
  /// Pins the texture's corners to those of a four-cornered shape.
  void CubicUVMapping();
  void PlanarUVMapping();
  void OnEditorReset() { m_GroundVertexes.clear(); }

  Corners m_RoundedGroundVertexes;
  float m_Offset = 0.1f;  ///< What rounding cuts off each side of a corner.

 private:
  void Fill(const Corners& points, bool use_global_position);

  std::vector<Vec2> m_ChachedPoints;
};

/// A picture stretched over four corners, cut fine so that it hardly kinks along the diagonal.
class CreateCube : public MeshBuilder {
 public:
  DECLARE_TYPE(CreateCube, MeshBuilder);

  void OnStart() override;
  /// A new child, named by its number in `list`, at `position` within this object.
  void AddPoint(Corners& list, Vec3 position, IconManager::LabelIcon icon);
  static Vec3 GetPointOnLineWithFactor(Vec3 A, Vec3 B, float factor) { return LerpUnclamped(A, B, factor); }
  void CreateMesh();

  bool m_MiroredTriangle = false;  ///< Takes the other diagonal.
};

}  // namespace game
