#pragma once

#include "library/util/min_max.h"
#include "services/pages/page_popup.h"
#include "services/privacy/box_group.h"

namespace library {
class RichTextLinkHandler;
}

namespace services {

/// A page of running text, whose links lead through the gate.
class TextPagePopup : public PagePopup {
 public:
  DECLARE_TYPE(TextPagePopup, PagePopup);

  /// Wires the links.
  class Init : public PagePopup::Init {
   public:
    Init(TextPagePopup& page, const PageSetup& setup);
  };

  /// Lists the link handlers on the page's active objects, in place of the authored ones.
  void FillRichTextLinks();

 private:
  std::vector<Handle<RichTextLinkHandler>> _allLinkHandles;
};

/// The terms of use. Their letters are larger on a longer screen.
class PopupToS : public TextPagePopup {
 public:
  DECLARE_TYPE(PopupToS, TextPagePopup);

  PagePopupType GetPopupType() const override { return PagePopupType::ToS; }
  std::shared_ptr<PagePopup::Init> Initialize(const PageSetup& setup) override;

 private:
  MinMaxFloat _headerTextSize{55, 75}, _titleTextSize{40, 55}, _regularTextSize{35, 50};
  Handle<Text> _header;
  std::vector<Handle<Text>> _titles, _regularText;
};

/// The privacy policy, with the section about the seal. Its letters are larger on a longer screen.
class PopupPrivacyPolicy : public TextPagePopup {
 public:
  DECLARE_TYPE(PopupPrivacyPolicy, TextPagePopup);

  PagePopupType GetPopupType() const override { return PagePopupType::PrivacyPolicy; }
  std::shared_ptr<PagePopup::Init> Initialize(const PageSetup& setup) override;

 private:
  class Init;

  MinMaxInt _titleSizes{42, 52}, _textSizes{37, 47}, _additionalTextSizes{35, 45};
  std::vector<Handle<Text>> _allTitles, _allRegularText, _allAdditionalText;
  Handle<SceneObject> _privoContainer;
};

/// Questions whose answers fold out.
class PopupFAQ : public PagePopup {
 public:
  DECLARE_TYPE(PopupFAQ, PagePopup);

  PagePopupType GetPopupType() const override { return PagePopupType::FAQ; }
  std::shared_ptr<PagePopup::Init> Initialize(const PageSetup& setup) override;

 private:
  class Init;

  Handle<PopupPageBoxGroup> _boxGroupTemplate;
  Handle<SceneObject> _boxGroupRoot;
  std::vector<BoxGroupFilling> _boxGroups;
};

}  // namespace services
