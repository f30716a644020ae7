#pragma once

#include <unordered_map>

#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"
#include "tools/playtest/words.h"

namespace playtest {

/// Finds which object drew each triangle of the pictures that the painter composes: a renderer is drawn in
/// its object's space and a GUI element in its own, so the objects whose matrices the list entered name the
/// runs of triangles that follow. A passing matrix, such as a flipped sprite's or a particle's, keeps the
/// run's object. While it lives, every list tells it what it enters.
class Drawers final : public DrawList::Witness {
 public:
  /// A run of triangles, from `first_index` in the list's indices up to the next run's.
  struct Run {
    ObjectId drawer;  ///< None for what the painter draws itself, such as a camera's background.
    size_t first_index;
  };

  Drawers();
  ~Drawers() override;
  Drawers(const Drawers&) = delete;
  Drawers& operator=(const Drawers&) = delete;

  /// The list cleared last: after a frame is shown, that is the screen's.
  const DrawList* List() const { return list_; }
  /// The runs of `List`, at least one. Valid until the next frame is composed.
  std::span<const Run> Runs();
  /// The path of an object that drew in the latest `Runs`.
  const std::string& PathOf(ObjectId drawer) const;

  void Cleared(const DrawList& list) override;
  void Entered(const DrawList& list, const Mat4* local_to_world) override;

 private:
  struct Entry {
    const Mat4* local_to_world;
    size_t first_index;
  };

  /// Finds the object whose own matrix each active object of the scenes keeps.
  void MapMatrices();

  const DrawList* list_ = nullptr;
  std::vector<Entry> entries_;
  std::unordered_map<const Mat4*, const SceneObject*> owners_;
  std::unordered_map<uint32_t, std::string> paths_;
  std::vector<Run> runs_;
};

}  // namespace playtest
