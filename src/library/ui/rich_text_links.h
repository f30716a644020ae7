#pragma once

#include "engine/gui/pointer_events.h"
#include "engine/scene/component.h"
#include "library/functional/subject.h"

namespace engine {
class Text;
}

namespace library {

/// Reports the id of a link that is clicked in the text of its object.
class RichTextLinkHandler : public Component, public IClickHandler {
 public:
  DECLARE_TYPE(RichTextLinkHandler, Component);

  const IRxObservable<std::string>& onLinkClicked() const { return _onLinkClicked; }

  void OnCreate() override;
  void OnClicked(const PointerEvent& event) override;

 private:
  Handle<Text> _text;
  Subject<std::string> _onLinkClicked;
};

/// Opens a clicked link in the browser, if its id is an http or https address.
class RichTextOpenWebLinks : public Component, public IClickHandler {
 public:
  DECLARE_TYPE(RichTextOpenWebLinks, Component);

  void OnClicked(const PointerEvent& event) override;

 private:
  Handle<Text> _text;
};

}  // namespace library
