#pragma once

#include "tools/playtest/session.h"

namespace playtest {

/// Reads "3,-1.5".
Vec2 NextPoint(Words& words);

/// Where a script points: at an object, `Apple`; beside one, `Apple + 0,1`; at the middle of what it draws,
/// `middle of Apple`; into the world, `12,3`; or at the screen, `50%,20%`. A place by an object follows it.
class Place {
 public:
  static Place Read(const Session& session, Words& words);
  static Place InWorld(Vec2 point);
  static Place OnScreen(Vec2 fraction);

  /// The object, if the place is just its name.
  Handle<SceneObject> Object() const { return offset_ || middle_ ? nullptr : object_; }
  /// The object that the place is on or beside, if any.
  Handle<SceneObject> ByObject() const { return object_; }
  bool IsInWorld() const;

  Vec2 WorldPoint() const;
  /// Where it shows, which may be beyond the screen's edge.
  Vec2 Pixel() const;

 private:
  SceneObject& LivingObject() const;
  /// From the object's position.
  Vec2 Offset() const;

  enum class Kind { Object, World, Screen } kind_ = Kind::Object;
  Handle<SceneObject> object_;
  std::optional<Vec2> offset_;
  bool middle_ = false;
  Vec2 point_;
};

}  // namespace playtest
