#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/base/object.h"
#include "engine/data/node.h"

namespace engine {

/// Whether an object is of the class that a reference asks for.
using ObjectFilter = std::function<bool(const Object&)>;

/// Finds what the references in a scene or template mean.
class ReferenceResolver {
 public:
  /// The object at the path in `reference`, or its first component, that `accepts`. `wanted` describes it for
  /// errors.
  virtual Object& Resolve(const Node& reference, const ObjectFilter& accepts,
                          std::string_view wanted) const = 0;

 protected:
  ~ReferenceResolver() = default;
};

/// A lenient reader passes over unknown fields, and over nulls where a value belongs.
enum class Strictness { Strict, Lenient };

struct ReadContext {
  Strictness strictness = Strictness::Strict;
  const ReferenceResolver* references = nullptr;
};

/// From the parts of an object being cloned to their copies.
using CloneMap = std::unordered_map<const Object*, Object*>;

/// What can be done with a value whose C++ type is known only at run time.
struct ValueType {
  const std::type_info& id;
  void (*read)(void* value, const Node&, const ReadContext&);
  Node (*write)(const void* value);
  void (*copy)(void* to, const void* from, const CloneMap&);
};

struct FieldInfo {
  std::string_view name;
  const ValueType* type;
  void* (*address)(void* owner);
};

/// A member function that data may call by name.
struct OperationInfo {
  std::string_view name;
  void (*call)(void* owner, const void* argument);
  const ValueType* argument_type = nullptr;  ///< Null when it takes no argument.
  std::shared_ptr<void> (*make_argument)() = nullptr;
};

/// The table that `DEFINE_TYPE` fills for one class. Loading, cloning, animation and JSON all work from it.
struct TypeInfo {
  const std::type_info& id;
  const TypeInfo* base = nullptr;
  void* (*to_base)(void*) = nullptr;
  Described* (*create)() = nullptr;  ///< Null for an abstract class or a plain record.
  void (*after_load)(void*) = nullptr;
  unsigned traits = 0;  ///< See `Component::TraitsOf`.
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;

  std::string Name() const;
};

/// One field of one value.
struct BoundField {
  const FieldInfo* info = nullptr;
  void* address = nullptr;

  explicit operator bool() const { return info != nullptr; }
  Node Write() const { return info->type->write(address); }
  /// The field, if it is exactly a `T`.
  template <class T>
  T* As() const {
    return info && info->type->id == typeid(T) ? static_cast<T*>(address) : nullptr;
  }
};

/// One operation of one value.
struct BoundOperation {
  const OperationInfo* info = nullptr;
  void* owner = nullptr;

  explicit operator bool() const { return info != nullptr; }
  /// Reads the operation's argument, if it takes one, and calls it.
  void Call(const Node& argument = {}) const;
};

BoundField FindField(Reflection value, std::string_view name);
BoundOperation FindOperation(Reflection value, std::string_view name);
/// All fields, those of the bases first.
std::vector<BoundField> FieldsOf(Reflection value);

/// Sets the fields that `map` names; the others keep their values.
void ReadFields(Reflection value, const Node& map, const ReadContext& context);
Node WriteFields(Reflection value);
/// Between two values of one class.
void CopyFields(Reflection to, Reflection from, const CloneMap& copies);

/// The class that `DEFINE_TYPE` registered under `name`, or null.
const TypeInfo* FindType(std::string_view name);
/// The names of all registered classes, sorted.
std::vector<std::string> RegisteredTypeNames();
/// A new value of the class called `name`. Errors point at `place`.
std::unique_ptr<Described> CreateByName(std::string_view name, const Node& place);

namespace detail {
bool RegisterType(std::string_view name, const TypeInfo& (*type)());
}

}  // namespace engine
