/*
 * Each method hands this component and the visitor to the function of the same name in `Misc`, so
 * that a derived component can start a traversal from itself; that function decides which objects
 * are visited.
 */
#pragma once

#include "library/util/component_traversal.h"

namespace library {

/// A component with shortcuts to the traversals of `Misc`.
class AdvancedBehaviour : public Component {
 public:
  template <class T>
  void Run(const Misc::Visitor<T>& f) {
    Misc::Run<T>(this, f);
  }
  template <class T>
  void RunChilds(const Misc::Visitor<T>& f) {
    Misc::RunChilds<T>(this, f);
  }
  template <class T, class Scope>
  void RunChildsObjectScope(const Misc::Visitor<T>& f) {
    Misc::RunChildsObjectScope<T, Scope>(this, f);
  }
  template <class T>
  void RunParent(const Misc::Visitor<T>& f) {
    Misc::RunParent<T>(this, f);
  }
};

}  // namespace library
