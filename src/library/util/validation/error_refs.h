#pragma once

// Errors in authored data that say where they were found.

#include "engine/scene/scene_object.h"
#include "library/functional/option.h"
#include "library/util/validation.h"

namespace library {

/// The place of an error.
class IErrorRef {
 public:
  virtual ~IErrorRef() = default;
  virtual std::string AsString() const = 0;
  /// What a tool can select to show the place.
  virtual Option<Handle<Object>> GetContext() const { return None; }
};
using ErrorRefPtr = std::shared_ptr<const IErrorRef>;

/// An error that knows its place.
class ISceneObjectError : public virtual IError {
 public:
  virtual const ErrorRefPtr& errorRef() const = 0;
};

/// An error as plain text, from anywhere but a component's own checks.
class Error final : public IError {
 public:
  explicit Error(std::string error) : error(std::move(error)) {}
  std::string AsString() const override { return error; }

 private:
  std::string error;
};

/// A component's own error, with its place.
class CustomErrorWithRef final : public ISceneObjectError, public ICustomError {
 public:
  CustomErrorWithRef(CustomError error, ErrorRefPtr place)
      : error(std::move(error)), place_(std::move(place)) {}
  CustomErrorWithRef(std::string error, ErrorRefPtr place)
      : error(std::move(error)), place_(std::move(place)) {}

  const ErrorRefPtr& errorRef() const override { return place_; }
  std::string AsString() const override;

  const CustomError error;

 private:
  ErrorRefPtr place_;
};

/// The field under the message, in a tool that shows both.
struct FieldBelowRef final : IErrorRef {
  std::string AsString() const override { return "field below"; }

  static const ErrorRefPtr _;
};

/// An object of a scene, by the names that they had then.
struct SceneErrorRef final : IErrorRef {
  SceneErrorRef(const Scene& scene, const SceneObject& go, std::string path);
  std::string AsString() const override;

  const std::string scenePath, sceneObjectName, path;
};

/// An object inside a template.
class TemplateErrorRef final : public IErrorRef {
 public:
  TemplateErrorRef(Handle<Object> root, Handle<SceneObject> go, std::string path)
      : go(go), path(std::move(path)), template_(root) {}
  std::string AsString() const override;
  Option<Handle<Object>> GetContext() const override { return Some(template_); }

  const Handle<SceneObject> go;
  const std::string path;

 private:
  Handle<Object> template_;
};

/// A template or component that only holds data.
class DataAssetErrorRef final : public IErrorRef {
 public:
  DataAssetErrorRef(Handle<Object> data_asset, std::string path)
      : dataAsset(data_asset), path(std::move(path)) {}
  std::string AsString() const override;
  Option<Handle<Object>> GetContext() const override { return Some(dataAsset); }

  const Handle<Object> dataAsset;

 private:
  std::string path;
};

/// Any object or component, which may be gone by the time the error is read.
struct ObjectErrorRef : IErrorRef {
  ObjectErrorRef(Handle<Object> o, std::string path) : o(o), path(std::move(path)) {}
  std::string AsString() const override;
  Option<Handle<Object>> GetContext() const override { return Some(o); }

  const Handle<Object> o;
  const std::string path;
};

/// The same for a scene object.
struct SceneObjectErrorRef final : ObjectErrorRef {
  SceneObjectErrorRef(Handle<SceneObject> go, std::string path)
      : ObjectErrorRef(go, std::move(path)), go(go) {}

  const Handle<SceneObject> go;
};

namespace ValidatorExts {

/// The same error with "[prefix] " ahead of its text. Throws for a kind of error that is not declared here.
std::shared_ptr<const ICustomError> Prefix(const std::shared_ptr<const ICustomError>& error,
                                           const std::string& prefix);
CustomErrors Prefix(CustomErrors errors, const std::string& prefix);

}  // namespace ValidatorExts
}  // namespace library
