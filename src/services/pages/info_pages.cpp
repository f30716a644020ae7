/*
 * Prepares the info pages as they open and wires their links and fold-out parts. For the two text
 * pages, Initialize sets the letter sizes from the screen's relative aspect ratio, then creates an
 * Init that subscribes the links. The FAQ's Init creates its boxes instead. The subscriptions go
 * into the page's tracker, so the base DeletePopup ends them together.
 */
#include "services/pages/info_pages.h"

#include <deque>

#include "library/ui/rich_text_links.h"
#include "services/privacy/links_library.h"
#include "services/privacy/privo.h"

namespace services {
namespace {

void SetFontSizes(const std::vector<Handle<Text>>& texts, float size) {
  for (const Handle<Text>& text : texts) text->SetFontSize(size);
}

}  // namespace

DEFINE_TYPE(TextPagePopup) {
  FIELD(_allLinkHandles);
  OPERATION(FillRichTextLinks);
}

void TextPagePopup::FillRichTextLinks() {
  _allLinkHandles = GetComponentsInChildren<RichTextLinkHandler>();
}

TextPagePopup::Init::Init(TextPagePopup& page, const PageSetup& setup) : PagePopup::Init(page, setup) {
  // Copies the kidLock handle, because the link callbacks outlive setup, which the controller
  // passes as a temporary.
  const auto follow = [kid_lock = setup.kidLock](const std::string& id) {
    LinksLibrary::Follow(id, *kid_lock);
  };
  for (const auto& handler : page._allLinkHandles) tracker.Track(handler->onLinkClicked().Subscribe(follow));
}

DEFINE_TYPE(PopupToS) {
  FIELD(_headerTextSize);
  FIELD(_titleTextSize);
  FIELD(_regularTextSize);
  FIELD(_header);
  FIELD(_titles);
  FIELD(_regularText);
}

std::shared_ptr<PagePopup::Init> PopupToS::Initialize(const PageSetup& setup) {
  // With the default range of 55 to 75, a ratio of 0.5 gives 65. The sizes are set before the
  // controller calls Reset, so its layout pass measures the final letters.
  _header->SetFontSize(_headerTextSize.Lerp(setup.relativeAspectRatio));
  SetFontSizes(_titles, _titleTextSize.Lerp(setup.relativeAspectRatio));
  SetFontSizes(_regularText, _regularTextSize.Lerp(setup.relativeAspectRatio));
  // Init here is the one inherited from TextPagePopup, which wires the links.
  return std::make_shared<Init>(*this, setup);
}

DEFINE_TYPE(PopupPrivacyPolicy) {
  FIELD(_allTitles);
  FIELD(_allRegularText);
  FIELD(_allAdditionalText);
  FIELD(_privoContainer);
  FIELD(_titleSizes);
  FIELD(_textSizes);
  FIELD(_additionalTextSizes);
}

/// Adds the section about the seal.
class PopupPrivacyPolicy::Init : public TextPagePopup::Init {
 public:
  Init(PopupPrivacyPolicy& page, const PageSetup& setup) : TextPagePopup::Init(page, setup) {
    // Tracked so that the section ends with the page. The handler lets it restore the reader's
    // place after its height changes.
    tracker.Track(PrivoPrivacySection::Instantiate(page._privoContainer, setup.kidLock, VisibilityHandler()));
  }
};

std::shared_ptr<PagePopup::Init> PopupPrivacyPolicy::Initialize(const PageSetup& setup) {
  SetFontSizes(_allTitles, _titleSizes.Lerp(setup.relativeAspectRatio));
  SetFontSizes(_allRegularText, _textSizes.Lerp(setup.relativeAspectRatio));
  SetFontSizes(_allAdditionalText, _additionalTextSizes.Lerp(setup.relativeAspectRatio));
  return std::make_shared<Init>(*this, setup);
}

DEFINE_TYPE(PopupFAQ) {
  FIELD(_boxGroupTemplate);
  FIELD(_boxGroupRoot);
  FIELD(_boxGroups);
}

/// Makes a box for each question.
class PopupFAQ::Init : public PagePopup::Init {
 public:
  Init(PopupFAQ& page, const PageSetup& setup) : PagePopup::Init(page, setup) {
    for (const BoxGroupFilling& filling : page._boxGroups) {
      const Handle<PopupPageBoxGroup> box = Instantiate(*page._boxGroupTemplate, page._boxGroupRoot);
      const auto& init = _initializedBoxes.emplace_back(*box, filling, setup.kidLock);
      tracker.Track(init.visibilityChanged().Subscribe(VisibilityHandler()));
    }
    // A spacer 50 units high, created after the boxes, even if _boxGroups is empty.
    SceneObject::Create("BottomOffset", page._boxGroupRoot)
        ->AddComponent<RectTransform>()
        ->SetSize(kVertical, 50);
  }

  void DeletePopup() override {
    // The base goes first: it disposes the subscriptions to visibilityChanged before the boxes
    // they watch are deleted.
    PagePopup::Init::DeletePopup();
    for (const auto& box : _initializedBoxes) box.Delete();
    _initializedBoxes.clear();
  }

 private:
  // A deque leaves the existing boxes at their addresses while emplace_back adds more; a vector
  // could move them.
  std::deque<PopupPageBoxGroup::Init> _initializedBoxes;
};

std::shared_ptr<PagePopup::Init> PopupFAQ::Initialize(const PageSetup& setup) {
  return std::make_shared<Init>(*this, setup);
}

}  // namespace services
