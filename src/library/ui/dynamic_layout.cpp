/*
 * Lays entries out in rows and creates visuals only for those that the scroll window touches.
 * Adding, removing, scrolling and resizing just set the dirty flag; the late-frame update then
 * sorts, flows and shows or releases the entries. Records keep fixed places in `entries`, and
 * places_ finds them by value. Creating or destroying a visual runs the entry's own code, which
 * may change the list, so loops work on copies and state is settled before such calls.
 */
#include "library/ui/dynamic_layout.h"

#include "library/functional/log.h"
#include "library/reactive/object_dispose_tracker.h"
#include "library/util/extensions/value_exts.h"

namespace library {

struct DynamicLayout::Entry {
  struct Visual {
    Handle<RectTransform> rect;
    DisposableTracker owner;
  };

  EntryPtr entry;
  Rect rect;  ///< From the content's top left corner, with y running down.
  std::optional<Visual> maybeVisible;
  bool removed = false;
};

DEFINE_TYPE(DynamicLayout) {
  FIELD(_scrollView);
  FIELD(_spacingX);
  FIELD(_spacingY);
  FIELD(_paddingLeft);
  FIELD(_paddingRight);
  FIELD(_paddingTop);
  FIELD(_paddingBottom);
}

void DynamicLayout::OnCreate() {
  _scrollView->on_value_changed.Add(this, [this](Vec2) { isDirty = true; });
}

const ITracker& DynamicLayout::tracker() {
  return _tracker ? *_tracker : _tracker.emplace(AsDisposableTracker(*this));
}

void DynamicLayout::Add(EntryPtr entry) {
  Remove(*entry);
  if (vacant_places_.empty()) {
    vacant_places_.push_back(entries.size());
    entries.emplace_back();
  }
  const size_t place = vacant_places_.back();
  vacant_places_.pop_back();
  // The key points into the entry that the record owns, so the entry's hash and equality must not
  // change while it is listed.
  places_[entry.get()] = place;
  entries[place] = std::make_shared<Entry>(std::move(entry));
  isDirty = true;
}

void DynamicLayout::Remove(const IEntry& entry) {
  const auto place = places_.extract(&entry);
  if (!place) return;
  // Holding the record keeps `entry` valid, since Clear passes a reference into the record itself.
  // The list is put in order before Release, which may call back into it.
  const std::shared_ptr<Entry> record = std::move(entries[place.mapped()]);
  vacant_places_.push_back(place.mapped());
  record->removed = isDirty = true;
  Release(*record);
}

void DynamicLayout::Clear() {
  for (const auto& record : Records(entries)) {
    if (record) Remove(*record->entry);
  }
  if (!places_.empty()) return;  // A visual has added an entry as it went.
  entries.clear();
  vacant_places_.clear();
}

Option<float> DynamicLayout::FindNormalizedVerticalPosition(
    const std::function<bool(const IEntry&)>& filter) {
  UpdateEntries();
  for (const auto& record : Records(entries)) {
    if (!record || !filter(*record->entry)) continue;
    const float half = record->rect.height * 0.5f;
    // Maps the entry's centre: in content 1000 high, an entry 100 high at y 450 has its centre at
    // 500, halfway between 50 and 950, which gives 0.5.
    return Some(FloatExts::Remap(record->rect.y + half, half, _scrollView->content->Size().y - half, 1, 0,
                                 FloatExts::RemapEmptyRangeBehaviour::TakeEnd));
  }
  return None;
}

void DynamicLayout::UpdateEntries() {
  // The flag is cleared first, so a change made by a visual during this update brings on another.
  if (!std::exchange(isDirty, false)) return;
  if (_scrollView->horizontal) return Log::Error("Horizontal layout not implemented yet");

  Records ordered = std::move(spare_list_);
  std::ranges::remove_copy(entries, std::back_inserter(ordered), nullptr);
  if (maybeSorting) {
    std::ranges::stable_sort(ordered, maybeSorting,
                             [](const auto& record) -> const IEntry& { return *record->entry; });
  }

  const Vec2 window = _scrollView->Viewport().Size();
  const float height = Flow(ordered, window.x - (_paddingLeft + _paddingRight));
  _scrollView->content->SetSize(kVertical, height);
  // With content 1000 high and a window of 200, position 1 gives a top of 0, and position 0 gives
  // 800.
  const float top = (height - window.y) * (1 - _scrollView->VerticalNormalizedPosition());
  for (const auto& record : ordered) {
    const bool in_view = record->rect.y <= top + window.y && record->rect.Max().y >= top;
    in_view && !record->removed ? Show(*record) : Release(*record);
  }
  ordered.clear();
  spare_list_ = std::move(ordered);
}

float DynamicLayout::Flow(const Records& ordered, float width) const {
  float x = 0, y = 0, row_height = 0;
  const auto close_row = [&] {
    y += row_height + _spacingY;
    x = row_height = 0;
  };
  for (const auto& record : ordered) {
    const bool full_width = record->entry->extendHorizontaly();
    const Vec2 size = record->entry->rectSize();
    if (x > 0) x += _spacingX;
    // With a width of 100 and a spacing of 5, two entries 40 wide start at 0 and 50; a third would
    // start at 100, so it opens a new row.
    if (full_width ? x > 0 : x + size.x > width) close_row();
    record->rect = {x + _paddingLeft, y + _paddingTop, full_width ? width : size.x, size.y};
    x += size.x + _spacingX;
    row_height = std::max(row_height, size.y);
    if (full_width) close_row();
  }
  return y + row_height + _paddingTop + _paddingBottom;
}

void DynamicLayout::Show(Entry& record) {
  if (!record.maybeVisible) {
    const DisposableTracker owner;
    tracker().Track(owner);
    const auto visual = record.entry->InstantiateVisual(_scrollView->content->Owner(), owner);
    owner.Track([entry = record.entry, visual] { entry->DestroyVisual(visual); });
    record.maybeVisible = {visual, owner};
    // The removal came before maybeVisible was set and found nothing to release, so it is done
    // here.
    if (record.removed) return Release(record);  // By its own set-up.
  }
  RectTransform& visual = *record.maybeVisible->rect;
  if (record.entry->extendHorizontaly()) visual.SetSize(kHorizontal, record.rect.width);
  const Vec2 center = record.rect.Center();
  // Slots count y downwards and local positions upwards, hence the minus.
  visual.Owner().SetLocalPosition({center.x, -center.y, 0});
}

void DynamicLayout::Release(Entry& record) {
  // Emptied before disposal, so a nested call finds nothing and the visual is disposed of once.
  const auto visual = std::exchange(record.maybeVisible, std::nullopt);
  if (!visual) return;
  visual->owner.Dispose();
  tracker().Untrack(visual->owner);
}

}  // namespace library
