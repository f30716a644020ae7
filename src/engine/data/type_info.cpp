/*
 * Works on values through the type tables of their classes: finds fields and operations by name,
 * and loads, writes and copies whole values. A `Reflection` pairs an address with its table, and
 * the walks climb from a class to its bases, adjusting the address at each step. Classes enter one
 * shared registry through `detail::RegisterType`, where `FindType` and `CreateByName` look them
 * up.
 */
#include "engine/data/type_info.h"

#include <fmt/format.h>

#include <map>

#include "engine/base/traits.h"

namespace engine {
namespace {

// Built on first use, so a registration may come from any static initialiser, whatever the order.
// A multimap keeps both entries of a doubled name, which `FindType` needs to notice it.
auto& Registry() {
  static std::multimap<std::string_view, const TypeInfo& (*)()> types;
  return types;
}

// A base may lie at another address within the object, hence `to_base`. Past the last base the
// type is null, which ends the callers' loops.
Reflection BaseOf(Reflection value) {
  return {value.type->base, value.type->base ? value.type->to_base(value.address) : nullptr};
}

void FinishLoading(Reflection value) {
  if (value.type->after_load) value.type->after_load(value.address);
}

}  // namespace

std::string TypeInfo::Name() const {
  return TypeName(id);
}

// A null `argument` leaves the value as `make_argument` made it. The empty context reads strictly
// and has no resolver for references.
void BoundOperation::Call(const Node& argument) const {
  if (!info->argument_type) return info->call(owner, nullptr);
  const std::shared_ptr<void> value = info->make_argument();
  if (!argument.IsNull()) info->argument_type->read(value.get(), argument, {});
  info->call(owner, value.get());
}

// Goes from the class up to its bases, so a derived field hides a base's field of the same name.
BoundField FindField(Reflection value, std::string_view name) {
  for (; value.type; value = BaseOf(value)) {
    for (const FieldInfo& field : value.type->fields) {
      if (field.name == name) return {&field, field.address(value.address)};
    }
  }
  return {};
}

BoundOperation FindOperation(Reflection value, std::string_view name) {
  for (; value.type; value = BaseOf(value)) {
    for (const OperationInfo& operation : value.type->operations) {
      if (operation.name == name) return {&operation, value.address};
    }
  }
  return {};
}

std::vector<BoundField> FieldsOf(Reflection value) {
  if (!value.type) return {};
  std::vector<BoundField> fields = FieldsOf(BaseOf(value));
  for (const FieldInfo& field : value.type->fields) fields.push_back({&field, field.address(value.address)});
  return fields;
}

void ReadFields(Reflection value, const Node& map, const ReadContext& context) {
  const bool strict = context.strictness == Strictness::Strict;
  for (const Node& entry : map.Entries()) {
    const BoundField field = FindField(value, entry.Key());
    if (!field && strict) entry.Fail(fmt::format("{} has no field '{}'", value.type->Name(), entry.Key()));
    // A lenient null keeps the field's present value, while a strict one goes to the field's own
    // reader.
    if (field && (strict || !entry.IsNull())) field.info->type->read(field.address, entry, context);
  }
  // Comes after the last entry, so the hook sees all the fields that were read.
  FinishLoading(value);
}

Node WriteFields(Reflection value) {
  Node map = Node::Map();
  for (const BoundField& field : FieldsOf(value)) map.Set(std::string(field.info->name), field.Write());
  return map;
}

void CopyFields(Reflection to, Reflection from, const CloneMap& copies) {
  // `to` and `from` climb in step, and one table serves both addresses, so the two must be of the
  // same class.
  for (Reflection part = to; part.type; part = BaseOf(part), from = BaseOf(from)) {
    for (const FieldInfo& field : part.type->fields) {
      field.type->copy(field.address(part.address), field.address(from.address), copies);
    }
  }
  FinishLoading(to);
}

const TypeInfo* FindType(std::string_view name) {
  const auto [first, last] = Registry().equal_range(name);
  if (first == last) return nullptr;
  // A doubled name is reported when it is looked up; an exception thrown during static
  // initialisation would end the program.
  if (std::next(first) != last)
    throw std::logic_error(fmt::format("Two classes are registered as '{}'", name));
  return &first->second();
}

std::vector<std::string> RegisteredTypeNames() {
  std::vector<std::string> names;
  for (const auto& [name, type] : Registry()) names.emplace_back(name);
  return names;
}

std::unique_ptr<Described> CreateByName(std::string_view name, const Node& place) {
  const TypeInfo* type = FindType(name);
  if (!type) place.Fail(fmt::format("unknown type '{}'", name));
  if (!type->create) place.Fail(fmt::format("'{}' cannot be created on its own", name));
  return std::unique_ptr<Described>(type->create());
}

// The registry keeps only a view of `name`, so its characters must outlive the registry.
bool detail::RegisterType(std::string_view name, const TypeInfo& (*type)()) {
  Registry().emplace(name, type);
  return true;
}

}  // namespace engine
