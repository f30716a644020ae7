#pragma once

#include <map>
#include <span>
#include <string>

#include "library/util/instance_behaviour.h"
#include "services/services.h"

namespace services {

/// An entry of a registry: a name for a resource, which is given directly or by its file's name.
template <class Resource>
class CategoryManagerEntity {
 public:
  using ResourcePtr = std::shared_ptr<Resource>;

  virtual ~CategoryManagerEntity() = default;
  virtual const std::string& GetName() const = 0;
  virtual const std::string& GetFileName() const = 0;
  virtual ResourcePtr GetObject() const = 0;
};

/// A key into a registry.
class CategoryManagerType {
 public:
  virtual ~CategoryManagerType() = default;
  virtual void SetValue(std::string value) = 0;
  virtual const std::string& GetValue() const = 0;
};

/// A service that finds resources by name. Of two entries with one name, the later counts.
template <class Class, class Custom>
class CategoryManagerBase : public InstanceBehaviour<Class> {
 public:
  using ResourcePtr = typename Custom::ResourcePtr;

  void OnCreate() override {
    InstanceBehaviour<Class>::OnCreate();
    for (const Custom& entry : Entries()) m_Dictionary[entry.GetName()] = entry;
  }

  /// A name with no entry is tried as a file's name.
  ResourcePtr GetObject(const std::string& type) const {
    const auto entry = m_Dictionary.find(type);
    if (entry == m_Dictionary.end()) return LoadObject(type);
    const ResourcePtr object = entry->second.GetObject();
    return object ? object : LoadObject(entry->second.GetFileName());
  }

  virtual ResourcePtr LoadObject(const std::string& file_name) const = 0;

 protected:
  virtual std::span<const Custom> Entries() const = 0;

 private:
  std::map<std::string, Custom> m_Dictionary;
};

}  // namespace services
