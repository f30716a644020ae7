/*
 * Ties clips to objects by path, mixes their samples and writes the result to the objects. `Bind`
 * gives each track a slot, shared by the tracks that drive the same thing, with its channel at the
 * same index. `Mix`, called for one layer after another, builds up the slots' values, and `Pass`
 * queues events. `Apply` writes the slots that are awake, sets them back to neutral for the next
 * frame and then sends the queued messages.
 */
#include "engine/animation/puppet.h"

namespace engine {
namespace {

// Searches breadth first, trying the whole path from each object, so that the match nearest to
// `root` wins. The queue is walked by index because it grows on the way.
SceneObject* NearestDescendant(SceneObject& root, std::string_view path) {
  std::vector<SceneObject*> queue{&root};
  for (size_t next = 0; next < queue.size(); ++next) {
    SceneObject& object = *queue[next];
    if (const auto found = object.Find(path)) return found.Get();
    for (int i = 0; i < object.ChildCount(); ++i) queue.push_back(&object.Child(i));
  }
  return nullptr;
}

bool Understands(const SceneObject& object, std::string_view operation) {
  return std::ranges::any_of(object.GetComponents<Component>(), [&](const auto& component) {
    return !!FindOperation(component->Reflect(), operation);
  });
}

// An empty mask lets everything move. With a mask, an object whose handle is null counts as masked
// out, and a null entry lets nothing through.
bool IsMaskedOut(const Handle<SceneObject>& object, std::span<const Handle<SceneObject>> mask) {
  return !mask.empty() &&
         std::ranges::none_of(mask, [&](const auto& top) { return object && top && object->IsWithin(*top); });
}

/// Whether the way from `from` towards `to` touches `moment`. An end of a clip that stops there counts too.
bool Passes(float moment, float from, float to, bool loop) {
  // Going backwards is the same way mirrored: 0.25 between 0.5 and 0 becomes 0.75 between 0.5 and
  // 1.
  if (from > to) return Passes(1 - moment, 1 - from, 1 - to, loop);
  // Finds the first repeat of the moment at or after `from`: for 0.25 on the way from 0.9 to 1.3
  // that is 1.25, which is passed.
  if (loop) return std::ceil(from - moment) + moment < to;
  // The test of `from` keeps an event at the end from being passed again while progress runs on
  // beyond it.
  return from < AnimationClip::kEnd && from <= moment && (moment < to || to >= AnimationClip::kEnd);
}

}  // namespace

SceneObject& Puppet::Locate(SceneObject& root, std::string_view path, const Node& place) {
  // Takes off one `../` at a time, so the rest of the path is looked up from the parent.
  if (path.starts_with("../")) return Locate(Locate(root, "..", place), path.substr(3), place);
  SceneObject* object = path == "."    ? &root
                        : path == ".." ? root.Parent().Get()
                                       : NearestDescendant(root, path);
  if (!object) place.Fail(fmt::format("there is no '{}' in '{}'", path, root.Name()));
  return *object;
}

void Puppet::Bind(SceneObject& root, const ClipPtr& clip) {
  if (Find(clip.get())) return;
  Binding binding{.clip = clip};
  binding.strands.reserve(clip->tracks.size());
  binding.receivers.reserve(clip->events.size());
  const Track* previous = nullptr;
  SceneObject* object = nullptr;
  for (const Track& track : clip->tracks) {
    // Neighbouring tracks with the same path share one search of the tree.
    if (!previous || previous->path != track.path) object = &Locate(root, track.path, track.source);
    previous = &track;
    const size_t slot = SlotFor(*object, track);
    const float shift = channels_[slot].SampleShift(track);
    const std::vector<Keyframe>& keys = track.curve.keys;
    // A single key of 5 with a shift of 2 is stored as 3, and `Sample` returns that without
    // evaluating the curve.
    const bool holds = keys.size() <= 1;
    binding.strands.push_back({.track = &track,
                               .slot = static_cast<uint32_t>(slot),
                               .holds = holds,
                               .shift = holds ? (keys.empty() ? 0 : keys.front().value) - shift : shift});
  }
  for (const ClipEvent& event : clip->events) {
    SceneObject& receiver = Locate(root, event.path, event.source);
    if (!Understands(receiver, event.operation)) {
      event.source.Fail(fmt::format("'{}' has no operation {}", receiver.Name(), event.operation));
    }
    binding.receivers.emplace_back(receiver);
  }
  // The clip is entered only once all its paths and operations have been found, so `Mix` and
  // `Pass` do not see one that threw on the way.
  binding_numbers_.Add(clip.get(), static_cast<uint32_t>(bindings_.size()));
  bindings_.push_back(std::move(binding));
}

void Puppet::Fit() {
  slots_.shrink_to_fit();
  channels_.shrink_to_fit();
  bindings_.shrink_to_fit();
  // Rest poses are taken by slot number, so they are kept until there are as many channels as
  // there were in the original.
  if (channels_.size() >= original_channels_.size()) original_channels_ = {};
}

const Puppet::Binding* Puppet::Find(const AnimationClip* clip) const {
  const uint32_t number = binding_numbers_.Find(clip);
  return number == ClipIndex::kNone ? nullptr : &bindings_[number];
}

size_t Puppet::SlotFor(SceneObject& object, const Track& track) {
  const std::tuple key(object.Id().serial, Channel::DrivenBy(track), track.axis);
  if (!slot_indices_.contains(key)) {
    Channel channel(object, track);
    // A clone's objects may have been copied in mid-pose, so the rest comes from the original's
    // channel of the same number. Being awake and marked as driven, the slot is put back to rest
    // by the next `Apply` if no clip drives it.
    const bool inherited = channels_.size() < original_channels_.size();
    if (inherited) {
      channel.TakeRestFrom(original_channels_[channels_.size()]);
      awake_.Insert(slots_.size());
    }
    slots_.push_back({.stepped = track.IsStepped(), .was_driven = inherited});
    slots_.back().neutral = slots_.back().value = channel.Neutral();
    channels_.push_back(channel);
    slot_indices_[key] = slots_.size() - 1;
  }
  const size_t index = slot_indices_[key];
  channels_[index].Check(track);
  return index;
}

void Puppet::Mix(std::span<const ClipSample> samples, const LayerBlend& layer) {
  mixing_.clear();
  for (const ClipSample& sample : samples) {
    // Written as a negation so that a weight that is not a number is dropped too.
    if (!(sample.weight * layer.weight > 0)) continue;
    if (const Binding* binding = Find(sample.clip)) mixing_.emplace_back(&sample, binding);
  }
  // Every sample pulls from the same pose below, so the changes are gathered first.
  for (const auto& [sample, binding] : mixing_) {
    const float time = sample->clip->TimeAt(sample->progress);
    for (const Strand& strand : binding->strands) MixStrand(strand, *sample, time, layer);
  }
  // Over a value of 10, samples of 20 and 40 at half weight each add 5 and 15, which makes 30.
  // Adding each at once would give 27.5 and depend on the order. Clearing `change` here lets a
  // slot that several strands share add its sum just once.
  for (const auto& [sample, binding] : mixing_) {
    for (const Strand& strand : binding->strands) {
      Slot& slot = slots_[strand.slot];
      slot.value += std::exchange(slot.change, 0);
      slot.step_weight = 0;
    }
  }
}

void Puppet::MixStrand(const Strand& strand, const ClipSample& sample, float time, const LayerBlend& layer) {
  if (IsMaskedOut(channels_[strand.slot].Target(), layer.mask)) return;
  Slot& slot = slots_[strand.slot];
  if (!slot.stepped) {
    // An additive sample counts by its distance from neutral: 5 over a neutral of 2 adds 3 to
    // whatever lies below.
    const float below = layer.additive ? slot.neutral : slot.value;
    slot.change += (strand.Sample(time) - below) * sample.weight * layer.weight;
  } else if (layer.weight >= 0.5f && sample.weight >= slot.step_weight) {
    // Steps cannot be blended, so the heaviest sample wins, the later one of equals, and a layer
    // below half weight leaves the step alone.
    slot.step = &strand.track->StepAt(time);
    slot.step_weight = sample.weight;
  } else {
    return;
  }
  if (!std::exchange(slot.driven, true)) awake_.Insert(strand.slot);
}

void Puppet::Pass(const AnimationClip& clip, float from, float to) {
  const Binding* binding = from == to ? nullptr : Find(&clip);
  if (!binding) return;
  for (size_t i = 0; i < clip.events.size(); ++i) {
    // Event times are in seconds and progress is in lengths: 1.5 s into a clip of 2 s is 0.75.
    const float moment = clip.length > 0 ? clip.events[i].time / clip.length : 0;
    if (Passes(moment, from, to, clip.loop)) calls_.push_back({binding->receivers[i], &clip.events[i]});
  }
}

void Puppet::Apply() {
  for (size_t i = awake_.Next(0); i != IndexSet::kNone; i = awake_.Next(i + 1)) {
    ApplySlot(slots_[i], channels_[i]);
    // A slot driven in this frame stays awake for one more, in which it returns to rest if nothing
    // drives it.
    if (!slots_[i].was_driven) awake_.Erase(i);
  }
  while (!calls_.empty()) {
    // Copied and taken off the queue before it is sent, since the receiver may come back to this
    // puppet and change `calls_`.
    const Call call = calls_.front();
    calls_.erase(calls_.begin());
    if (call.receiver) call.receiver->SendMessage(call.event->operation, call.event->argument);
  }
}

void Puppet::ApplySlot(Slot& slot, Channel& channel) {
  const bool driven = std::exchange(slot.driven, false);
  if (!std::exchange(slot.was_driven, driven) && !driven) return;
  // An undriven slot still holds its neutral value here, so this same write is its return to rest.
  if (!slot.stepped) return channel.Write(std::exchange(slot.value, slot.neutral));

  const Node* step = driven ? slot.step : nullptr;
  // A step already shown is not written again. Without a driver the write goes ahead even if no
  // step was shown, as in a clone that inherited a pose.
  if (std::exchange(slot.shown_step, step) == step && driven) return;
  channel.Write(step ? *step : channel.NeutralStep());
}

// If the original's last `Apply` drove nothing, its objects stand at rest and a clone can take the
// rest pose from its own.
void Codec<Puppet>::Copy(Puppet& to, const Puppet& from, const CloneMap&) {
  // A clone binds the same clips in the same order, so its slots will line up with these.
  if (std::ranges::none_of(from.slots_, &Puppet::Slot::was_driven)) return;
  to.original_channels_ = from.channels_;
}

}  // namespace engine
