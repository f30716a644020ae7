#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

namespace engine {

namespace detail {

/// How far a cast moves a pointer, by the class of the whole object: it never changes for a class, so what
/// is worked out once stays true. The classes met last sit in a small table by their address, in front of
/// all that have been met.
class CastOffsets {
 public:
  static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;

  template <class Work>
  std::ptrdiff_t Of(const std::type_info& type, const Work& work_out) {
    Recent& recent = recent_[Slot(type)];
    if (recent.type == &type) return recent.offset;
    const auto [known, is_new] = all_.try_emplace(&type, kNone);
    if (is_new) known->second = work_out();
    recent = {&type, known->second};
    return known->second;
  }

 private:
  struct Recent {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = kNone;
  };
  static constexpr size_t kRecentBits = 5;

  static size_t Slot(const std::type_info& type) {
    constexpr uint64_t kSpread = 0x9E3779B97F4A7C15;  // An odd number with its bits well mixed.
    return static_cast<size_t>(reinterpret_cast<uintptr_t>(&type) * kSpread >> (64 - kRecentBits));
  }

  std::array<Recent, size_t{1} << kRecentBits> recent_{};
  std::unordered_map<const std::type_info*, std::ptrdiff_t> all_;
};

}  // namespace detail

/// `dynamic_cast<T*>(from)` for the searches that run every frame. The standard cast compares class names
/// letter by letter at each step through the bases, yet its answer depends only on the class of the whole
/// object, so this works it out once for each such class and then only looks it up.
template <class T, class From>
T* QuickCast(From* from) {
  if (!from) return nullptr;
  // Everything runs on the main thread.
  static detail::CastOffsets offsets;
  const auto* start = reinterpret_cast<const char*>(from);
  const std::ptrdiff_t offset = offsets.Of(typeid(*from), [from, start]() -> std::ptrdiff_t {
    T* cast = dynamic_cast<T*>(from);
    return cast ? reinterpret_cast<const char*>(cast) - start : detail::CastOffsets::kNone;
  });
  if (offset == detail::CastOffsets::kNone) return nullptr;
  return reinterpret_cast<T*>(const_cast<char*>(start + offset));
}

}  // namespace engine
