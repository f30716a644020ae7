#pragma once

#include <fmt/format.h>

#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/world/app.h"
#include "game/world/camera/camera_controll.h"
#include "services/ads/ads_manager.h"
#include "services/ads/interstitial_ads_provider.h"
#include "tests/support/scene_test.h"

namespace tests {

/// A test in the real scene "Game", with bare floors and none of the app's frame. The camera shows floor 0
/// from x 19 to 37: the ground's top is at y -2.4, and the elevator's platform at y -1.8 from x 26.4 to 29.6.
/// Fingers take points of the world, and each gesture plays the frames that it needs.
class WorldTest : public SceneTest {
 protected:
  using Vec2 = engine::Vec2;
  using Thing = engine::Handle<engine::SceneObject>;
  static constexpr float kGround = -2.4f;

  void SetUp() override {
    for (int floor = 0; floor < 4; ++floor)
      AddTemplate(fmt::format("floors/floor{}", floor), "template: base/storey");
    AddTemplate("people/waiting", "{}");
    // Every ride asks for an ad. Without the frame's panel there never is one.
    services::AdsManager::Initialize(std::make_shared<services::InterstitialAdsProvider>(),
                                     std::make_shared<services::AttributionReporterNoOp>());
    engine::Scenes::LoadNow("Game", engine::LoadMode::InPlace);
    CameraControl().m_Camera->SetPosition(engine::WithX(CameraControl().GetCameraPosition(), 28));
    Step();
  }

  static game::CameraControll& CameraControl() { return *game::App::Instance()->m_Camera; }

  /// Builds an object on the current floor and lets it start.
  static Thing Put(std::string_view yaml) {
    const Thing thing = Make(yaml, CameraControl().GetCurrentFloorObject());
    Step();
    return thing;
  }
  /// The same for a template, with its position in the floor's coordinates and any further keys.
  static Thing Put(std::string_view name, Vec2 at, std::string_view keys = "") {
    return Put(fmt::format("{{template: {}, position: [{}, {}], {}}}", name, at.x, at.y, keys));
  }

  static void Press(Vec2 point, int finger = 0) {
    engine::InputFeed::Press(finger, PixelAt(point));
    Step();
  }
  static void MoveTo(Vec2 point, int finger = 0) {
    engine::InputFeed::Move(finger, PixelAt(point));
    Step();
  }
  static void Release(int finger = 0) {
    engine::InputFeed::Release(finger);
    Step();
  }
  static void Tap(Vec2 point, int finger = 0) {
    Press(point, finger);
    Release(finger);
  }

  /// Presses a thing just above its position and brings that position to `to`. The finger stays down.
  static void Carry(Thing thing, Vec2 to, int finger = 0) {
    const Vec2 grip(0, 0.1f);
    Press(Vec2(thing->Position()) + grip, finger);
    MoveTo(to + grip, finger);
    Advance(0.3f);
    MoveTo(to + grip + (to - Vec2(thing->Position())), finger);
    Advance(0.1f);
  }
  static void Drag(Thing thing, Vec2 to, int finger = 0) {
    Carry(thing, to, finger);
    Release(finger);
  }

  static Vec2 PixelAt(Vec2 point) { return engine::Camera::Main()->WorldToScreen(engine::WithZ(point, 0)); }
};

}  // namespace tests
