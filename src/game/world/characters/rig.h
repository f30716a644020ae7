#pragma once

namespace game {

/// What the code relies on in every character. Paths start at the character's own object.
namespace rig {

inline constexpr float kWorldScale = 3.92f;

inline constexpr char kHead[] = "Body1/Spine1/Spine2/Spine3/Head 1";
inline constexpr char kRightUpperArm[] = "Body1/Spine1/Spine2/Spine3/RightArm1 1";
inline constexpr char kRightForearm[] = "Body1/Spine1/Spine2/Spine3/RightArm1 1/RightArm2 1";
inline constexpr char kRightHand[] = "Body1/Spine1/Spine2/Spine3/RightArm1 1/RightArm2 1/RightArm3 1";
inline constexpr char kLeftUpperArm[] = "Body1/Spine1/Spine2/Spine3/LeftArm1 1";
inline constexpr char kLeftForearm[] = "Body1/Spine1/Spine2/Spine3/LeftArm1 1/LeftArm2 1";
inline constexpr char kLeftHand[] = "Body1/Spine1/Spine2/Spine3/LeftArm1 1/LeftArm2 1/LeftArm3 1";
inline constexpr char kRightThigh[] = "Body1/RightLeg1 1";
inline constexpr char kRightShin[] = "Body1/RightLeg1 1/RightLeg2 1";
inline constexpr char kRightFoot[] = "Body1/RightLeg1 1/RightLeg2 1/RightLeg3 1";
inline constexpr char kLeftThigh[] = "Body1/LeftLeg1 1";
inline constexpr char kLeftShin[] = "Body1/LeftLeg1 1/LeftLeg2 1";
inline constexpr char kLeftFoot[] = "Body1/LeftLeg1 1/LeftLeg2 1/LeftLeg3 1";
/// The triggers that take a leg cast, each with the foot "Leg3" as its child.
inline constexpr char kRightAnkle[] = "Body1/RightLeg1 1/RightLeg2 1/RightLeg3 1/Ankle";
inline constexpr char kLeftAnkle[] = "Body1/LeftLeg1 1/LeftLeg2 1/LeftLeg3 1/Ankle";

// Layers of the body's animator
inline constexpr int kPoseLayer = 1;
inline constexpr int kDragLayer = 3;

}  // namespace rig

}  // namespace game
