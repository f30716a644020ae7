#pragma once

#include "engine/scene/component.h"
#include "library/functional/subject.h"
#include "library/util/validation.h"

namespace library {

/// A named rectangle of the world, centred on its object.
class Zone : public Component {
 public:
  DECLARE_TYPE(Zone, Component);

  Rect rect() const { return Rect::FromCenter(Position(), _size); }
  const std::string& zoneName() const { return _zoneName; }

 private:
  Vec2 _size;
  std::string _zoneName;
};

/// Looks once a second at which zones its target is in.
class ZoneManager : public Component, public ICustomValidation {
 public:
  DECLARE_TYPE(ZoneManager, Component);

  /// A zone, and whether it was entered or left. Those that were left are told first.
  using Change = std::pair<Handle<Zone>, bool>;
  const Subject<Change> zoneActivationChanged;

  CustomErrors Validate() const override;
  void OnStart() override;
  void OnActivated() override;
  void OnDeactivated() override { watching_.Stop(); }

 private:
  Routine Watch();
  void Check();

  Handle<SceneObject> _target;
  std::vector<Handle<Zone>> _zones;
  std::vector<Handle<Zone>> activeZones;
  RoutineHandle watching_;
  bool has_started_ = false;
};

}  // namespace library
