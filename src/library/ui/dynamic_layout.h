#pragma once

#include <unordered_map>

#include "engine/gui/scroll_view.h"
#include "library/functional/option.h"
#include "library/reactive/tracker.h"

namespace library {

/// Flows entries row by row through a vertical scroll view, and keeps a visual only for those in view. The
/// view's content has its pivot in the top left corner, and each visual in its centre. Ready-made entries are
/// in wrapped_item.h.
class DynamicLayout : public Widget {
 public:
  DECLARE_TYPE(DynamicLayout, Widget);

  /// One thing in the list. Equal entries are the same thing.
  class IEntry {
   public:
    virtual ~IEntry() = default;

    /// Whatever must be undone when the visual goes is put on `tracker`.
    virtual Handle<RectTransform> InstantiateVisual(SceneObject& parent, const ITracker& tracker) const = 0;
    virtual void DestroyVisual(Handle<RectTransform> visual) const = 0;

    virtual Vec2 anchorMin() const = 0;
    virtual Vec2 anchorMax() const = 0;
    virtual Vec2 rectSize() const = 0;
    /// Such an entry has a row to itself, and fills it.
    virtual bool extendHorizontaly() const { return anchorMax().x == 1 && anchorMin().x == 0; }
    virtual bool extendVerticaly() const { return anchorMax().y == 1 && anchorMin().y == 0; }

    virtual bool Equals(const IEntry& other) const = 0;
    virtual size_t GetHashCode() const = 0;
    bool operator==(const IEntry& other) const { return Equals(other); }
  };
  using EntryPtr = std::shared_ptr<const IEntry>;

  /// Replaces an equal entry. A new one takes the place of the entry removed last, or else goes to the end.
  void Add(EntryPtr entry);
  void Remove(const IEntry& entry);
  void Clear();
  /// Where to scroll to see the first entry that `filter` accepts: 1 is the top and 0 the bottom.
  Option<float> FindNormalizedVerticalPosition(const std::function<bool(const IEntry&)>& filter);

  /// Whether the first entry goes ahead of the second. It counts from the next change or scroll on.
  std::function<bool(const IEntry&, const IEntry&)> maybeSorting;

  void OnCreate() override;
  void OnLateFrame() override { UpdateEntries(); }
  void OnRectSizeChanged() override { isDirty = true; }

 private:
  struct Entry;
  using Records = std::vector<std::shared_ptr<Entry>>;
  struct ByValue {
    size_t operator()(const IEntry* entry) const { return entry->GetHashCode(); }
    bool operator()(const IEntry* a, const IEntry* b) const { return *a == *b; }
  };

  const ITracker& tracker();
  void UpdateEntries();
  /// Gives each entry its slot, and returns the height of the content.
  float Flow(const Records& ordered, float width) const;
  void Show(Entry& record);
  void Release(Entry& record);

  Handle<ScrollView> _scrollView;
  float _spacingX = 0;  ///< Lies on either side of an entry, so neighbours are twice this apart.
  float _spacingY = 0;
  float _paddingLeft = 0, _paddingRight = 0, _paddingTop = 0, _paddingBottom = 0;

  std::optional<ITracker> _tracker;
  bool isDirty = false;
  Records entries;  ///< Null where one has been removed.
  std::vector<size_t> vacant_places_;
  std::unordered_map<const IEntry*, size_t, ByValue, ByValue> places_;
  Records spare_list_;  ///< Lends its memory to each update.
};

}  // namespace library
