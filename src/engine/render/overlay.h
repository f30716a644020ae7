#pragma once

#include <vector>

namespace engine {

class DrawList;

/// Something drawn over every camera's picture for as long as it exists, such as a screen-space GUI root.
/// What is to be sorted among a camera's sprites derives from `Renderer` instead.
class Overlay {
 public:
  Overlay();
  virtual ~Overlay();
  Overlay(const Overlay&) = delete;
  Overlay& operator=(const Overlay&) = delete;

  /// Higher orders are drawn later, and of equal ones the younger.
  virtual int OverlayOrder() const { return 0; }
  /// World space is the window's pixels, from its lower left corner.
  virtual void DrawOverlay(DrawList& list) = 0;

  /// Every overlay, oldest first.
  static const std::vector<Overlay*>& All();
};

}  // namespace engine
