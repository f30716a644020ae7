#pragma once

#include "engine/gui/button.h"
#include "game/game.h"
#include "library/util/validation.h"

namespace game {

/// The menu's banner that the remote value "MoreAppsBanner" chooses among seven, A to G.
class MoreAppsBanner : public Component, public ICustomValidation {
 public:
  DECLARE_TYPE(MoreAppsBanner, Component);

  /// A promoted app. Its store pages are the settings below "links.<app>".
  class IBannerType : public Described {
   public:
    DECLARE_TYPE(IBannerType);

    std::string gPlayLink() const { return Link("play"); }
    std::string amazonLink() const { return Link("amazon"); }
    std::string iosLink() const { return Link("ios"); }

   private:
    virtual const char* App() const = 0;
    std::string Link(const char* store) const;
  };

  struct Banner {
    DECLARE_TYPE(Banner);

    Handle<SceneObject> _bannerTransform;
    std::shared_ptr<IBannerType> _bannerType;
  };

  CustomErrors Validate() const override;
  void OnStart() override;

 private:
  Handle<Button> button;
  std::vector<Banner> banners;
};

}  // namespace game
