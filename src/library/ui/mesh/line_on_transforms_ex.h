#pragma once

#include "engine/animation/curve.h"
#include "library/ui/mesh/graphic_object_base.h"
#include "library/ui/mesh/hash_difs.h"

namespace library {

/// A ribbon along a smooth curve from its second input to its last but one; the outer two only shape it. With
/// fewer than four inputs, or counts that leave nothing to draw, its mesh is empty.
class LineOnTransformsEx : public GraphicMeshObjectBase {
 public:
  DECLARE_TYPE(LineOnTransformsEx, GraphicMeshObjectBase);

  /// While the app is playing, this shows only under `AutoRebuildType::ColorUpdate`.
  void SetColor(Color color);

  std::vector<Handle<SceneObject>> m_InputTransforms;
  float m_Tension = 0, m_Bias = 0;  ///< From -1 to 1.
  int m_HermitePointsCount = 0;     ///< Points from one input to the next.

 protected:
  std::vector<Handle<SceneObject>> GetInputTransforms() const override;
  void BuildData(Parts parts) override;
  Parts RefreshRunning(AutoRebuildType what) override;
  Parts RefreshPreview() override;
  virtual void BuildColors();

 private:
  int RowSize() const { return m_WidthSubdivisions + 2; }
  /// From 0 on the right edge to 1 on the left.
  float Across(int place) const { return static_cast<float>(place) / static_cast<float>(RowSize() - 1); }
  void BuildCounts();
  void BuildCurve();
  Vec2 NormalAfter(int point) const;
  Vec2 HalfWidthAt(int row) const;
  void BuildVertices();
  void BuildUvs();
  void BuildTriangles();

  bool m_RotateXY = false, m_FlipX = false, m_FlipY = false;
  bool m_WrapUvs = true;          ///< The texture repeats every ten units, rather than being stretched once.
  float m_UvMul = 1;              ///< Of the stretched texture.
  Vec2 m_UvOffset, m_UvScale{1};  ///< Of the repeating one.
  bool m_UvLockEnd = false;       ///< The repeats count from the line's end.
  bool m_UseInputTransformsList = false;
  Color m_Color;
  bool m_UseAlphaGradient = false;
  Curve m_AlphaCurve;
  float m_Width = 0;  ///< From the curve to either edge.
  float m_DeformationLimit = kMaxFloat;
  Curve m_WidthChange;  ///< A preview rebuilds when its number of keys changes.
  int m_WidthSubdivisions = 0;
  int m_SegmentsFrom = 0, m_SegmentsTo = 10000;

  int m_AllHermitePointsCount = 0, m_SegmentsCount = 0;
  std::vector<Vec2> m_ResultHermitePointsPositions;
  std::vector<float> distances_;  ///< Along the curve to each of its points.
  HashDifs m_VCountDifs, m_VPosDifs, m_ColorDifs, m_UvDifs, m_MaterialDifs;
};

}  // namespace library
