#pragma once

// The stored forms of preferences. Players' devices hold values in these forms, so they never change.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/traits.h"
#include "library/functional/option.h"
#include "library/util/duration.h"

namespace library {

/// A date and time, exact to the tick.
using Instant = std::chrono::sys_time<TimeSpan>;

/// Turns a value into what is stored, and back.
template <class SourceT, class StoreT>
class ISerializer {
 public:
  virtual ~ISerializer() = default;

  /// None when `stored` is no valid encoding.
  virtual Option<SourceT> Read(const StoreT& stored) const = 0;
  virtual StoreT Write(const SourceT& value) const = 0;
  /// False for a value that the encoding would garble.
  virtual bool CanWrite(const SourceT&) const { return true; }
};

template <class T>
using TextSerializerPtr = std::shared_ptr<const ISerializer<T, std::string>>;

namespace detail {
std::vector<std::string> SplitAt(std::string_view text, std::string_view separator);
Option<int> ParseEnumText(std::string_view text, std::span<const Enumerator> enumerators);
}  // namespace detail

/// Stores a value as it is.
template <class SourceT>
class IdentitySerializer final : public ISerializer<SourceT, SourceT> {
 public:
  Option<SourceT> Read(const SourceT& stored) const override { return Some(stored); }
  SourceT Write(const SourceT& value) const override { return value; }
};

/// 1 or 0.
class BoolSerializer final : public ISerializer<bool, int> {
 public:
  Option<bool> Read(const int& stored) const override { return Opt(stored == 0 || stored == 1, stored == 1); }
  int Write(const bool& value) const override { return value; }
};

/// The value with its top bit flipped.
class UIntSerializer final : public ISerializer<uint32_t, int> {
 public:
  Option<uint32_t> Read(const int& stored) const override {
    return Some(static_cast<uint32_t>(stored) ^ kTopBit);
  }
  int Write(const uint32_t& value) const override { return static_cast<int>(value ^ kTopBit); }

 private:
  static constexpr uint32_t kTopBit = 1u << 31;
};

/// The enumerator's number.
template <class E>
class EnumIntSerializer final : public ISerializer<E, int> {
 public:
  Option<E> Read(const int& stored) const override {
    return Opt(std::ranges::count(Enumerators<E>(), stored, &Enumerator::value) != 0, static_cast<E>(stored));
  }
  int Write(const E& value) const override { return static_cast<int>(value); }
};

/// Writes the enumerator's number as text; reads any number, a name, or names of flags between commas.
template <class E>
class EnumStringSerializer final : public ISerializer<E, std::string> {
 public:
  Option<E> Read(const std::string& stored) const override {
    return detail::ParseEnumText(stored, Enumerators<E>()).Map([](int n) { return static_cast<E>(n); });
  }
  std::string Write(const E& value) const override { return std::to_string(static_cast<int>(value)); }
};

/// Text, through a pair of functions.
template <class E>
class LambdaStringSerializer final : public ISerializer<E, std::string> {
 public:
  LambdaStringSerializer(std::function<Option<E>(const std::string&)> read,
                         std::function<std::string(const E&)> write)
      : read_(std::move(read)), write_(std::move(write)) {}

  Option<E> Read(const std::string& stored) const override { return read_(stored); }
  std::string Write(const E& value) const override { return write_(value); }

 private:
  std::function<Option<E>(const std::string&)> read_;
  std::function<std::string(const E&)> write_;
};

/// The items with a separator between them. Empty items are dropped in reading.
class StringArraySerializer final : public ISerializer<std::vector<std::string>, std::string> {
 public:
  static constexpr std::string_view SEPARATOR = "\u30AA";

  Option<std::vector<std::string>> Read(const std::string& stored) const override;
  std::string Write(const std::vector<std::string>& items) const override;
  bool CanWrite(const std::vector<std::string>& items) const override;
};

/// A set, in the form of an array.
class StringSetSerializer final : public ISerializer<std::set<std::string>, std::string> {
 public:
  Option<std::set<std::string>> Read(const std::string& stored) const override;
  std::string Write(const std::set<std::string>& items) const override;
  bool CanWrite(const std::set<std::string>& items) const override;
};

/// An array of entries, each a key, a separator and a value. One bad entry spoils the whole.
template <class K, class V>
class StringDictSerializer final : public ISerializer<std::map<K, V>, std::string> {
 public:
  static constexpr std::string_view SEPARATOR = "\u30AB";

  StringDictSerializer(TextSerializerPtr<K> keys, TextSerializerPtr<V> values)
      : keySerializer(std::move(keys)), valueSerializer(std::move(values)) {}

  Option<std::map<K, V>> Read(const std::string& stored) const override {
    std::map<K, V> dictionary;
    if (stored.empty()) return Some(dictionary);
    for (const std::string& entry : detail::SplitAt(stored, StringArraySerializer::SEPARATOR)) {
      const std::vector<std::string> parts = detail::SplitAt(entry, SEPARATOR);
      if (parts.size() != 2) return None;
      const Option<K> key = keySerializer->Read(parts[0]);
      const Option<V> value = valueSerializer->Read(parts[1]);
      if (!key || !value) return None;
      dictionary.insert_or_assign(*key, *value);
    }
    return Some(std::move(dictionary));
  }
  std::string Write(const std::map<K, V>& dictionary) const override {
    return StringArraySerializer().Write(Entries(dictionary));
  }
  bool CanWrite(const std::map<K, V>& dictionary) const override {
    const std::vector<std::string> entries = Entries(dictionary);
    const auto is_pair = [](const std::string& entry) {
      return entry.find(SEPARATOR) == entry.rfind(SEPARATOR);
    };
    return StringArraySerializer().CanWrite(entries) && std::ranges::all_of(entries, is_pair);
  }

 private:
  std::vector<std::string> Entries(const std::map<K, V>& dictionary) const {
    std::vector<std::string> entries;
    for (const auto& [key, value] : dictionary) {
      entries.push_back(keySerializer->Write(key).append(SEPARATOR) + valueSerializer->Write(value));
    }
    return entries;
  }

  TextSerializerPtr<K> keySerializer;
  TextSerializerPtr<V> valueSerializer;
};

/// The number of ticks since the start of year 1, in decimal digits.
class DateTimeSerializer final : public ISerializer<Instant, std::string> {
 public:
  Option<Instant> Read(const std::string& stored) const override;
  std::string Write(const Instant& value) const override;
};

}  // namespace library
