// Development components for trying things out in a scene. A scene may carry them, but the child neither sees
// nor hears them.

#include <fmt/format.h>

#include "engine/scene/component.h"
#include "game/world/scenery/guide_line.h"
#include "library/functional/log.h"

namespace game {
namespace {

constexpr float kGizmoUnit = 0.01f;  ///< The rope's gizmo sizes count hundredths of a world unit.
constexpr int kRingCorners = 12;

std::vector<Vec3> Ring(Vec3 centre, float radius) {
  std::vector<Vec3> corners;
  for (int i = 0; i <= kRingCorners; ++i) {
    const float angle = static_cast<float>(i) / kRingCorners * 2 * kPi;
    corners.push_back(centre + radius * Vec3(std::cos(angle), std::sin(angle), 0));
  }
  return corners;
}

/// A rope whose first node follows the x and y of `origin`, with the rest trailing after it in the wind. Only
/// `preview --gizmos` shows it.
class RopeTest : public Component {
 public:
  DECLARE_TYPE(RopeTest, Component);

  void OnStart() override { nodes_.assign(rope_.length, {Anchor()}); }
  void OnFrame() override;
  void OnEditorGizmos();

 private:
  /// The rope itself: how many nodes, how wide each is drawn, how far apart they are, and the share of its
  /// motion that a node loses in each frame by rubbing on its neighbours.
  struct TentacleData {
    int length = 20;
    float radius = 2, spacing = 0.5f, friction = 0.2f;
  };
  /// What it hangs in: the furthest any node may be from the origin, how wide the origin is drawn, the pulls
  /// down and sideways that every node gets in each frame, the share of its motion that the air takes, and
  /// how thick the rope is drawn.
  struct Setting {
    float length = 10, radius = 5, gravity = 0.5f, wind = -0.5f, friction = 0.02f, thickness = 2;
  };
  struct RopeNode {
    Vec2 position, velocity;
  };

  Vec2 Anchor() const { return Vec2(origin ? origin->Position() : Position()); }
  void Trail(RopeNode& node, Vec2 leader) const;

  Handle<SceneObject> origin;
  TentacleData rope_;
  Setting setting_;
  std::vector<RopeNode> nodes_;
};

DEFINE_TYPE(RopeTest) {
  FIELD(origin);
  OPERATION(OnEditorGizmos);
}

void RopeTest::OnFrame() {
  nodes_.front().position = Anchor();
  for (size_t i = 1; i < nodes_.size(); ++i) Trail(nodes_[i], nodes_[i - 1].position);
}

// Each node keeps its distance from the one before it, and from the origin no more than the rope's reach.
void RopeTest::Trail(RopeNode& node, Vec2 leader) const {
  const Vec2 before = node.position;
  node.position = leader + Normalized(before + node.velocity - leader) * rope_.spacing;
  const Vec2 from_anchor = node.position - Anchor();
  if (glm::length(from_anchor) > setting_.length)
    node.position = Anchor() + Normalized(from_anchor) * setting_.length;
  node.velocity = (node.position - before) * (1 - rope_.friction) * (1 - setting_.friction) +
                  Vec2(setting_.wind, -setting_.gravity);
}

void RopeTest::OnEditorGizmos() {
  const float z = Position().z;
  std::vector<Vec3> points;
  points.reserve(nodes_.size());
  for (const RopeNode& node : nodes_) points.push_back(WithZ(node.position, z));
  AddGuideLine(Owner(), points, Color::Black(), setting_.thickness * kGizmoUnit);
  AddGuideLine(Owner(), Ring(WithZ(Anchor(), z), setting_.radius * kGizmoUnit), Color::Black());
  for (const Vec3& point : points)
    AddGuideLine(Owner(), Ring(point, rope_.radius * kGizmoUnit), Color::Black());
}

/// Logs a conversion of five records, which shows whether debug lines get through.
class Test : public Component {
 public:
  DECLARE_TYPE(Test, Component);

  void OnStart() override;

 private:
  struct TypeA {
    int m_A, m_B;
  };
  using TypeB = std::pair<int, int>;
};

DEFINE_TYPE(Test) {}

void Test::OnStart() {
  for (const TypeB& source : {TypeB{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}) {
    const TypeA record{source.first, source.second};
    Log::Debug(fmt::format("{} {}", record.m_A, record.m_B));
  }
}

}  // namespace
}  // namespace game
