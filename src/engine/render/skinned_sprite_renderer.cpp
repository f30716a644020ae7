#include "engine/render/skinned_sprite_renderer.h"

#include "engine/render/bounds.h"

namespace engine {
namespace {

/// The pictures are bent as a net of this many cells.
constexpr int kColumns = 4, kRows = 14;
constexpr size_t kCrossings = (kColumns + 1) * (kRows + 1);

Vec2 CrossingAt(Rect area, int x, int y) {
  return area.Min() + area.Size() * Vec2(x, y) / Vec2(kColumns, kRows);
}

/// Where one bone puts the crossings of a net. A crossing lies flat, so the bone's matrix takes it to what
/// its column and its row each add, and the rest of the matrix adds the same to all: those are reckoned once,
/// in the order that the product of the matrix and the point would take.
class NetUnderBone {
 public:
  NetUnderBone(const Mat4& bone, Rect area) : lift_(bone[2] * 0.f + bone[3]) {
    for (int x = 0; x <= kColumns; ++x) columns_[x] = bone[0] * CrossingAt(area, x, 0).x;
    for (int y = 0; y <= kRows; ++y) rows_[y] = bone[1] * CrossingAt(area, 0, y).y;
  }

  /// The same as the bone's matrix times the crossing.
  Vec4 At(int x, int y) const { return columns_[x] + rows_[y] + lift_; }

 private:
  std::array<Vec4, kColumns + 1> columns_;
  std::array<Vec4, kRows + 1> rows_;
  Vec4 lift_;
};

/// How a column or a row of cells lies on a picture, from the texture coordinates of its two edges.
enum class Lies { On, Beside, Across };

Lies LiesOn(float from, float to) {
  if (from >= 0 && from <= 1 && to >= 0 && to <= 1) return Lies::On;
  return (from < 0 && to < 0) || (from > 1 && to > 1) ? Lies::Beside : Lies::Across;
}

// The net is upright at rest, so a crossing's column alone gives its u and its row alone its v. A cell lies
// on the picture where its column and its row do, and beside it where either does; only the rest are cut.
void AddLayer(DrawList& list, Rect net_area, std::span<const Vec3> bent, const Sprite& sprite, Color color) {
  const Rect area = sprite.Bounds();
  const auto uv = [&](int x, int y) { return (CrossingAt(net_area, x, y) - area.Min()) / area.Size(); };
  std::array<float, kColumns + 1> u;
  std::array<float, kRows + 1> v;
  for (int x = 0; x <= kColumns; ++x) u[x] = uv(x, 0).x;
  for (int y = 0; y <= kRows; ++y) v[y] = uv(0, y).y;
  const auto corner = [&](int x, int y) { return Corner{bent[y * (kColumns + 1) + x], {u[x], v[y]}, color}; };
  for (int y = 0; y < kRows; ++y) {
    const Lies row = LiesOn(v[y], v[y + 1]);
    if (row == Lies::Beside) continue;
    for (int x = 0; x < kColumns; ++x) {
      const Lies column = LiesOn(u[x], u[x + 1]);
      if (column == Lies::Beside) continue;
      const Corner cell[] = {corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)};
      if (row == Lies::On && column == Lies::On) {
        list.AddPolygon(&sprite, cell);
      } else {
        list.AddCropped(&sprite, cell);
      }
    }
  }
}

}  // namespace

template <>
struct Codec<SkinnedSpriteRenderer::Binding> {
  static void Read(SkinnedSpriteRenderer::Binding&, const Node& node, const ReadContext&) {
    node.Fail("the rest pose is taken from the bones");
  }
};

DEFINE_TYPE(SkinnedSpriteRenderer) {
  FIELD(sprite);
  FIELD(color);
  FIELD(bones);
  FIELD(rest_pose_);
}

void SkinnedSpriteRenderer::OnLoaded() {
  if (bones.empty()) bones.push_back(Owner());
  if (rest_pose_.size() == bones.size()) return;
  rest_pose_.clear();
  holds_.clear();
  for (const Handle<SceneObject>& bone : bones) {
    rest_pose_.push_back({glm::inverse(bone->LocalToWorld()) * Owner().LocalToWorld(),
                          Owner().InverseTransformPoint(bone->Position())});
  }
}

std::array<const Sprite*, 3> SkinnedSpriteRenderer::Layers() const {
  if (!material) return {sprite.get()};
  std::array layers{sprite.get(), material->lower_texture.get(), material->texture.get()};
  if (material->lower_in_front > 0.5f) std::swap(layers[1], layers[2]);
  return layers;
}

void SkinnedSpriteRenderer::AppendSprites(std::vector<const Sprite*>& sprites) const {
  for (const Sprite* layer : Layers()) {
    if (layer) sprites.push_back(layer);
  }
}

Mat4 SkinnedSpriteRenderer::PictureToWorld(size_t bone) const {
  return bones[bone] ? bones[bone]->LocalToWorld() * rest_pose_[bone].picture_to_bone
                     : Owner().LocalToWorld();
}

std::optional<Rect> SkinnedSpriteRenderer::LocalBounds() const {
  std::optional<Rect> bounds;
  for (const Sprite* layer : Layers()) {
    if (layer) Enclose(bounds, layer->Bounds());
  }
  return bounds.value_or(Rect());
}

// A bent point is a mean of where the bones would each put it, so it stays within all of those.
std::optional<Rect> SkinnedSpriteRenderer::WorldBounds() const {
  const Rect local = *LocalBounds();
  std::optional<Rect> bounds;
  for (size_t i = 0; i < rest_pose_.size(); ++i) Enclose(bounds, BoundsUnder(PictureToWorld(i), local));
  return bounds;
}

/// The distance over which one bone's hold gives way to the next one's.
float SkinnedSpriteRenderer::Reach() const {
  float gaps = 0;
  for (const Binding& bone : rest_pose_) {
    float nearest = kInfinity;
    for (const Binding& other : rest_pose_) {
      if (&other != &bone) nearest = std::min(nearest, Distance2D(bone.origin, other.origin));
    }
    gaps += nearest;
  }
  return std::max(0.7f * gaps / static_cast<float>(rest_pose_.size()), 1e-3f);
}

void SkinnedSpriteRenderer::Hold(Rect area) {
  const size_t bone_count = rest_pose_.size();
  if (holds_.size() == kCrossings * bone_count && held_area_ == area) return;
  held_area_ = area;
  holds_.clear();
  pose_.clear();
  const float reach = Reach();
  for (int y = 0; y <= kRows; ++y) {
    for (int x = 0; x <= kColumns; ++x) {
      const Vec2 point = CrossingAt(area, x, y);
      const auto remoteness = [&](const Binding& bone) {
        const Vec2 away = (point - bone.origin) / reach;
        return glm::dot(away, away);
      };
      // Weights are taken against the nearest bone's, or far from all bones they would all be zero.
      const float least = remoteness(*std::ranges::min_element(rest_pose_, {}, remoteness));
      for (const Binding& bone : rest_pose_) holds_.push_back(std::exp(least - remoteness(bone)));
    }
  }
}

std::span<const Vec3> SkinnedSpriteRenderer::Bend(Rect area) {
  Hold(area);
  bool moved = pose_.size() != rest_pose_.size();
  pose_.resize(rest_pose_.size());
  for (size_t i = 0; i < rest_pose_.size(); ++i) {
    const Mat4 now = PictureToWorld(i);
    moved = moved || pose_[i] != now;
    pose_[i] = now;
  }
  if (!moved) return bent_;

  // A bent point is a mean of where the bones would each put it.
  std::array<Vec4, kCrossings> sums{};
  for (size_t bone = 0; bone < pose_.size(); ++bone) {
    const NetUnderBone net(pose_[bone], area);
    const float* hold = holds_.data() + bone;
    Vec4* sum = sums.data();
    for (int y = 0; y <= kRows; ++y) {
      for (int x = 0; x <= kColumns; ++x, hold += pose_.size()) *sum++ += net.At(x, y) * *hold;
    }
  }
  bent_.clear();
  for (const Vec4& sum : sums) bent_.push_back(sum / sum.w);
  return bent_;
}

void SkinnedSpriteRenderer::Draw(DrawList& list) {
  const Rect area = *LocalBounds();
  if (rest_pose_.empty() || area.width <= 0) return;
  const std::span<const Vec3> bent = Bend(area);
  list.SetTransform(Mat4(1));
  const Color tint = material ? material->Tint() : Color();
  const auto layers = Layers();
  for (size_t i = 0; i < layers.size(); ++i) {
    if (layers[i]) AddLayer(list, area, bent, *layers[i], i == 0 ? color * tint : tint);
  }
}

}  // namespace engine
