#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct TypeInfo;

/// A value together with the table of its fields.
struct Reflection {
  const TypeInfo* type;
  void* address;
};

/// Base of the classes that data can create by name: components, and records that stand in for a base or
/// interface.
class Described {
 public:
  virtual ~Described() = default;
  /// Supplied by `DECLARE_TYPE`.
  virtual Reflection Reflect() const = 0;
};

/// Names an object without pointing at it. Slots are used again; serial numbers only grow.
struct ObjectId {
  uint32_t slot = 0;
  uint32_t serial = 0;

  bool IsAlive() const { return serial != 0 && living_serials[slot] == serial; }
  bool operator==(const ObjectId&) const = default;

  /// By slot: the serial number of the object that lives there, or 0.
  static inline uint32_t* living_serials = nullptr;
};

/// Base of whatever a `Handle` can refer to: scene objects and components.
class Object : public Described {
 public:
  Object();
  ~Object() override;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return id_; }
  /// False once destroyed. The memory stays until the frame ends, so a callback may destroy its own object.
  bool IsAlive() const { return id_.IsAlive(); }
  virtual std::string ToString() const = 0;

 protected:
  /// Makes every handle to this object false.
  void Retire();

 private:
  ObjectId id_;
};

}  // namespace engine
