#pragma once

#include "library/ui/mesh/graphic_object_base.h"
#include "library/ui/mesh/hash_difs.h"

namespace library {

/// Which two coordinates of a vertex become its place in the texture.
enum class ColorPolygonGenUvType { XY, XZ, YZ };

/// A filled outline through its inputs, with a border that fades to nothing. Its mesh holds the corners three
/// times: for the fill, for the border's inner edge and for its outer edge.
class ColorPolygonEx : public GraphicMeshObjectBase {
 public:
  DECLARE_TYPE(ColorPolygonEx, GraphicMeshObjectBase);

  /// While the app is playing, this shows only under `AutoRebuildType::ColorUpdate`.
  void SetColors(Color from, Color to);

 protected:
  void BuildData(Parts parts) override;
  Parts RefreshRunning(AutoRebuildType what) override;
  Parts RefreshPreview() override;
  virtual Color32 GetColor(Vec3 position) const;

 private:
  Vec3 BorderOffset(size_t corner) const;
  Vec2 UvOf(Vec3 vertex) const;
  void BuildVertices();
  void BuildColors();
  void BuildTriangles();

  Color m_Color = Color::Clear();
  bool m_CCW = false;  ///< The corners run anticlockwise. Set wrongly, the border grows inwards.
  float m_Width = 0;   ///< Of the border.
  bool m_GemerateUvs = false;
  Vec2 m_UvOffset, m_UvScale{1};
  ColorPolygonGenUvType m_UvType = ColorPolygonGenUvType::XY;
  bool m_UseGradient = false;
  Color m_ColorTo = Color::Clear();
  Handle<SceneObject> m_From, m_To;
  bool m_UseSpriteImitation = false;  ///< Paints it with the colour in the centre of `m_Sprite`.
  SpritePtr m_Sprite;

  Vec3 m_FromVector, m_ToVector;
  std::pair<Color, Color> applied_colors_;
  HashDifs m_VDifs, m_ColorDifs, m_UvDifs, m_MaterialDifs;
};

/// An author's tool that makes the outline of its children rounder.
class TransformPolygonRounderEx : public AdvancedBehaviour {
 public:
  DECLARE_TYPE(TransformPolygonRounderEx, AdvancedBehaviour);

  /// Replaces the children with twice as many: each corner, and a point on the curve to the next.
  void Round();
};

}  // namespace library
