/*
 * Photographs characters on contact sheets: everyone as they start, then expressions, idles, poses
 * with conditions, and garments. Each sheet is filled by adding people and posing them, and Save
 * photographs them and clears the stage for the next. All the sheets share one session and one
 * stage, and the hospital has to be entered first, because people are created under the app's
 * current floor.
 */
#include "engine/animation/animator.h"
#include "engine/data/resources.h"
#include "engine/scene/templates.h"
#include "game/props/clinic/conditions/sick_mode.h"
#include "game/world/app.h"
#include "game/world/characters/bubbles_controller.h"
#include "game/world/characters/character.h"
#include "game/world/characters/clothes_manager.h"
#include "game/world/characters/rig.h"
#include "game/world/objects/custody.h"
#include "tools/playtest/command.h"
#include "tools/playtest/game/enter.h"
#include "tools/playtest/studio.h"

namespace playtest {
namespace {

using game::Character;

constexpr int kColumns = 8;
constexpr float kColumnWidth = 2.6f;
constexpr float kRowHeight = 4.6f;
constexpr float kPixelsPerUnit = 72;
/// High above the hospital, where nothing else is drawn.
constexpr Vec3 kStage{0, 120, 0};
constexpr Color kPaper{0.93f, 0.95f, 0.97f};

/// People in rows, posed one by one, and photographed together in the game that they belong to.
class Sheet {
 public:
  explicit Sheet(Session& session) : session_(session) {}

  Character& Add(std::string_view person) {
    // Places fill from left to right, then downwards: the tenth person finds count_ at 9, so row 1
    // and column 1, at x 2.6 and y 115.4.
    const int row = count_ / kColumns, column = count_ % kColumns;
    ++count_;
    const Handle<SceneObject> object =
        Instantiate(Templates::Get(person), game::App::Instance()->GetCurrentFloorObject());
    object->SetPosition(kStage + Vec3(column * kColumnWidth, -row * kRowHeight, 0));
    session_.Step();
    game::Pin(*object);
    // The step lets the new object run for a frame, which may move it, so its place is set again
    // once it is pinned.
    object->SetPosition(kStage + Vec3(column * kColumnWidth, -row * kRowHeight, 0));
    people_.push_back(object);
    return *object->GetComponent<Character>();
  }

  void Wait(float seconds) { session_.Wait(seconds); }

  /// Leaves the rest of the row empty.
  void EndRow() { count_ = (count_ + kColumns - 1) / kColumns * kColumns; }

  /// Lets the poses settle, photographs them and clears the stage.
  void Save(const std::filesystem::path& file, float seconds = 1.5f) {
    session_.Wait(seconds);
    const int rows = (count_ + kColumns - 1) / kColumns;
    // The area reaches from 0.4 below the lowest row's positions to 4.2 above the top row's: 9
    // people make two rows, which span y from 115 to 124.2. It begins half a column left of the
    // first position.
    const Rect area{kStage.x - kColumnWidth / 2, kStage.y - (rows - 1) * kRowHeight - 0.4f,
                    (kColumns + 0.5f) * kColumnWidth, rows * kRowHeight};
    SavePicture(session_.GetPainter().Photograph(area, kPixelsPerUnit, kPaper), file);
    for (const Handle<SceneObject>& person : people_) {
      // Done for each person, bubble or not, while the Character is still there to be named.
      game::App::Instance()->m_BubblesController->RequestHideBubble(*person->GetComponent<Character>());
      Destroy(person);
    }
    people_.clear();
    count_ = 0;
    session_.Wait(0.5f);
  }

 private:
  Session& session_;
  std::vector<Handle<SceneObject>> people_;
  int count_ = 0;
};

std::vector<std::string> Everyone() {
  std::vector<std::string> people;
  for (const std::string& name : Resources::ListDocuments("templates/people")) {
    // Names with a slash lie in deeper folders and are passed over, as are templates without a
    // Character.
    if (name.find('/') == std::string::npos && Templates::Get("people/" + name).GetComponent<Character>())
      people.push_back("people/" + name);
  }
  return people;
}

void ShootExpressions(Sheet& sheet, const std::filesystem::path& folder) {
  using enum game::ExpressionType;
  for (const auto type : {Neutral, Smile, Open, Eat, Laugh, Wow, Mad, Drink, Talk, Breath, Shut}) {
    sheet.Add("people/girl_tia").PlayFacialExpressionFast(type);
    sheet.Add("people/grandpa_joe").PlayFacialExpressionFast(type);
  }
  sheet.Save(folder / "expressions.png", 0.25f);
}

/// Each idle makes its gesture at its own moment, so each row is that much older than the next.
void ShootIdles(Sheet& sheet, const std::filesystem::path& folder) {
  // Seconds of age at the photograph, by row. The waits between rows are 9.2 - 5.2 = 4 and 5.2 -
  // 2.4 = 2.8, and Save adds the last 2.4, so the first row gets 9.2 in all, besides the steps
  // that Add takes.
  constexpr float kAges[] = {9.2f, 5.2f, 2.4f};
  for (size_t row = 0; row < std::size(kAges); ++row) {
    for (int idle = 0; idle < 4; ++idle) {
      Character& person = sheet.Add("people/nurse_rosa");
      person.m_IdleIndex = idle;
      person.m_Animator->SetInteger("IdleIndex", idle);
    }
    // Four idles fill half a row; the rest is skipped so that each age has a row to itself.
    sheet.EndRow();
    if (row + 1 < std::size(kAges)) sheet.Wait(kAges[row] - kAges[row + 1]);
  }
  sheet.Save(folder / "idles.png", kAges[std::size(kAges) - 1]);
}

void ShootPoses(Sheet& sheet, const std::filesystem::path& folder) {
  for (const char* bool_name : {"Sit", "Lie"})
    sheet.Add("people/teen_noah").SetAnimatorState(bool_name, true);
  for (const int layer : {4, 5}) sheet.Add("people/teen_noah").m_Animator->SetLayerWeight(layer, 1);
  // One drag direction each: a single axis at full strength and the other at zero.
  for (const Vec2& power : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, 1), Vec2(0, -1)}) {
    Character& person = sheet.Add("people/boy_max");
    person.m_Animator->SetLayerWeight(game::rig::kDragLayer, 1);
    person.m_Animator->SetFloat("DragPowerHorizontal", power.x);
    person.m_Animator->SetFloat("DragPowerVertical", power.y);
  }
  for (int condition = 1; condition <= 7; ++condition) {
    Character& person = sheet.Add("people/father_ravi");
    game::SickMode& sickness = *person.m_SickMode();
    sickness.m_SickType = static_cast<game::ConditionType>(condition);
    sickness.ApplyCondition(sickness.m_SickType, true);
    game::App::Instance()->m_BubblesController->RequestShowBubble(person);
  }
  sheet.Save(folder / "poses.png");
}

void ShootGarments(Sheet& sheet, const std::filesystem::path& folder) {
  for (const game::ClothesParameter& look : game::App::Instance()->m_Clothes->m_Clothes) {
    Character& person = sheet.Add("people/teen_lou");
    // A bare object named after the look serves as the garment, created under the person's own
    // parent.
    const Handle<SceneObject> garment = SceneObject::Create(look.m_Name, person.Owner().Parent());
    person.ApplyClothes(*garment, look);
  }
  sheet.Save(folder / "garments.png");
}

/// Everyone dressed as they start, every face, pose and condition, and every garment worn.
void ShootPeople(const std::filesystem::path& folder) {
  Session session;
  Enter(session, 3, game::FloorSide::Left);
  Sheet sheet(session);
  for (const std::string& person : Everyone()) sheet.Add(person);
  sheet.Save(folder / "people.png");
  ShootExpressions(sheet, folder);
  ShootIdles(sheet, folder);
  ShootPoses(sheet, folder);
  ShootGarments(sheet, folder);
  session.Quit();
}

const Rows<ShotSeries> kSeries{{"people", ShootPeople}};

}  // namespace
}  // namespace playtest
