/*
 * Works a parked van's tailgate and sends background cars across the street one at a time. The
 * van's own click and a press on its tailgate both lead to OpenOrShut, which keeps doors, load bay
 * and sound in step. The cars run in a loop: a pause, a drive by a random car, and on arrival both
 * the next pause and the delayed hiding of that car.
 */
#include "game/props/everyday/street/traffic.h"

#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "game/world/tweens/pose_tweens.h"

namespace game {
namespace {

constexpr Vec3 kShutTailgate{-179, 0, 0};
constexpr int kShortestPause = 2, kLongestPause = 6;
constexpr float kLingerTime = 2;

}  // namespace

DEFINE_TYPE(CarBackdoors) {
  FIELD(m_OpenSound);
  FIELD(m_CloseSound);
  FIELD(m_IsOpened);
}

void CarBackdoors::OnStart() {
  Base::OnStart();
  m_Source = GetComponent<AudioSource>();
  m_OpenTween = Owner().Find("BackDoors")->GetComponent<TweenRotation>();
  m_Collider = Owner().Find("Collider")->GetComponent<Collider>();
  m_OpenTween->GetComponent<InteractableObject>()->AddEvent(ActionType::Down, Owner(),
                                                            {this, &CarBackdoors::OpenOrShut}, 1);
}

void CarBackdoors::ActionClick(Vec3 pointer) {
  OpenOrShut();
  Base::ActionClick(pointer);
}

void CarBackdoors::OpenOrShut() {
  m_IsOpened = !m_IsOpened;
  ToggleDoors(m_IsOpened);
  // The load bay's collider works only while the tailgate is open.
  m_Collider->SetEnabled(m_IsOpened);
  m_Source->SetClip(m_IsOpened ? m_OpenSound : m_CloseSound);
  m_Source->Play();
}

void CarBackdoors::ToggleDoors(bool open) {
  m_OpenTween->SetValue(open ? kShutTailgate : Vec3());
  m_OpenTween->RestartTo(open ? Vec3() : kShutTailgate);
}

DEFINE_TYPE(BackgroundCars) {
  OPERATION(RandomCarDrive);
}

void BackgroundCars::OnStart() {
  m_Destination = Owner().Find("Destination");
  for (size_t number = 1; number <= deactivations_.size(); ++number) {
    SceneObject& car = *Owner().Find("BGCar" + std::to_string(number));
    m_Cars.push_back(car.GetComponent<TweenPosition>());
    m_StartPositions.push_back(car.Position());
    car.SetActive(false);
  }
  ScheduleDrive();
}

void BackgroundCars::ScheduleDrive() {
  // The upper bound is exclusive, hence the added 1: the pause is a whole number of seconds from 2
  // to 6.
  Invoke("RandomCarDrive", static_cast<float>(Random::Range(kShortestPause, kLongestPause + 1)));
}

void BackgroundCars::RandomCarDrive() {
  const int index = Random::Range(0, static_cast<int>(m_Cars.size()));
  const auto arrive = [this, index] {
    deactivations_[index] = StartRoutine(DelayedDeactivation(m_Cars[index]->Owner(), kLingerTime));
    ScheduleDrive();
  };
  // The same car may be picked again as its hiding falls due: arriving at second 10, it is to
  // vanish at 12, and a pause of 2 ends then too. Without this stop it could vanish at the start
  // of its new drive.
  deactivations_[index].Stop();
  TweenPosition& drive = *m_Cars[index];
  drive.onFinished = {this, arrive};
  drive.SetValue(m_StartPositions[index]);
  drive.RestartTo(m_Destination->Position());
  // Shown only now that it is back at its start, so that it is not seen at the destination first.
  drive.Owner().SetActive(true);
}

Routine BackgroundCars::DelayedDeactivation(Handle<SceneObject> g, float time) {
  co_await Seconds(time);
  g->SetActive(false);
}

}  // namespace game
