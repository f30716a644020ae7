#pragma once

#include <map>
#include <tuple>

#include "engine/animation/channel.h"
#include "engine/animation/clip_index.h"
#include "engine/animation/index_set.h"

namespace engine {

/// One clip's part in a pose.
struct ClipSample {
  const AnimationClip* clip;
  float progress;  ///< In clip lengths.
  float weight;
};

/// How a layer of samples lies over the layers below it.
struct LayerBlend {
  float weight = 1;
  bool additive = false;
  std::span<const Handle<SceneObject>> mask;  ///< If there are any, only these and their descendants move.
};

/// The strings between clips and one tree of objects: mixes clips into a pose and puts it on. What no clip
/// drives is left alone, after one return to rest.
class Puppet {
 public:
  /// Ties a clip to the tree under `root`, as it now stands at rest. Throws a `ContentError` for what is not
  /// there.
  void Bind(SceneObject& root, const ClipPtr& clip);
  /// Gives back the room that binding left spare, and an original's rest pose once all of it is taken: for
  /// when the clips that a load binds are bound, since a puppet seldom binds more.
  void Fit();

  /// Lays bound clips, whose weights add up to at most 1, over what has been mixed since the last `Apply`.
  void Mix(std::span<const ClipSample> samples, const LayerBlend& layer = {});
  /// Notes the events that a bound clip passes in going from one progress up to, but not including, another.
  void Pass(const AnimationClip& clip, float from, float to);
  /// Poses the objects and then makes the noted calls.
  void Apply();

  /// The object at a path whose first name is the nearest descendant so called. Errors point at `place`.
  static SceneObject& Locate(SceneObject& root, std::string_view path, const Node& place);

 private:
  friend struct Codec<Puppet>;

  /// Where one driven thing stands in the mixing of a frame. These lie apart from their channels, so that
  /// mixing and posing read a dense row.
  struct Slot {
    float value = 0, change = 0;
    float neutral = 0;  ///< The channel's, which stays as it was bound.
    float step_weight = 0;
    const Node* step = nullptr;
    const Node* shown_step = nullptr;
    bool stepped = false, driven = false, was_driven = false;
  };

  /// What mixing needs of one track besides its curve, and the sample of a curve that holds.
  struct Strand {
    const Track* track;
    uint32_t slot;
    bool holds;   ///< The curve has at most one key, and so gives one sample at any time.
    float shift;  ///< Taken from the curve's value to make a sample; for a held curve, the sample itself.

    float Sample(float time) const { return holds ? shift : track->curve.Evaluate(time) - shift; }
  };

  struct Binding {
    ClipPtr clip;
    std::vector<Strand> strands;                 ///< By track.
    std::vector<Handle<SceneObject>> receivers;  ///< By event.
  };

  struct Call {
    Handle<SceneObject> receiver;
    const ClipEvent* event;
  };

  const Binding* Find(const AnimationClip* clip) const;
  size_t SlotFor(SceneObject& object, const Track& track);
  void MixStrand(const Strand& strand, const ClipSample& sample, float time, const LayerBlend& layer);
  static void ApplySlot(Slot& slot, Channel& channel);

  std::vector<Slot> slots_;
  std::vector<Channel> channels_;  ///< By slot.
  IndexSet awake_;  ///< The slots driven in the last frame or in this one, which are all that `Apply` visits.
  std::map<std::tuple<uint32_t, std::string, int>, size_t> slot_indices_;  ///< By object, property and axis.
  std::vector<Binding> bindings_;
  ClipIndex binding_numbers_;                                         ///< Of bound clips, into `bindings_`.
  std::vector<std::pair<const ClipSample*, const Binding*>> mixing_;  ///< Kept for its memory only.
  std::vector<Call> calls_;
  std::vector<Channel> original_channels_;
};

/// A puppet is not authored, but a clone must know its original's rest pose.
template <>
struct Codec<Puppet> {
  static void Read(Puppet&, const Node& node, const ReadContext&) { node.Fail("this field cannot be set"); }
  static void Copy(Puppet& to, const Puppet& from, const CloneMap&);
};

}  // namespace engine
