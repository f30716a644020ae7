// Components for trying things out in a scratch template. None stands in the hospital.

#include "game/props/clinic/behaviours/lines.h"
#include "library/functional/log.h"

namespace game {
namespace {

/// A rope that hangs from `origin` in the wind. Only `preview --gizmos` shows it.
class RopeTest : public Component {
 public:
  DECLARE_TYPE(RopeTest, Component);

  void OnStart() override { nodes_.assign(rope_.length, {Anchor()}); }

  void OnFrame() override {
    nodes_.front().position = Anchor();
    for (size_t i = 1; i < nodes_.size(); ++i) Trail(nodes_[i], nodes_[i - 1].position);
  }

  void OnEditorGizmos() {
    std::vector<Vec3> points;
    points.reserve(nodes_.size());
    for (const RopeNode& node : nodes_) points.push_back(WithZ(node.position, 0));
    AddGuideLine(Owner(), std::move(points), Color::Black());
  }

 private:
  struct TentacleData {
    int length = 20;
    float spacing = 0.5f, friction = 0.2f;
  };
  struct Setting {
    float gravity = 0.5f, wind = -0.5f, friction = 0.02f;
  };
  struct RopeNode {
    Vec2 position, velocity;
  };

  Vec2 Anchor() const { return Vec2(origin ? origin->Position() : Position()); }

  void Trail(RopeNode& node, Vec2 leader) const {
    const Vec2 before = node.position;
    node.position = leader + Normalized(before + node.velocity - leader) * rope_.spacing;
    node.velocity = (node.position - before) * rope_.friction * (1 - setting_.friction) +
                    Vec2(setting_.wind, -setting_.gravity);
  }

  Handle<SceneObject> origin;
  TentacleData rope_;
  Setting setting_;
  std::vector<RopeNode> nodes_;
};

/// Logs a conversion of five records, which shows whether debug lines get through.
class Test : public Component {
 public:
  DECLARE_TYPE(Test, Component);

  void OnStart() override {
    for (const TypeB& source : {TypeB{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}) {
      const TypeA record{source.first, source.second};
      Log::Debug(fmt::format("{} {}", record.m_A, record.m_B));
    }
  }

 private:
  struct TypeA {
    int m_A, m_B;
  };
  using TypeB = std::pair<int, int>;
};

DEFINE_TYPE(RopeTest) {
  FIELD(origin);
  OPERATION(OnEditorGizmos);
}

DEFINE_TYPE(Test) {}

}  // namespace
}  // namespace game
