/*
 * Keeps the rates of the latest ten frames and once a second writes their rounded mean to a text
 * label. OnFrame fills the window that the routine begun in OnStart reads.
 */
#include "library/util/diagnostics/fps_counter.h"

#include <numeric>

#include "engine/gui/text.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace library {

DEFINE_TYPE(FpsCounter) {}

void FpsCounter::Instantiate() {
  if (Scenes::FindComponent<FpsCounter>(Inactive::Include)) return;
  Scenes::KeepAcrossLoads(*engine::Instantiate(Templates::Get("dev_console/FpsCounter")));
}

void FpsCounter::OnStart() {
  StartRoutine(Refresh(GetComponentInChildren<Text>()));
}

void FpsCounter::OnFrame() {
  if (Time::UnscaledDelta() <= 0) return;
  if (frameTimes.size() == FRAME_COUNT_TO_AVERAGE_FROM) frameTimes.pop_front();
  frameTimes.push_back(1 / Time::UnscaledDelta());
}

Routine FpsCounter::Refresh(Handle<Text> label) {
  while (true) {
    // The label keeps its text until the window is full. Rates are averaged, not times: five
    // frames of 10 ms and five of 40 ms give 62.5, not 40.
    if (frameTimes.size() == FRAME_COUNT_TO_AVERAGE_FROM) {
      const float sum = std::accumulate(frameTimes.begin(), frameTimes.end(), 0.f);
      label->SetText(std::to_string(RoundToInt(sum / FRAME_COUNT_TO_AVERAGE_FROM)));
    }
    co_await Seconds(UPDATE_INTERVAL);
  }
}

}  // namespace library
