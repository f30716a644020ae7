/*
 * Reads the positions of input objects and drives the rebuilding of a mesh from them. Creation
 * builds everything; after that a refresh asks the subclass which parts are stale, lets it refill
 * the container, and copies the result to the renderer. `PrepareInputCount` has to run before
 * `PrepareInputChangedPositions`, which relies on both input lists having the same length.
 */
#include "library/ui/mesh/graphic_object_base.h"

#include "engine/engine.h"

namespace library {
namespace {

constexpr float kLeastMove = 1e-5f;

}  // namespace

DEFINE_TYPE(GraphicObjectBase) {
  FIELD(m_AutoRebuilding);
  FIELD(m_UseWorldPosition);
}

bool GraphicObjectBase::PrepareInputCount() {
  m_Transforms = GetInputTransforms();
  if (m_Input.size() == m_Transforms.size()) return false;
  m_Input.assign(m_Transforms.size(), {});
  return true;
}

bool GraphicObjectBase::PrepareInputChangedPositions(bool dirty) {
  for (size_t i = 0; i < m_Transforms.size(); ++i) {
    const SceneObject& input = *m_Transforms[i];
    const Vec3 point =
        m_UseWorldPosition ? Owner().InverseTransformPoint(input.Position()) : input.LocalPosition();
    // An ignored move leaves the stored point alone, so slow drift adds up: steps of 0.4e-5 are
    // noticed at the third. After the first move found, the remaining points are copied as well.
    dirty = dirty || glm::distance(point, m_Input[i]) >= kLeastMove;
    if (dirty) m_Input[i] = point;
  }
  return dirty;
}

void GraphicMeshContainer::Resize(size_t vertex_count) {
  Vectors.resize(vertex_count);
  Normals.resize(vertex_count);
  Colors.resize(vertex_count);
  Uvs.resize(vertex_count);
}

DEFINE_TYPE(GraphicMeshObjectBase) {
  FIELD(m_UseLateUpdate);
  FIELD(m_Material);
  OPERATION(FullRebuild);
}

void GraphicMeshObjectBase::FullRebuild() {
  PrepareInputChangedPositions(PrepareInputCount());
  Rebuild({.count = true});
  m_Container.Transform = Owner();
}

void GraphicMeshObjectBase::Refresh() {
  // `FullRebuild` sets the container's `Transform` last, so null means that nothing has been built
  // yet.
  if (!m_Container.Transform) FullRebuild();
  if (!Engine::IsPlaying()) return Rebuild(RefreshPreview());
  for (const AutoRebuildType what : m_AutoRebuilding) Rebuild(RefreshRunning(what));
}

void GraphicMeshObjectBase::Rebuild(Parts parts) {
  // A new count resizes the buffers, so every part must be refilled.
  if (parts.count) parts = {true, true, true, true, true, true};
  CreateMeshRendererIfNeeded();
  // The material is passed after this step, because `BuildData` may create it and decides whether
  // there are vertices to show.
  BuildData(parts);
  if (parts.AnyOfTheMesh()) PassFullContainerToMesh();
  if (parts.material) PassMaterial();
}

void GraphicMeshObjectBase::SetMaterial(MaterialPtr material) {
  m_Material = std::move(material);
  if (m_MeshRenderer) PassMaterial();
}

void GraphicMeshObjectBase::CreateMeshRendererIfNeeded() {
  if (!m_MeshRenderer) m_MeshRenderer = Owner().GetOrAddComponent<MeshRenderer>();
}

void GraphicMeshObjectBase::PassFullContainerToMesh() {
  Mesh& mesh = m_MeshRenderer->mesh;
  mesh.vertices = m_Container.Vectors;
  mesh.uvs = m_Container.Uvs;
  mesh.triangles = m_Container.Triangles;
  mesh.colors.resize(m_Container.Colors.size());
  std::ranges::transform(m_Container.Colors, mesh.colors.begin(), &Color32::ToColor);
}

// A renderer with an empty mesh would show the material's texture as a plain picture.
void GraphicMeshObjectBase::PassMaterial() {
  m_MeshRenderer->material = m_Container.Vectors.empty() ? nullptr : m_Material;
}

void GraphicMeshObjectBase::OnFrame() {
  if (!m_UseLateUpdate) Refresh();
}

void GraphicMeshObjectBase::OnLateFrame() {
  if (m_UseLateUpdate) Refresh();
}

void GraphicMeshObjectBase::OnDestroyed() {
  // The renderer is a component of its own, so it is emptied here rather than left showing the
  // figure.
  if (m_MeshRenderer) m_MeshRenderer->mesh = {};
  SetMaterial(nullptr);
}

}  // namespace library
