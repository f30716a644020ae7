#include "game/world/camera/floor.h"

namespace game {

DEFINE_TYPE(Floor) {
  FIELD(_xmasGiftsPositions);
}

}  // namespace game
