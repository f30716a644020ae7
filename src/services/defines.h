#pragma once

namespace services {

/// What is decided when the app is built.
namespace Defines {

inline constexpr bool shouldShowSoundButtonInIntro = false;

}  // namespace Defines

}  // namespace services
