/*
 * Turns an authored node into an AnimationClip, whose tracks each drive one number along a curve
 * or hold values in steps. Load fetches a named document and passes it to Read, which splits
 * properties into tracks by axis, gathers the events, settles the length and finishes the curves
 * last, since a loop's closing key lies at that length.
 */
#include "engine/animation/animation_clip.h"

#include "engine/data/asset_cache.h"

namespace engine {
namespace {

/// The numbers in a value, by axis; none for a value that is not numeric.
std::vector<float> NumbersIn(const Node& value) {
  if (value.IsList()) return value.As<std::vector<float>>();
  if (value.IsNull()) return {};
  if (const auto color = Color::Parse(value.Scalar())) return {color->r, color->g, color->b, color->a};
  // Only a plain scalar can be a number; other text gives none and so ends up in a stepped track.
  const auto number =
      value.GetKind() == Node::Kind::Plain ? ParseNumber<float>(value.Scalar()) : std::nullopt;
  return number ? std::vector{*number} : std::vector<float>();
}

/// Takes a closing ".x" or ".a" off `property` and gives its axis.
std::optional<int> TakeAxis(std::string& property) {
  // "move.y" becomes "move" with axis 1, and a closing ".a" gives axis 3. Without a known axis
  // letter the property stays as it was.
  if (property.size() < 3 || property[property.size() - 2] != '.') return std::nullopt;
  for (const std::string_view axes : {"xyz", "rgba"}) {
    if (const size_t axis = axes.find(property.back()); axis != std::string_view::npos) {
      property.resize(property.size() - 2);
      return static_cast<int>(axis);
    }
  }
  return std::nullopt;
}

/// A node that only tells where `node` was written, so that what is read from a document does not keep it.
Node PlaceOf(const Node& node) {
  return Node(Node::Kind::Null, {}, node.Place());
}

/// Adds a track for each axis that one authored property moves.
void ReadProperty(AnimationClip& clip, const std::string& path, const Node& node) {
  Track track{
      .path = path, .property = node.Key(), .linear = node.Get("linear", false), .source = PlaceOf(node)};
  const std::optional<int> named_axis = TakeAxis(track.property);
  const auto values = ReadTimedValues(node);
  // The first key decides for the whole property: no numbers means steps, otherwise every later
  // key must have as many.
  const size_t count = NumbersIn(values.front().second).size();
  if (count == 0) {
    track.steps = values;
    return clip.tracks.push_back(track);
  }

  // A lone number has meanings of its own: "turn" moves axis 2, and "scale" makes two tracks, for
  // axes 0 and 1. "scale.x" names its axis and so makes one.
  const bool bare_number = count == 1 && !named_axis;
  const int first_axis = bare_number && track.property == "turn" ? 2 : named_axis.value_or(0);
  const size_t axes = bare_number && track.property == "scale" ? 2 : count;
  for (size_t axis = 0; axis < axes; ++axis) {
    track.axis = first_axis + static_cast<int>(axis);
    // The same track is reused for each axis, so the keys of the last one must go.
    track.curve.keys.clear();
    for (const auto& [time, value] : values) {
      const std::vector<float> numbers = NumbersIn(value);
      if (numbers.size() != count)
        value.Fail(fmt::format("expected {} number(s), as in the first key", count));
      // The remainder lets both axes of a lone "scale" number read that one number.
      track.curve.keys.push_back({time, numbers[axis % count]});
    }
    clip.tracks.push_back(track);
  }
}

float LastMoment(const AnimationClip& clip) {
  float last = 0;
  for (const Track& track : clip.tracks) {
    // Takes the last key as the latest, so keys must be in order of time.
    last = std::max(last, track.IsStepped() ? track.steps.back().first : track.curve.keys.back().time);
  }
  for (const ClipEvent& event : clip.events) last = std::max(last, event.time);
  return last;
}

/// Leads a loop's curves back to their first value, and gives all curves their slopes.
void FinishCurves(AnimationClip& clip) {
  for (Track& track : clip.tracks) {
    auto& keys = track.curve.keys;
    // With length 2 and keys at 0 and 1.5, a loop gains a key at 2 with the first value. The
    // slopes come afterwards, so that they take it into account.
    if (clip.loop && keys.size() > 1 && keys.back().time < clip.length)
      keys.push_back({clip.length, keys.front().value});
    track.linear ? track.curve.Straighten() : track.curve.Smooth();
  }
}

ClipEvent ReadEvent(const Node& node) {
  node.AllowKeys({"at", "target", "call", "argument"});
  return {node.At("at").As<float>(), node.Get<std::string>("target", "."), node.At("call").Scalar(),
          node.Get("argument", Node()), PlaceOf(node)};
}

}  // namespace

const Node& Track::StepAt(float time) const {
  // Needs at least one step. The small tolerance lets a time that falls just short of a step still
  // reach it: 0.499995 shows the step at 0.5. A time before the first step shows the first.
  size_t index = 0;
  while (index + 1 < steps.size() && steps[index + 1].first <= time + 1e-5f) ++index;
  return steps[index].second;
}

ClipPtr AnimationClip::Load(std::string_view name) {
  return LoadDocumentAsset<const AnimationClip>(
      fmt::format("animation/{}", name), [name](const Node& document) {
        // Checked here and not in Read, which also takes maps with other keys.
        document.AllowKeys({"length", "loop", "tracks", "events"});
        return Read(document, std::string(name.substr(name.rfind('/') + 1)));
      });
}

ClipPtr AnimationClip::Read(const Node& node, std::string name) {
  // A shared clip is returned as it is, so the other keys and `name` have no effect.
  if (const Node* shared = node.Find("clip")) return shared->As<ClipPtr>();

  AnimationClip clip{.name = std::move(name), .loop = node.Get("loop", false)};
  const Node tracks = node.Get("tracks", Node()), events = node.Get("events", Node());
  for (const Node& object : tracks.Entries()) {
    for (const Node& property : object.Entries()) ReadProperty(clip, object.Key(), property);
  }
  for (const Node& event : events.Items()) clip.events.push_back(ReadEvent(event));
  clip.length = node.Get("length", LastMoment(clip));
  // Without a written length the two are equal, so `length` is there to point at whenever this
  // fails.
  if (clip.length < LastMoment(clip)) node.At("length").Fail("a key lies beyond this length");
  FinishCurves(clip);
  return std::make_shared<const AnimationClip>(std::move(clip));
}

}  // namespace engine
