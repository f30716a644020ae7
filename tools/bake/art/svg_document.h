#pragma once

#include <memory>
#include <optional>

#include "engine/math/rect.h"
#include "engine/render/bitmap.h"
#include "tools/bake/step.h"

struct _xmlDoc;
struct _xmlNode;
struct _RsvgHandle;

namespace bake {

/// An SVG file that can be asked for attributes and painted piece by piece. Rectangles are in the file's own
/// coordinates, so y runs down.
class SvgDocument {
 public:
  using Element = _xmlNode*;

  explicit SvgDocument(const File& file);

  Element Root() const;
  /// The top-level groups that have an id.
  std::vector<Element> NamedGroups() const;
  static std::optional<std::string> Attribute(Element element, const char* name);
  /// An attribute of exactly `count` numbers, if the element has it.
  std::optional<std::vector<float>> Numbers(Element element, const char* name, size_t count) const;

  /// A rectangle around all that the element paints, perhaps a loose one.
  engine::Rect Reach(Element element) const;
  /// The element alone, with `area` stretched over `size` pixels.
  engine::Bitmap Paint(Element element, engine::Rect area, engine::Vec2i size) const;

  [[noreturn]] void Fail(Element element, std::string_view reason) const;

 private:
  void ParseXml(const std::string& text);
  void FitViewport();
  void LoadPainter();
  std::string Selector(Element element) const;

  std::string file_name_;
  bool has_filters_;
  engine::Rect view_box_;
  std::shared_ptr<_xmlDoc> xml_;
  std::shared_ptr<_RsvgHandle> painter_;
};

}  // namespace bake
