#pragma once

#include "game/world/holders/snapper_holder.h"

namespace engine {
class AudioSource;
}

namespace game {

class ClothesHolderLine;
class ClothesSnapper;

/// A hanger. On a rail, a finger on it or on its garment slides it along, and a pull away from the rail takes
/// the garment off.
class ClothesSnapperHolder : public SnapperHolder {
 public:
  DECLARE_TYPE(ClothesSnapperHolder, SnapperHolder);

  void OnStart() override;
  void ActionDown(Vec3 pointer) override;
  void ActionStay(Vec3 pointer) override;
  void ActionUp(Vec3 pointer) override;
  void GiveUp(Snapper& thing) override;

  /// Notes where on the hanger the finger is.
  void StartPosition(Vec3 pointer);
  /// Hangs a garment without the glide.
  void FastSnap(Snapper& thing) { Hang(thing, true); }

  Handle<ClothesHolderLine> m_Parent;  ///< Without a rail it is a plain holder.

 protected:
  void SnapDelegate(Snapper& thing, bool /*init*/) override { Hang(thing, false); }

 private:
  void Hang(Snapper& thing, bool fast);
  void PullOff(Vec3 pointer);

  Vec3 m_LastPosition;       ///< The finger's, on the screen.
  Vec3 m_DragStartPosition;  ///< From the hanger to the finger.
};

/// A straight rail on which hangers keep their order and push each other along. A place on it is a factor,
/// from 0 at its start to 1 at its end.
class ClothesHolderLine : public Component {
 public:
  DECLARE_TYPE(ClothesHolderLine, Component);

  void OnStart() override;

  Vec3 ClosestPoint(Vec3 point) const;
  /// Makes room on both sides of `m_CurrentlyDragging`.
  void CalcOtherClothes();

  void StartSound();
  void StopSound();
  /// Eases the sound of sliding towards the finger's speed, in pixels a frame.
  void SoundVolume(float delta_magnitude);

  static float GetPointFactor(Vec3 start, Vec3 end, Vec3 point);
  /// Moves the hanger of this index as near to `factor` as leaves room for the others.
  void SetPointFactor(Vec3 start, Vec3 end, SceneObject& hanger, float factor, int index) const;

  Handle<SceneObject> m_HolderStart, m_HolderEnd;
  std::vector<Handle<ClothesSnapperHolder>> m_Holders;  ///< From the end to the start; 20 at most.
  Handle<ClothesSnapperHolder> m_CurrentlyDragging;

 private:
  int Count() const { return static_cast<int>(m_Holders.size()); }
  float FactorOf(int index) const;
  void Place(int index, float factor);

  Handle<AudioSource> m_Audio;
};

}  // namespace game
