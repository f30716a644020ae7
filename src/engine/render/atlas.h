#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/atlas_format.h"

namespace engine {

class SpriteUnpacker;

/// Every baked sprite, on pages grouped by the place that shows them (a scene, a floor), held in one texture
/// so that any mix of them is one batch. Only the index is read at first. The texture holds only the pages in
/// use: those of the groups that are held or loaded ahead, which are loaded a little each frame, and any
/// other page whose sprites have been drawn lately, which is loaded sprite by sprite as they are first drawn.
/// The texture is remade larger or smaller off the frame; a page drawn before there is room for it lies in a
/// texture of its own until there is. See docs/architecture.md, "Drawing".
class Atlas {
 public:
  /// Where a sprite's pixels are.
  struct Place {
    const Texture* texture;
    int page;
  };

  /// The group of the sprites that several scenes show, such as the town and the grown-ups' button: drawn on
  /// every screen, and so kept apart from those that only dialogs and code show.
  static constexpr std::string_view kSharedGroup = "shared";

  /// This many frames after a group is held or let go, each page that nothing holds and that has not been
  /// drawn for as long is let go. Until then, what has been loaded stays, but for the pages of no place
  /// while no place is held, which go once they have not been drawn for as long.
  static constexpr int kFramesKept = 100;
  /// What loading ahead may upload in one frame, in bytes of pixels. The pixels are unpacked on a thread of
  /// their own.
  static constexpr int kBytesAheadPerFrame = 1 << 20;
  /// What loading ahead may have asked that thread for and not yet uploaded, in bytes of pixels.
  static constexpr int kBytesAsked = 4 * kBytesAheadPerFrame;
  /// What may be asked for besides of the sprites that a frame draws before they are loaded.
  static constexpr int kBytesDue = 2 * kBytesAsked;

  /// What the frames so far have drawn before it was loaded, and how long they waited for its pixels.
  struct Waits {
    /// Sprites drawn before they were loaded. Those of no one place, such as a dialog's, are loaded so.
    int drawn_unloaded = 0;
    /// Of those, the ones that are to be loaded ahead (`LoadsAhead`), of a place or of the shared pages, that
    /// were not asked for in this frame or the last: loading ahead missed them.
    int missed = 0;
    /// The atlas index of the last of each, or -1.
    int last_unloaded = -1, last_missed = -1;
    std::chrono::steady_clock::duration waited{};
  };

  /// The app's own atlas.
  Atlas();
  /// Throws if the file cannot be read.
  explicit Atlas(const std::filesystem::path& file);
  ~Atlas();
  /// Its texture calls back into it.
  Atlas(Atlas&&) = delete;

  /// None if there is no such sprite.
  SpritePtr Find(std::string_view name) const;
  /// The sprite of that name on the pages of the group: itself, or its copy there, such as the town that the
  /// menu and floor 0 both show, on the shared pages and on the floor's. None if the group has no such
  /// sprite.
  SpritePtr Find(std::string_view name, int group) const;
  /// Those of the pages, in the order of their names: all but `White`.
  const std::vector<SpritePtr>& Sprites() const { return sprites_; }
  /// The sprite `kWhiteSprite`, which shows the middle of a page's white cell: of no page and no group, and
  /// drawn from whichever page `LocateWhite` finds.
  const Sprite& White() const { return *white_; }

  /// The group that a sprite's page belongs to, or -1 for a sprite outside the atlas. Group 0 is that of no
  /// one place.
  int GroupOf(const Sprite& sprite) const;
  /// Whether the group is that of one place, a scene or a floor. Only those and the shared one, by the
  /// floors that show it, are held: the others are loaded as they are drawn.
  bool IsPlace(int group) const { return group >= 0 && groups_.at(group).place; }
  /// -1 if there is none.
  int FindGroup(std::string_view name) const;
  std::string_view GroupName(int group) const { return groups_.at(group).name; }
  /// Holds count: a group is held until it has been let go as often as it was held.
  void Hold(int group);
  void LetGo(int group);
  /// Loads the group ahead as if it were held, until it is loaded, without holding it: its pages stay as
  /// long as they are drawn, as those of groups that nothing holds do. Unlike a hold, it makes no room for
  /// a ride.
  void LoadAhead(int group);

  /// Also sees to it that the pixels are there by the time the texture is drawn from, and counts the page as
  /// drawn.
  Place Locate(const Sprite& sprite);
  /// Where plain colour is drawn from: the white cell of the first layer of the texture of `near`, the place
  /// of a sprite drawn just before, if that holds pages of the atlas, so that the colour joins the sprite's
  /// batch, and otherwise of the atlas texture. Every layer holds one from the time it is made, so no page is
  /// held for it.
  Place LocateWhite(std::optional<Place> near = std::nullopt);
  /// Once a frame, before anything is drawn: lets go the pages that are no longer in use, and loads ahead.
  void Tend();
  /// Has loading ahead take these sprites first, in this order, as far as their groups are held: what a ride
  /// brings into view first, say. Until it is next called.
  void LoadFirst(std::span<const Sprite* const> sprites);
  /// Until all that the held groups want is loaded.
  void AwaitAhead();
  /// For tests: from now on each frame waits until what was asked for ahead is unpacked and the texture
  /// remade aside is ready, on one thread, as if the machine kept up with any frame, so that what is loaded
  /// by each frame depends only on what the frames before asked for.
  void KeepUp();
  const Waits& WaitsSoFar() const { return waits_; }
  /// Shrinks the pages to no more than a picture of this many pixels to a world unit can show. That saves
  /// memory, and skipping texels instead would make outlines ragged.
  void FitTo(float pixels_per_unit);
  /// Lets the pages go. They are filled again as sprites are drawn.
  void Unload();

  /// Whether a page is drawn from a texture of its own, as one is while the texture grows to make room.
  bool AnyApart() const;
  /// The pages that the texture holds now: all, or those of one group.
  int PagesHeld() const;
  int PagesHeld(int group) const;
  /// Whether all the sprites of this group are loaded.
  bool IsLoaded(int group) const;
  bool IsLoaded(const Sprite& sprite) const { return loaded_layers_.at(sprite.atlas_index) != kNotLoaded; }

 private:
  struct Group {
    std::string name;
    int first_page = 0, page_count = 0;
    int holds = 0;
    bool place = false;       ///< Whether its sprites are those of one scene or floor.
    bool ahead = false;       ///< Of `LoadAhead`, until it is loaded.
    int64_t wanted_from = 0;  ///< The frame in which it came to be wanted last.
    bool Held() const { return holds > 0; }
    /// Whether it is to be loaded ahead and kept.
    bool Wanted() const { return Held() || ahead; }
  };

  /// Of the texture, made off the frame: page i of the new one holds what layer `kept_from[i]` holds now.
  struct Remake {
    std::vector<int> kept_from;
    /// Whether the layers keep their numbers, and only more are added.
    bool grows = false;
    int64_t layout = 0;  ///< When asked for.
  };

  struct Page {
    int group = 0;
    int layer = kNotLoaded;  ///< In the texture, or in `apart`.
    int64_t last_drawn = 0;
    std::vector<int> sprites;
    /// A texture of its own, while the atlas texture grows to make room for it.
    std::shared_ptr<Texture> apart;
  };

  /// Notes the frame, unless the group is wanted already.
  void StartWanting(Group& group);
  Vec2i Scaled(Vec2i baked) const { return baked / AtlasEntry::kGrid * grid_pixels_; }
  void AskAhead();
  /// Asks for the sprite if a held group wants it. Whether there was room to ask.
  bool AskAheadFor(int sprite);
  void Ask(int sprite, bool urgent);
  /// The sprite is drawn, and its pixels must be written before the texture is used.
  void MarkDue(int sprite);
  /// Until the sprites drawn since the texture was last used are in it.
  void WriteDue();
  /// Uploads what has been unpacked, up to `budget` bytes of it.
  void WriteUnpacked(int64_t budget);
  int64_t BytesOf(int sprite, int grid_pixels) const;
  /// Gives each page a layer. Where there are too few, the pages left over are put apart while the texture
  /// grows off the frame, unless it is not yet on the graphics side, where it grows at once.
  void Reserve(std::span<Page* const> pages);
  /// Adds `more` layers to a texture that is not yet on the graphics side.
  void GrowAtOnce(int more);
  /// Gives layers to as many of the pages as there are free, and has the texture grow off the frame for the
  /// rest.
  void ReserveAhead(std::span<Page* const> pages);
  /// Has the texture grow off the frame by `more` layers, unless it is growing already.
  void GrowAside(int more);
  /// Gives the page a texture of its own.
  void PutApart(Page& page);
  /// Copies the pages put apart into the texture as far as it has room, and has it grow for the rest.
  void TakeInApart();
  Texture& TextureOf(const Page& page) const { return page.apart ? *page.apart : *texture_; }
  /// Which pages a sweep may let go of those that have not been drawn for `kFramesKept` frames: after a
  /// hold or a let-go, all that nothing holds; and while no place is held, as on the menu, every
  /// `kFramesKept` frames, those of no place (what dialogs and code draw, and the shared pages), so that a
  /// dialog closed leaves no page behind, while the pages that the menu loaded ahead for the screens after
  /// it stay.
  enum class Sweep { All, OfNoPlace };
  void LetGoUnused(Sweep sweep);
  /// Has the texture remade off the frame with only the pages in use.
  void Shrink();
  /// Takes the texture remade, once it is ready.
  void TakeRemade();
  /// Gives the pages the layers that a shrunk texture has them on.
  void Renumber(const std::vector<int>& kept_from);
  void DropRemake();
  void MakeTexture();
  /// Writes the white cell into the texture's layers from `first` on.
  void Whiten(Texture& texture, int first) const;
  /// Whether the texture is the atlas texture or that of a page put apart.
  bool HoldsPages(const Texture* texture) const;
  /// Before the texture grows: lets go the pages of places left that are not on view.
  void TakeBackUnseen();
  void Free(Page& page);
  bool AnyHeld() const;
  /// Whether the group's sprites are to be loaded ahead of being drawn: a place's, and the shared ones on the
  /// menu and the floor picker, which show them throughout, and where a floor that shows them holds them.
  /// Elsewhere only dialogs show those, and they are loaded as they are drawn, as those of no place are.
  bool LoadsAhead(int group) const;
  /// Whether the page is loaded, and belongs to a place that nothing holds now.
  bool OfPlaceLeft(const Page& page) const;
  int PagesOfPlacesLeft() const;
  void Load(size_t index);

  std::filesystem::path path_;
  std::ifstream file_;
  AtlasHeader header_;
  std::streamoff pixels_start_ = 0;
  std::vector<AtlasEntry> entries_;
  std::vector<SpritePtr> sprites_;
  std::vector<Group> groups_;
  std::vector<Page> pages_;
  SpritePtr white_;
  std::shared_ptr<Texture> texture_;
  std::vector<int> free_layers_;
  int largest_group_ = 0;  ///< In pages, of those of one place.
  static constexpr int kNotLoaded = -1;
  static constexpr int kNoPlace = 0;  ///< The group of the sprites of no one place.
  /// The layer of each sprite whose pixels are there. Apart from the entries, so that the look-up of a
  /// sprite drawn every frame stays in the cache.
  std::vector<int> loaded_layers_;
  /// Of each sprite: whether it has been asked for and not yet taken.
  std::vector<bool> asked_;
  /// Of each sprite: whether it is in `due_`.
  std::vector<bool> is_due_;
  std::vector<int> due_;
  int64_t bytes_asked_ = 0;
  /// Of `LoadFirst`, less those loaded since.
  std::vector<int> first_;
  std::unique_ptr<SpriteUnpacker> unpacker_;
  int64_t frame_ = kFramesKept + 1;
  int64_t sweep_at_ = 0;  ///< The frame at which to let go what is unused.
  std::optional<Remake> remake_;
  /// Changes whenever a page gets a layer or loses one.
  int64_t layout_ = 0;
  /// Whether the texture is to shrink once nothing is to be loaded ahead.
  bool shrinks_ = false;
  int grid_pixels_ = AtlasEntry::kGrid;  ///< How many pixels stand for `kGrid` baked ones.
  Waits waits_;
  bool keeps_up_ = false;  ///< Of `KeepUp`.
};

}  // namespace engine
