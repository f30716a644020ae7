#pragma once

#include "library/functional/log.h"
#include "library/reactive/object_dispose_tracker.h"
#include "library/reactive/rx_value.h"

/// Shows a reactive list as copies of templates, one to a value and in the list's order. Every change of the
/// list replaces all copies; disposing the tracker destroys them.
namespace library::PooledItemsController {

/// How values of one kind are shown.
template <class TData>
struct EntryData {
  std::function<void()> disableTemplate;
  /// Makes and fills a copy that lasts until the tracker is disposed.
  std::function<void(const TData&, const ITracker&)> setup;
};

/// `setup(data, copy, tracker)` fills a copy, which is active and the last child of `parent`.
template <class TData, class TVisual>
EntryData<TData> TemplateEntry(Handle<TVisual> original, Handle<SceneObject> parent, auto setup) {
  const auto make_copy = [=](const TData& data, const ITracker& tracker) {
    const Handle<TVisual> copy = Instantiate(*original, parent);
    const Handle<SceneObject> object = copy->Owner();
    object->SetActive(true);
    // Tracked last, so that what the set-up tracks is undone while the copy is still there.
    try {
      setup(data, *copy, tracker);
    } catch (...) {
      Track(tracker, object);
      throw;
    }
    Track(tracker, object);
  };
  return {[original] { original->Owner().SetActive(false); }, make_copy};
}

/// The copies become siblings of the template.
template <class TData, class TVisual>
EntryData<TData> TemplateEntrySameParent(Handle<TVisual> original, auto setup) {
  return TemplateEntry<TData>(original, original->Owner().Parent(), std::move(setup));
}

namespace detail {

/// One kind of a mixed list: `extract` gives an `Option<TKind>` for an element.
template <class TKind, class Extract>
struct Kind {
  EntryData<TKind> entry;
  Extract extract;

  bool TryShow(const auto& element, const ITracker& tracker) const {
    const Option<TKind> value = extract(element);
    if (value) entry.setup(*value, tracker);
    return value.isSome();
  }
};

template <class TData, class... TKinds, class... Extracts>
void ShowList(const IRxVal<std::vector<TData>>& list, const ITracker& tracker,
              Kind<TKinds, Extracts>... kinds) {
  (kinds.entry.disableTemplate(), ...);
  list.SubscribeWithSubTracker(
      tracker, [kinds...](const std::vector<TData>& elements, const ITracker& copies) {
        for (const TData& element : elements) {
          if ((kinds.TryShow(element, copies) || ...)) continue;
          Log::Error(fmt::format("Unexpected data type: `{}`, should be: `{}`", TextOf(element),
                                 fmt::join(std::array{TypeName<TKinds>()...}, "` or `")));
        }
      });
}

}  // namespace detail

template <class TData>
void SetupSimpleItemsPoolOf1(const IRxVal<std::vector<TData>>& list, const EntryData<TData>& template1,
                             const ITracker& tracker) {
  detail::ShowList(list, tracker, detail::Kind{template1, &Some<TData>});
}

/// The first extractor that accepts an element chooses its template. One that none accepts is logged.
template <class TData>
void SetupSimpleItemsPoolOf2(const IRxVal<std::vector<TData>>& list, auto extract1, auto extract2,
                             const auto& template1, const auto& template2, const ITracker& tracker) {
  detail::ShowList(list, tracker, detail::Kind{template1, extract1}, detail::Kind{template2, extract2});
}

template <class TData>
void SetupSimpleItemsPoolOf4(const IRxVal<std::vector<TData>>& list, auto extract1, auto extract2,
                             auto extract3, auto extract4, const auto& template1, const auto& template2,
                             const auto& template3, const auto& template4, const ITracker& tracker) {
  detail::ShowList(list, tracker, detail::Kind{template1, extract1}, detail::Kind{template2, extract2},
                   detail::Kind{template3, extract3}, detail::Kind{template4, extract4});
}

}  // namespace library::PooledItemsController
