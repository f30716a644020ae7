#pragma once

#include <string>
#include <typeinfo>

/// Names for the sets of members that a record may have. They do nothing: the members are written by hand,
/// as in `Duration` and `MinMaxFloat`.
namespace library::ZelviAnalyzer {

// Of a class

/// A constructor from all fields, in their order.
struct GenConstructorAttribute {};
/// `==` field by field, and `GetHashCode` by `RecordHash`.
struct GenEqualsAttribute {};
/// `ToString`, as in "Span(start: 1, end: 2)".
struct GenToStringAttribute {};
/// The three above.
struct RecordAttribute {};
/// `WithField(value)` for each field, which gives a changed copy.
struct GenWithersAttribute {};
/// `DeepCopy`.
struct GenDeepCopyAttribute {};
/// `GetDiff`, with a text such as "min: diff" for each field that differs.
struct GenDiffsAttribute {};
/// One shared `instance`.
struct SingletonAttribute {};
/// Exactly one of its fields counts at a time.
struct UnionAttribute {};
/// Implements an interface by forwarding to a field.
struct DelegateToAttribute {
  const std::type_info& interfaceType;
  const std::string fieldName;
};

// Of a field

/// An accessor, named like the field without its underscore.
struct PublicAccessorAttribute {};
/// Takes no part in equality, hash or text.
struct RecordExcludeAttribute {};

}  // namespace library::ZelviAnalyzer
