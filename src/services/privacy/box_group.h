#pragma once

#include "engine/gui/button.h"
#include "engine/gui/text.h"
#include "engine/time/task.h"
#include "library/functional/subject.h"
#include "services/gate/i_kid_lock.h"
#include "services/runtime_object.h"

namespace library {
class RichTextLinkHandler;
}

namespace services {

class LocalizedText;

/// A header that folds a text out and in.
class PopupPageBoxGroupSimple : public Component {
 public:
  DECLARE_TYPE(PopupPageBoxGroupSimple, Component);

  /// Makes a box work. It starts folded.
  class Init : public RuntimeObject {
   public:
    Init(PopupPageBoxGroupSimple& backing, Handle<IKidLock> kid_lock);

    IRxObservable<Unit> visibilityChanged() const { return _visibilityChanged; }

    void SetNewState(bool is_text_expanded) const;
    /// Toggles as the next frame starts.
    Task<> ChangeVisibility();
    void OnLinkClicked(const std::string& id) const;
    void Delete() const { _backing->_button->on_click.RemoveAll(); }

   protected:
    enum class Start { Folded, AsAuthored };
    /// With `has_links`, the text's links work from the first toggle on.
    Init(PopupPageBoxGroupSimple& backing, Handle<IKidLock> kid_lock, bool has_links, Start start);

   private:
    void AddLinkHandler();

    Handle<PopupPageBoxGroupSimple> _backing;
    Subject<Unit> _visibilityChanged;
    Handle<IKidLock> kidLock;
    bool _needToAddLinkHandler;
    Handle<RichTextLinkHandler> _maybeLinkHandler;
  };

 private:
  Handle<SceneObject> _showHideRoot, _regularSymbol, _expandedSymbol;
  Handle<Text> _expandableText;
  Handle<Button> _button;
};

/// The text keys of one question and its answer.
struct BoxGroupFilling {
  DECLARE_TYPE(BoxGroupFilling);

  std::string header, textBlock;
  bool needTextLinkHandler = false;
};

/// Such a box, whose texts come from a list.
class PopupPageBoxGroup : public PopupPageBoxGroupSimple {
 public:
  DECLARE_TYPE(PopupPageBoxGroup, PopupPageBoxGroupSimple);

  /// Fills a box and makes it work. It starts folded or unfolded, as its template is.
  class Init : public PopupPageBoxGroupSimple::Init {
   public:
    Init(PopupPageBoxGroup& backing, const BoxGroupFilling& filling, Handle<IKidLock> kid_lock);
  };

 private:
  Handle<LocalizedText> _headerLocalized, _expandableLocalized;
};

}  // namespace services
