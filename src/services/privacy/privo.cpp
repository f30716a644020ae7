/*
 * Connects the privacy seals and the foldable section around them to the kid lock. `Instantiate`
 * builds the section from its template, gives its box and its seals the lock, and hands back the
 * subscription to the box's folding.
 */
#include "services/privacy/privo.h"

#include "engine/platform/settings.h"
#include "engine/scene/templates.h"
#include "library/reactive/object_dispose_tracker.h"
#include "library/ui/ui_button.h"

namespace services {

std::string Privo::ZELVI_URL() {
  return Settings::Get<std::string>("links.seal");
}

DEFINE_TYPE(PrivoSeal) {
  FIELD(_button);
}

void PrivoSeal::Init(Handle<IKidLock> kid_lock) {
  // The address is read at each click, not at setup.
  _button->onClick().Subscribe(AsDisposableTracker(*this),
                               [kid_lock] { kid_lock->GuardLink(Privo::ZELVI_URL()); });
}

DEFINE_TYPE(PrivoPrivacySection) {
  FIELD(_privoBoxGroup);
  FIELD(_seals);
}

IDisposable PrivoPrivacySection::Instantiate(Handle<SceneObject> container, Handle<IKidLock> kid_lock,
                                             std::function<void()> on_visibility_changed) {
  auto& section = *engine::Instantiate(Templates::Get("pages/Privo section"), container)
                       ->GetComponent<PrivoPrivacySection>();
  // The section owns the box's logic, because the button's handler points into it.
  section.box_ = std::make_unique<PopupPageBoxGroupSimple::Init>(*section._privoBoxGroup, kid_lock);
  for (const Handle<PrivoSeal>& seal : section._seals) seal->Init(kid_lock);
  // Disposing this ends only the reports; the section stays and its box still folds.
  return section.box_->visibilityChanged().Subscribe(std::move(on_visibility_changed));
}

}  // namespace services
