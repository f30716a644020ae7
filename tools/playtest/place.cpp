/*
 * Reads where a script points and works it out anew at each call, as a world point or as a pixel.
 * Read picks one of three kinds, and WorldPoint and Pixel convert between them through the main
 * camera. Places by an object go through LivingObject, which throws once the object is gone.
 */
#include "tools/playtest/place.h"

#include "engine/platform/screen.h"
#include "tools/playtest/aim/picture.h"
#include "tools/playtest/aiming.h"
#include "tools/playtest/names.h"

namespace playtest {
namespace {

/// Two numbers with a comma between them and `unit` after each.
std::optional<Vec2> ParsePair(std::string_view text, std::string_view unit) {
  const std::vector<std::string_view> parts = Split(text, ',');
  // Anything else is no error here: the empty result lets Read try the next form.
  if (parts.size() != 2) return std::nullopt;
  Vec2 pair;
  for (int axis = 0; axis < 2; ++axis) {
    if (!parts[axis].ends_with(unit)) return std::nullopt;
    const auto number = ParseNumber<float>(parts[axis].substr(0, parts[axis].size() - unit.size()));
    if (!number) return std::nullopt;
    pair[axis] = *number;
  }
  return pair;
}

}  // namespace

Vec2 NextPoint(Words& words) {
  const std::string word = words.Next("a point");
  if (const auto point = ParsePair(word, "")) return *point;
  throw Failure("\"{}\" is not a point such as 3,-1.5", word);
}

Place Place::Read(const Session& session, Words& words) {
  const std::string word = words.Next("a place");
  // Numbers are tried before names, so an object called "3,4" cannot be reached by that name.
  if (const auto point = ParsePair(word, "")) return InWorld(*point);
  // "50%,20%" is kept as 0.5,0.2, which is pixel 500,100 on a screen of 1000 by 500.
  if (const auto percent = ParsePair(word, "%")) return OnScreen(*percent / 100.f);
  Place place;
  // "of" is looked for only after "middle"; without it, "middle" is taken as an object's name.
  place.middle_ = word == "middle" && words.Accept("of");
  place.object_ = TheOneNamed(session, place.middle_ ? words.Next("an object") : word);
  if (words.Accept("+")) place.offset_ = NextPoint(words);
  return place;
}

Place Place::InWorld(Vec2 point) {
  Place place;
  place.kind_ = Kind::World;
  place.point_ = point;
  return place;
}

Place Place::OnScreen(Vec2 fraction) {
  Place place;
  place.kind_ = Kind::Screen;
  place.point_ = fraction;
  return place;
}

bool Place::IsInWorld() const {
  return kind_ == Kind::World || (kind_ == Kind::Object && !IsGui(LivingObject()));
}

Vec2 Place::WorldPoint() const {
  if (kind_ == Kind::Object) return Vec2(LivingObject().Position()) + Offset();
  // A place on the screen has no fixed world point: the answer changes as the camera moves.
  return kind_ == Kind::World ? point_ : Vec2(MainCamera().ScreenToWorld(WithZ(Pixel(), 0)));
}

Vec2 Place::Pixel() const {
  if (kind_ == Kind::Object) return PixelOf(LivingObject(), Offset());
  return kind_ == Kind::World ? Vec2(MainCamera().WorldToScreen(WithZ(point_, 0)))
                              : point_ * Vec2(Screen::Size());
}

SceneObject& Place::LivingObject() const {
  if (!object_) throw Failure("the object has been destroyed meanwhile");
  return *object_;
}

Vec2 Place::Offset() const {
  Vec2 offset = offset_.value_or(Vec2());
  if (!middle_) return offset;
  const SceneObject& object = LivingObject();
  const std::optional<Rect> drawn = PictureOf(object);
  if (!drawn) throw Failure("{} draws nothing", object.Path());
  // The position is taken off because callers measure from it. With the object at 2,0, its picture
  // centred on 2,1 and an offset of 0,1, this gives 0,2, and WorldPoint gives 2,2.
  return offset + drawn->Center() - Vec2(object.Position());
}

}  // namespace playtest
