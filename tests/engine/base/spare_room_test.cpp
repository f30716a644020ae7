/*
 * Checks that vectors keep their contents while their spare capacity is cut down to a quarter of
 * their size, and that one with too little to gain is left where it is.
 */
#include "engine/base/spare_room.h"

#include <gmock/gmock.h>

#include <memory>
#include <numeric>
#include <vector>

namespace engine {
namespace {

std::vector<int> Numbers(size_t count, size_t room) {
  std::vector<int> numbers;
  numbers.reserve(room);
  numbers.resize(count);
  std::iota(numbers.begin(), numbers.end(), 0);
  return numbers;
}

// Rooms in ints: 16 KiB is worth giving back.
TEST(GiveBackSpareRoom, LeavesAQuarterMoreThanItHoldsOnlyWhereMostOfALargeRoomIsSpare) {
  struct Case {
    size_t count, room, room_after;
  };
  // 100 ints in a room of 100000 end with 100 + 100 / 4 = 125. With 50000 only half the room is
  // spare, so it stays, and 4000 four-byte ints take 16000 bytes, just under the 16 KiB limit.
  for (const auto& [count, room, room_after] :
       {Case{100, 100000, 125}, Case{0, 100000, 0}, Case{40000, 100000, 50000}, Case{50000, 100000, 100000},
        Case{10, 4000, 4000}}) {
    std::vector<int> numbers = Numbers(count, room);
    const int* before = numbers.data();
    GiveBackSpareRoom(numbers);
    EXPECT_EQ(numbers, Numbers(count, count)) << count << " in " << room;
    EXPECT_EQ(numbers.capacity(), room_after) << count << " in " << room;
    if (room_after == room) {
      // The same address shows that nothing was reallocated.
      EXPECT_EQ(numbers.data(), before) << "moved, " << count << " in " << room;
    }
  }
}

TEST(GiveBackSpareRoom, MovesWhatCannotBeCopiedAndTakesSeveralAtOnce) {
  std::vector<std::unique_ptr<int>> owned;
  owned.reserve(10000);
  for (int i = 0; i < 8; ++i) owned.push_back(std::make_unique<int>(i));
  const int* third = owned[2].get();
  std::vector<int> numbers = Numbers(8, 100000);
  GiveBackSpareRoom(owned, numbers);
  ASSERT_EQ(owned.size(), 8u);
  // The ints themselves stay where they were; only their owners move.
  EXPECT_EQ(owned[2].get(), third);
  EXPECT_EQ(*owned[7], 7);
  EXPECT_EQ(owned.capacity(), 10u);
  EXPECT_EQ(numbers.capacity(), 10u);
}

}  // namespace
}  // namespace engine
