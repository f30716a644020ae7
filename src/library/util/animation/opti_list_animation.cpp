/*
 * Plays clips by name on one player, each fading in over what was shown before. `Play` looks the
 * clip up, adds it to the player under a fresh name and appends that name to `m_Clips`, so the
 * last entry is the newest. A routine then drops older clips once their fade is over, and ends
 * when one is left. A name and its clip must be added and removed together, or `Find` would miss.
 */
#include "library/util/animation/opti_list_animation.h"

#include "engine/scene/templates.h"

namespace library {
namespace {

constexpr float kFadeSeconds = 0.4f;
/// A shorter clip is a single pose.
constexpr float kLeastMovingLength = 0.0001f;

}  // namespace

DEFINE_TYPE(OptiListAnimationBrefab) {
  FIELD(Clip);
}

DEFINE_TYPE(OptiListAnimationClip) {
  FIELD(ClipName);
  FIELD(ClipGUID);
  FIELD(Clip);
}

DEFINE_TYPE(OptiListAnimation) {
  FIELD(m_InitialAnimation);
  FIELD(m_FolderName);
  FIELD(m_Animations);
  OPERATION(Play);
}

ClipPtr OptiListAnimation::GetClip(const std::string& clip_name) {
  if (const auto known = m_Cache.find(clip_name); known != m_Cache.end()) return known->second;
  const Handle<SceneObject> resource = Templates::Find("Animations/" + m_FolderName + "/" + clip_name);
  const auto carrier = resource ? resource->GetComponent<OptiListAnimationBrefab>() : nullptr;
  // A template that was not found is not cached, so its name is looked up again at the next call.
  return carrier ? m_Cache[clip_name] = carrier->Clip : nullptr;
}

void OptiListAnimation::Play(const std::string& clip_name) {
  const ClipPtr clip = GetClip(clip_name);
  if (!clip) return;
  // The fade must start from the pose that was last shown.
  if (!m_Animation->IsEnabled() && !m_Clips.empty()) RestartNewest();
  m_Animation->SetEnabled(true);
  // Tidying is not started on an inactive object, so the older clips go at once; `OnActivated`
  // restarts the newest.
  if (!Owner().IsActiveInHierarchy()) DropAllButNewest(0);

  // The counter lets a clip fade into itself: playing "idle" twice on a new component gives
  // "idle#1" and "idle#2".
  m_Clips.push_back(fmt::format("{}#{}", clip_name, ++plays_));
  m_Animation->AddClip(clip, m_Clips.back());
  m_Animation->CrossFade(m_Clips.back(), kFadeSeconds);
  if (Owner().IsActiveInHierarchy()) StartTidying();
}

void OptiListAnimation::OnCreate() {
  if (!m_InitialAnimation.empty()) Play(m_InitialAnimation);
}

void OptiListAnimation::OnActivated() {
  if (m_Clips.empty()) return;
  DropAllButNewest(1);
  RestartNewest();
  StartTidying();
}

void OptiListAnimation::OnDeactivated() {
  if (m_Animation) m_Animation->SetEnabled(false);
}

void OptiListAnimation::RestartNewest() {
  m_Animation->SetEnabled(true);
  m_Animation->Stop();
  m_Animation->Play(m_Clips.back());
}

void OptiListAnimation::DropAllButNewest(size_t kept) {
  for (; m_Clips.size() > kept; m_Clips.erase(m_Clips.begin())) m_Animation->RemoveClip(m_Clips.front());
}

void OptiListAnimation::StartTidying() {
  tidying_.Stop();
  tidying_ = StartRoutine(UpdateMethod());
}

Routine OptiListAnimation::UpdateMethod() {
  while (true) {
    // Runs backwards, so that erasing an entry does not shift those still to be visited. Starting
    // at size - 2 spares the newest; with one clip or none the loop is skipped.
    for (int i = static_cast<int>(m_Clips.size()) - 2; i >= 0; --i) {
      if (m_Animation->Find(m_Clips[i])->enabled) continue;
      m_Animation->RemoveClip(m_Clips[i]);
      m_Clips.erase(m_Clips.begin() + i);
    }
    if (m_Clips.size() <= 1) break;
    co_await NextFrame();
  }
  // A clip that moves needs the player enabled. A single pose is sampled once, and then the player
  // can rest.
  if (m_Clips.empty() || m_Animation->Find(m_Clips[0])->clip->length >= kLeastMovingLength) co_return;
  m_Animation->Sample();
  m_Animation->SetEnabled(false);
}

}  // namespace library
