#pragma once

#include <span>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

namespace engine {

class Atlas;
struct Mesh;

/// A corner of a polygon before it is placed on the screen.
struct Corner {
  Vec3 position;
  Vec2 uv;  ///< (0, 0) is the sprite's lower left corner and (1, 1) its upper right.
  Color color;
};

/// Collects a picture, back to front, as batches of triangles. Shapes are given in a local space with y up.
/// A null sprite draws plain colour, from the white cell of a page of the atlas. Only a change of texture
/// starts a new batch, and the whole atlas is one texture. Whatever is added must live until the list has
/// been drawn.
class DrawList {
 public:
  struct Vertex {
    Vec2 position;  ///< In pixels from the lower left corner.
    Vec3 uv;        ///< z is the page.
    Pixel color;
  };
  struct Batch {
    const Texture* texture;
    size_t first_index;
  };
  /// Upright pixels that the shape whose triangles start at `first_index` paints wholly opaque, hiding what
  /// lies under them.
  struct Cover {
    Rect pixels;
    size_t first_index;
  };
  static constexpr Rect kWhole{0, 0, 1, 1};

  /// Told in which space each run of a list's triangles is drawn, so that a tool can tell which object drew
  /// them: the painter sets each renderer's transform from its object's own matrix, and each GUI element
  /// sets its object's.
  class Witness {
   public:
    virtual ~Witness() = default;
    /// The list holds nothing again.
    virtual void Cleared(const DrawList& list) = 0;
    /// The triangles added from now on are drawn in the space of the matrix at `local_to_world`, which may be
    /// an object's or a passing one; null after `SetView`.
    virtual void Entered(const DrawList& list, const Mat4* local_to_world) = 0;
  };
  /// Unset but by tools: a list checks it only as it is cleared or enters a space.
  static inline Witness* witness = nullptr;

  explicit DrawList(Atlas& atlas) : atlas_(atlas) {}

  /// Forgets every shape and keeps the memory.
  void Clear();
  /// Keeps no more memory than lists like this one need.
  void GiveBackSpareRoom();
  /// Sets how world space maps to pixels and which pixels may be touched; resets the transform and the clips.
  void SetView(const Mat4& world_to_pixels, Rect viewport);
  Rect Viewport() const { return clips_.front(); }

  /// Sets the local space of the shapes that follow.
  void SetTransform(const Mat4& local_to_world);
  /// How many pixels a local unit covers.
  float PixelsPerUnit() const;
  /// The upright rectangle of pixels around a local one.
  Rect ToPixels(Rect local) const;
  /// Whether any of a local rectangle lies within the clip.
  bool Shows(Rect local) const { return ToPixels(local).Overlaps(clips_.back()); }

  /// Until `PopClip`, nothing is drawn outside `ToPixels(local)`. Clips nest.
  void PushClip(Rect local) { PushPixelClip(ToPixels(local)); }
  void PushPixelClip(Rect inner);
  void PopClip();

  /// Stretches `part` of the sprite over `area`; of a whole sprite, only what lies within its outline and,
  /// drawn upright, outside its holes.
  void AddQuad(const Sprite* sprite, Rect area, Color color, Rect part = kWhole);
  /// A nine-slice. `scale` is the length of an art unit in local units: 1 in the GUI. Borders that do not fit
  /// shrink.
  void AddSliced(const Sprite* sprite, Rect area, Color color, float scale = 1);
  /// Like `AddSliced`, but what lies between the borders repeats, from the lower left, shifted by `offset`
  /// tiles.
  void AddTiled(const Sprite* sprite, Rect area, Color color, float scale = 1, Vec2 offset = {});
  /// Stretches the sprite over `area`, moved by `offset` whole sprites; what leaves on one side returns on
  /// the other.
  void AddScrolled(const Sprite* sprite, Rect area, Color color, Vec2 offset);
  /// A convex polygon of at most `kMaxCorners` corners.
  void AddPolygon(const Sprite* sprite, std::span<const Corner> corners);
  /// The part of a triangle or a quad whose texture coordinates lie within [0, 1].
  void AddCropped(const Sprite* sprite, std::span<const Corner> corners);
  /// The sprite repeats where the texture coordinates, moved by `offset`, leave [0, 1].
  void AddMesh(const Sprite* sprite, const Mesh& mesh, Color color, Vec2 offset = {});

  std::span<const Vertex> Vertices() const { return vertices_; }
  std::span<const uint32_t> Indices() const { return indices_; }
  std::span<const Batch> Batches() const { return batches_; }
  /// In the order drawn. Only whole sprites drawn upright and opaque are known to cover.
  std::span<const Cover> Covers() const { return covers_; }

  static constexpr size_t kMaxCorners = 8;

 private:
  /// Notes that the shape drawn next paints `local` in `color`, wholly opaque if the colour is.
  void NoteCover(Rect local, Color color);
  /// Stretches the part of the sprite within its outline over that part of `area`.
  void AddOutline(const Sprite& sprite, Rect area, Color color);
  /// The same, around the sprite's holes. Only for an upright transform.
  void AddAroundHoles(const Sprite& sprite, Rect area, Color color);
  /// Whether the local space maps to pixels without turning or shearing.
  bool IsUpright() const;
  void AddGrid(const Sprite* sprite, Rect area, Color color, float scale, const Vec2* tile_offset);
  void AddRepeating(const Sprite* sprite, std::span<Corner> corners);
  /// The same sums, in the same order, as the whole matrix would do, for the two rows that are kept.
  Vec2 ToPixel(Vec3 local) const {
    const Mat4& m = local_to_pixels_;
    return (Vec2(m[0]) * local.x + Vec2(m[1]) * local.y) + (Vec2(m[2]) * local.z + Vec2(m[3]));
  }
  /// Adds a polygon whose corners lie within the clip, at `pixels`.
  void Emit(const Sprite* sprite, std::span<const Corner> corners, const Vec2* pixels);

  /// The texture and the page of the sprite's pixels. Shapes of one sprite tend to come in a row, so the last
  /// answer is kept until the list is cleared.
  std::pair<const Texture*, int> Locate(const Sprite& sprite);
  /// Where plain colour is drawn from: a white cell of the texture of the sprite located last, where that
  /// holds the atlas's pages, so that the colour joins its batch.
  std::pair<const Texture*, int> LocateWhite();

  Atlas& atlas_;
  const Sprite* located_ = nullptr;
  std::pair<const Texture*, int> location_{};
  Mat4 world_to_pixels_, local_to_pixels_;
  std::vector<Rect> clips_{Rect()};
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Batch> batches_;
  std::vector<Cover> covers_;
};

}  // namespace engine
