#pragma once

#include "engine/render/mesh_renderer.h"
#include "library/ui/mesh/color_converter.h"
#include "library/util/advanced_behaviour.h"

namespace library {

/// What a figure keeps up to date by itself while the app is playing.
enum class AutoRebuildType { NoAuto, InputVertexPositionsUpdate, ColorUpdate };

/// Base of the figures that are shaped by moving scene objects about: its children, unless a subclass says
/// otherwise.
class GraphicObjectBase : public AdvancedBehaviour {
 public:
  DECLARE_TYPE(GraphicObjectBase, AdvancedBehaviour);

 protected:
  /// The parts of a figure that are to be made anew.
  struct Parts {
    bool count = false, vertices = false, uvs = false, colors = false, triangles = false, material = false;

    bool AnyOfTheMesh() const { return count || vertices || uvs || colors || triangles; }
  };

  virtual std::vector<Handle<SceneObject>> GetInputTransforms() const { return Owner().Children(); }
  /// Looks the inputs up again, and says whether their number has changed.
  bool PrepareInputCount();
  /// Reads the inputs' positions, and says whether any has moved or `dirty` was true.
  virtual bool PrepareInputChangedPositions(bool dirty);
  virtual void BuildData(Parts /*parts*/) {}

  std::vector<AutoRebuildType> m_AutoRebuilding;
  bool m_UseWorldPosition = false;  ///< For inputs that are not children.
  std::vector<Handle<SceneObject>> m_Transforms;
  std::vector<Vec3> m_Input;  ///< In this object's space.
};

/// The buffers in which a figure is built.
struct GraphicMeshContainer {
  std::vector<Vec3> Vectors;
  std::vector<Vec3> Normals;  ///< Sized with the vertices; flat figures leave them zero.
  std::vector<int> Triangles;
  std::vector<Color32> Colors;
  std::vector<Vec2> Uvs;
  Handle<SceneObject> Transform;

  void Resize(size_t vertex_count);
};

/// Base of such figures that a mesh renderer on their object shows. One is added if need be.
class GraphicMeshObjectBase : public GraphicObjectBase {
 public:
  DECLARE_TYPE(GraphicMeshObjectBase, GraphicObjectBase);

  void FullRebuild();
  /// Runs every frame. While the app is playing it follows `m_AutoRebuilding`; in a preview, every field.
  void Refresh();

  const MaterialPtr& GetMaterial() const { return m_Material; }
  void SetMaterial(MaterialPtr material);
  const GraphicMeshContainer& GetMeshContainer() const { return m_Container; }

  void OnCreate() override { FullRebuild(); }
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDestroyed() override;

 protected:
  /// These say which parts have gone stale.
  virtual Parts RefreshRunning(AutoRebuildType /*what*/) { return {}; }
  virtual Parts RefreshPreview() { return {}; }

  MaterialPtr m_Material;
  GraphicMeshContainer m_Container;

 private:
  void Rebuild(Parts parts);
  void CreateMeshRendererIfNeeded();
  void PassFullContainerToMesh();
  void PassMaterial();

  bool m_UseLateUpdate = false;
  Handle<MeshRenderer> m_MeshRenderer;
};

}  // namespace library
