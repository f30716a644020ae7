/*
 * Plays the part of an ad network with pictures from a folder. A load picks the next file and
 * decodes it into a sprite; a showing takes that sprite away, so it needs a new load before the
 * next one. The overlay's task ends on the close click with the seconds watched, and these decide
 * whether a reward is due.
 */
#include "providers/ads/folder_ad.h"

#include "engine/gui/button.h"
#include "engine/gui/image.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace providers {
namespace {

constexpr float kSecondsForReward = 5;

/// Gives the seconds for which it was on screen.
Task<float> ShowOverlay(SpritePtr picture) {
  const Handle<SceneObject> overlay = Instantiate(Templates::Get("promo/network_ad"));
  Scenes::KeepAcrossLoads(*overlay);
  overlay->Find("Creative")->GetComponent<Image>()->SetSprite(std::move(picture));

  const TaskSource<float> watched;
  // The handler holds its own copies of the handle and the task source, since this function has
  // returned by the time of the click.
  overlay->Find("Close")->GetComponent<Button>()->on_click.Add([overlay, watched, start = Time::Now()] {
    Destroy(overlay);
    watched.Complete(Time::Now() - start);
  });
  return watched.GetTask();
}

}  // namespace

std::vector<std::filesystem::path> FolderAd::Creatives() const {
  std::vector<std::filesystem::path> files;
  std::error_code no_folder;
  // A folder that cannot be opened gives an empty range here instead of an exception, and so ends
  // as NoFill in Load.
  for (const auto& entry :
       std::filesystem::directory_iterator(Settings::Get<std::string>(network_ + ".creatives"), no_folder)) {
    const auto extension = entry.path().extension();
    if (extension == ".png" || extension == ".jpg" || extension == ".jpeg") files.push_back(entry.path());
  }
  // The order of a directory listing is unspecified; sorting gives the rotation in Load a fixed
  // order.
  std::ranges::sort(files);
  return files;
}

Task<FolderAd::Fill> FolderAd::Load() {
  const bool reachable = co_await script_.Answer("load");
  if (!reachable) co_return Fill::Failed;
  const auto files = Creatives();
  if (files.empty()) co_return Fill::NoFill;

  // The count also rises when decoding fails, so the next load moves on to another file. With
  // three files, loads 0, 1, 2, 3 take files 0, 1, 2, 0.
  const std::filesystem::path& file = files[loads_++ % files.size()];
  std::optional<Bitmap> pixels;
  Guarded([&] { pixels = Bitmap::Decode(Files::Read(file)); });
  if (!pixels) co_return Fill::Failed;
  picture_ = Sprite::Of(std::make_shared<Texture>(std::move(*pixels)));
  name_ = file.filename();
  co_return Fill::Ready;
}

Task<> FolderAd::Show(Audience audience) {
  // The sprite is taken before the check, so a showing that the script refuses uses the ad up too,
  // and calls none of the callbacks.
  const SpritePtr picture = std::exchange(picture_, nullptr);
  if (!picture || !script_.MayShow()) co_return;
  co_await NextFrameStart();
  const Task<float> overlay = ShowOverlay(picture);
  audience.opened();

  const float watched = co_await overlay;
  // Exactly 5 seconds earn the reward, 4.9 do not. An empty `rewarded` counts as not earned, which
  // also guards both calls below.
  const bool earned = audience.rewarded && watched >= kSecondsForReward;
  const float delay = script_.RewardDelay();
  // Without a delay the reward comes before the close; with one it comes that many seconds after
  // it.
  if (earned && delay <= 0) audience.rewarded();
  audience.closed();
  if (!earned || delay <= 0) co_return;
  co_await Seconds(delay);
  audience.rewarded();
}

}  // namespace providers
