/*
 * Turns an animation document into a graph whose rules refer to states and parameters by index,
 * and answers the questions asked of that graph in play. Parameters are read first, because
 * speeds, blends and conditions look them up; a layer's states come next, and transitions last,
 * because they name states. A name that cannot be resolved fails at its node in the document.
 */
#include "engine/animation/animator_graph.h"

#include "engine/data/asset_cache.h"

namespace engine {
namespace {

using Graph = AnimatorGraph;
using Relation = Graph::Test::Relation;

// Seconds, for a layer that gives no `fade`. A state without one takes its layer's, and a
// transition without one takes that of the state it leads to.
constexpr float kDefaultFade = 0.15f;

// The first match wins, so a parameter declared in several documents resolves to its first
// declaration.
template <class Named>
std::optional<size_t> IndexOf(const std::vector<Named>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &Named::name);
  return found == items.end() ? std::nullopt : std::optional<size_t>(found - items.begin());
}

/// Turns a document into a graph, with names resolved to indices.
class GraphReader {
 public:
  // Good for one call per reader, since the graph is moved out at the end. A document without
  // `layers` is itself read as the one layer.
  Graph Read(const Node& document) {
    AddParameters(document);
    if (const Node* layers = document.Find("layers")) {
      document.AllowKeys({"parameters", "layers"});
      for (const Node& layer : layers->Items()) ReadLayer(layer);
    } else {
      Node only_layer = document;
      // ReadLayer does not allow this key, and AddParameters has already read it.
      only_layer.Erase("parameters");
      ReadLayer(only_layer);
    }
    return std::move(graph_);
  }

 private:
  void AddParameters(const Node& document) {
    const Node parameters = document.Get("parameters", Node());
    for (const Node& entry : parameters.Entries()) {
      // The three words are not numbers, so they are told apart first: `true` starts at 1, `false`
      // and `trigger` at 0, and anything else must read as a float.
      const bool is_flag = entry.Is("trigger") || entry.Is("true") || entry.Is("false");
      graph_.parameters.push_back(
          {entry.Key(), is_flag ? entry.Is("true") : entry.As<float>(), entry.Is("trigger")});
    }
  }

  /// A map of states: a layer's own, then those of each document in its `states_from` folder.
  Node GatherStates(const Node& layer) {
    Node states = layer.Get("states", Node::Map());
    if (const Node* folder = layer.Find("states_from")) {
      const std::string path = "animation/" + folder->Scalar();
      for (const std::string& name : Resources::ListDocuments(path)) {
        AddStates(states, Resources::Document(path + "/" + name));
        Resources::Forget(path + "/" + name);
      }
    }
    if (states.Entries().empty()) layer.Fail("a layer needs a state");
    return states;
  }

  // The document's own parameters are added before ReadState sees its states, so those states can
  // use them. The key `parameters` therefore cannot name a state here.
  void AddStates(Node& states, const Node& document) {
    AddParameters(document);
    for (const Node& state : document.Entries()) {
      if (state.Key() == "parameters") continue;
      if (states.Find(state.Key())) state.Fail(fmt::format("the state '{}' stands twice", state.Key()));
      states.Set(state.Key(), state);
    }
  }

  size_t ParameterCalled(std::string_view name, const Node& place) const {
    const auto index = graph_.FindParameter(name);
    if (!index) place.Fail(fmt::format("unknown parameter '{}'", name));
    return *index;
  }

  void ReadLayer(const Node& node) {
    node.AllowKeys({"states", "states_from", "transitions", "weight", "additive", "mask", "fade"});
    // Added before it is filled, because ReadTransitions finds the current layer as the last one
    // in the graph.
    Graph::Layer& layer = graph_.layers.emplace_back();
    layer.weight = node.Get("weight", 1.f);
    layer.additive = node.Get("additive", false);
    layer.mask = node.Get("mask", layer.mask);
    layer_fade_ = node.Get("fade", kDefaultFade);

    const Node states = GatherStates(node);
    for (const Node& state : states.Entries()) layer.states.push_back(ReadState(state));
    // A second pass, so that a transition can lead to a state further down. Entry `i` of the node
    // and state `i` of the layer are the same state.
    for (size_t i = 0; i < layer.states.size(); ++i)
      layer.states[i].transitions = ReadTransitions(states.Entries()[i]);
    layer.transitions = ReadTransitions(node);
    for (size_t i = 0; i < layer.states.size(); ++i) {
      const Graph::Condition& when = layer.states[i].when;
      if (when.empty()) continue;
      // If state 1 has two tests and state 3 has one, `claims` becomes {1, 2}, {3, 3} and
      // `claim_tests` holds three tests.
      layer.claim_tests.insert(layer.claim_tests.end(), when.begin(), when.end());
      layer.claims.emplace_back(i, layer.claim_tests.size());
    }
  }

  Graph::State ReadState(const Node& node) const {
    node.AllowKeys({"clip", "length", "loop", "tracks", "events", "blend", "clips", "speed", "when", "fade",
                    "transitions"});
    Graph::State state{
        .name = node.Key(), .when = ReadCondition(node), .fade = node.Get("fade", layer_fade_)};
    // A `speed` that does not parse as a number must be the name of a parameter; `state.speed`
    // then keeps its 1.
    if (const Node* speed = node.Find("speed"); speed && !ParseNumber<float>(speed->Scalar())) {
      state.speed_parameter = ParameterCalled(speed->Scalar(), *speed);
    } else {
      state.speed = node.Get("speed", 1.f);
    }
    if (const Node* blend = node.Find("blend")) {
      ReadBlend(state, *blend, node.At("clips"));
    } else {
      state.motions.push_back({AnimationClip::Read(node, state.name)});
    }
    return state;
  }

  void ReadBlend(Graph::State& state, const Node& blend, const Node& clips) const {
    for (const Node& name : blend.IsList() ? blend.Items() : std::span(&blend, 1)) {
      state.blend.push_back(ParameterCalled(name.Scalar(), name));
    }
    if (state.blend.size() > 2 || clips.Items().empty())
      blend.Fail("a blend needs one or two parameters, and clips");
    for (const Node& clip : clips.Items()) {
      clip.AllowKeys({"at", "clip", "length", "loop", "tracks", "events"});
      // With one parameter the clips lie along the first axis: `at: 2` becomes (2, 0).
      const Vec2 at = state.blend.size() == 2 ? clip.At("at").As<Vec2>() : Vec2(clip.At("at").As<float>(), 0);
      state.motions.push_back({AnimationClip::Read(clip, state.name), at});
    }
  }

  std::vector<Graph::Transition> ReadTransitions(const Node& owner) const {
    const Graph::Layer& layer = graph_.layers.back();
    std::vector<Graph::Transition> transitions;
    for (const Node& node : owner.Get("transitions", std::vector<Node>())) {
      node.AllowKeys({"to", "when", "after", "fade"});
      const auto to = layer.FindState(node.At("to").Scalar());
      if (!to) node.Fail(fmt::format("unknown state '{}'", node.At("to").Scalar()));
      // With neither `when` nor `after`, the transition waits for one full length of the state.
      // With `when` alone it has no such wait.
      const auto after = node.Get("after", node.Find("when") ? std::nullopt : std::optional(1.f));
      transitions.push_back({*to, ReadCondition(node), after, node.Get("fade", layer.states[*to].fade)});
    }
    return transitions;
  }

  // Cuts the text at each "and": "Open and Index == 2" gives the tests "Open" and "Index == 2".
  // Without a `when` the condition is empty, which holds at once for a transition but makes no
  // claim for a state.
  Graph::Condition ReadCondition(const Node& owner) const {
    const Node* when = owner.Find("when");
    if (!when) return {};
    Graph::Condition condition;
    const auto words = Split(when->Scalar(), ' ');
    for (auto first = words.begin(); first != words.end();) {
      const auto last = std::find(first, words.end(), "and");
      condition.push_back(ReadTest({first, last}, *when));
      first = last == words.end() ? last : last + 1;
    }
    return condition;
  }

  // "Open" becomes Open != 0 and "not Open" becomes Open == 0. The three-word form needs a known
  // sign and a number on the right, or it falls through to the failure below.
  Graph::Test ReadTest(std::span<const std::string_view> words, const Node& place) const {
    if (words.size() == 1) return {ParameterCalled(words[0], place), Relation::Unequal, 0};
    if (words.size() == 2 && words[0] == "not") return {ParameterCalled(words[1], place), Relation::Equal, 0};
    constexpr std::pair<std::string_view, Relation> kSigns[] = {
        {"==", Relation::Equal}, {"!=", Relation::Unequal}, {"<", Relation::Below}, {">", Relation::Above}};
    for (const auto& [sign, relation] : kSigns) {
      const auto operand =
          words.size() == 3 && words[1] == sign ? ParseNumber<float>(words[2]) : std::nullopt;
      if (operand) return {ParameterCalled(words[0], place), relation, *operand};
    }
    place.Fail("expected tests such as 'Open', 'not Open' or 'Index == 2', joined by 'and'");
  }

  Graph graph_;
  float layer_fade_ = kDefaultFade;
};

}  // namespace

Vec2 AnimatorGraph::State::BlendPoint(std::span<const float> values) const {
  Vec2 point;
  // ReadBlend refuses more than two parameters, which keeps `axis` inside the vector.
  for (size_t axis = 0; axis < blend.size(); ++axis) point[static_cast<int>(axis)] = values[blend[axis]];
  return point;
}

// A motion's influence falls off linearly towards each of the others; along one axis that is plain
// interpolation.
float AnimatorGraph::State::Influence(const Motion& motion, Vec2 point) const {
  // With motions at 0, 1 and 3 and the point at 0.25, the first gets min(0.75, 0.92) = 0.75 and
  // the second 0.25. The third comes to -0.375 against the second and is raised to 0 at the end.
  float influence = 1;
  for (const Motion& other : motions) {
    const Vec2 way = other.at - motion.at;
    // Passes over the motion itself and any other at the same place, where the division would be 0
    // by 0.
    if (way != Vec2())
      influence = std::min(influence, 1 - glm::dot(point - motion.at, way) / glm::dot(way, way));
  }
  return std::max(influence, 0.f);
}

std::optional<size_t> AnimatorGraph::Layer::FindState(std::string_view name) const {
  return IndexOf(states, name);
}

// An entry's tests start where the previous entry's ended: the claims {1, 2}, {3, 3} give tests 0
// and 1 to state 1 and test 2 to state 3. Earlier states take precedence.
const AnimatorGraph::State* AnimatorGraph::Layer::Claimant(std::span<const float> values) const {
  size_t first = 0;
  for (const auto& [state, end] : claims) {
    if (Holds(std::span(claim_tests).subspan(first, end - first), values)) return &states[state];
    first = end;
  }
  return nullptr;
}

std::optional<size_t> AnimatorGraph::FindParameter(std::string_view name) const {
  return IndexOf(parameters, name);
}

std::shared_ptr<const AnimatorGraph> AnimatorGraph::Load(std::string_view name) {
  return LoadDocumentAsset<const Graph>(fmt::format("animation/{}", name), [](const Node& document) {
    return std::make_shared<const Graph>(GraphReader().Read(document));
  });
}

}  // namespace engine
