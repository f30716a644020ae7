#pragma once

#include <optional>

#include "engine/animation/animation_clip.h"

namespace engine {

/// The states that an animator can be in and the rules for moving between them. docs/animation.md gives the
/// format.
struct AnimatorGraph {
  /// Bools, whole numbers and triggers are all kept as floats.
  struct Parameter {
    std::string name;
    float initial = 0;
    bool is_trigger = false;
  };

  struct Test {
    enum class Relation { Equal, Unequal, Below, Above };

    size_t parameter;
    Relation relation;
    float operand;

    bool Holds(std::span<const float> values) const {
      const float value = values[parameter];
      if (relation == Relation::Below) return value < operand;
      if (relation == Relation::Above) return value > operand;
      return (value == operand) == (relation == Relation::Equal);
    }
  };

  /// All of its tests must hold.
  using Condition = std::vector<Test>;
  static bool Holds(std::span<const Test> condition, std::span<const float> values) {
    return std::ranges::all_of(condition, [values](const Test& test) { return test.Holds(values); });
  }

  struct Transition {
    size_t to;
    Condition when;
    std::optional<float> after;  ///< Not before this many lengths of the state have played.
    float fade;                  ///< Seconds.
  };

  /// A clip, and the parameter values at which a blend shows it alone.
  struct Motion {
    ClipPtr clip;
    Vec2 at;
  };

  struct State {
    // What a state that plays reads in every frame comes first.
    float speed = 1;
    std::optional<size_t> speed_parameter;
    std::vector<size_t> blend;  ///< The parameters that choose among the motions: none, one or two.
    std::string name;
    std::vector<Motion> motions;
    Condition when;  ///< If not empty, the layer is here for as long as this holds.
    float fade;
    std::vector<Transition> transitions;

    /// Where the blend parameters stand; the origin for a state without a blend.
    Vec2 BlendPoint(std::span<const float> values) const;
    /// The share of one motion at a blend point, before the shares are scaled to add up to 1.
    float Influence(const Motion& motion, Vec2 point) const;
  };

  struct Layer {
    std::vector<State> states;            ///< It starts in the first.
    std::vector<Transition> transitions;  ///< From any state.
    float weight = 1;
    bool additive = false;
    std::vector<Node> mask;
    /// Each state that has a `when`, in order, and the end of its tests in `claim_tests`, where they lie end
    /// to end for the search that runs every frame.
    std::vector<std::pair<size_t, size_t>> claims;
    std::vector<Test> claim_tests;

    std::optional<size_t> FindState(std::string_view name) const;
    /// The first state whose `when` holds, if any.
    const State* Claimant(std::span<const float> values) const;
  };

  std::vector<Parameter> parameters;
  std::vector<Layer> layers;

  /// From content/animation/<name>.
  static std::shared_ptr<const AnimatorGraph> Load(std::string_view name);

  std::optional<size_t> FindParameter(std::string_view name) const;
};

}  // namespace engine
