/*
 * Holds one SVG file in two forms: a libxml2 tree, which answers questions about elements and
 * attributes, and a librsvg handle, which measures and paints. The constructor parses the tree,
 * sets its root's width and height, and only then dumps it as text for librsvg, so the handle sees
 * the adjusted size. Elements are handed out as pointers into the tree and are found again in the
 * handle by their id. Every complaint ends in a `std::runtime_error` that begins with file and
 * line.
 */
#include "tools/bake/art/svg_document.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <libxml/parser.h>

#include <algorithm>
#include <mutex>
#include <sstream>

namespace bake {

using namespace engine;

namespace {

const xmlChar* Xml(const char* text) {
  return reinterpret_cast<const xmlChar*>(text);
}

// Takes ownership: libxml2 allocated the text, so it is copied and then released with `xmlFree`.
// The pointer must not be null.
std::string TakeText(xmlChar* text) {
  std::string copy = reinterpret_cast<const char*>(text);
  xmlFree(text);
  return copy;
}

std::string TakeMessage(GError* error) {
  std::string message = error ? error->message : "cannot be painted";
  g_clear_error(&error);
  return message;
}

// Only the size is used, so the painter's origin is the view box's corner; `Reach` and `Paint` add
// the corner back.
RsvgRectangle ViewportFor(Rect rect) {
  return {0, 0, rect.width, rect.height};
}

}  // namespace

SvgDocument::SvgDocument(const File& file)
    : file_name_("content/" + file.path.string()),
      has_filters_(file.bytes.find("filter") != std::string::npos) {
  ParseXml(file.bytes);
  FitViewport();
  LoadPainter();
}

void SvgDocument::ParseXml(const std::string& text) {
  static std::once_flag started;
  std::call_once(started, xmlInitParser);
  const std::shared_ptr<xmlParserCtxt> parser(xmlNewParserCtxt(), xmlFreeParserCtxt);
  xml_.reset(xmlCtxtReadMemory(parser.get(), text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                               XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
             xmlFreeDoc);
  if (xml_) return;
  // The error belongs to the parser context, so it is read while `parser` still lives. The flags
  // above only stop libxml2 from printing it.
  const xmlError* error = xmlCtxtGetLastError(parser.get());
  throw std::runtime_error(
      fmt::format("{}:{}: {}", file_name_, error ? error->line : 1, error ? error->message : "is empty"));
}

// In a viewport as large as the view box, the painter's units are the file's own.
void SvgDocument::FitViewport() {
  // A viewBox wins over width and height. Without one, both must be bare numbers: "100px" fails in
  // `Numbers`, as "px" is left over.
  if (const auto box = Numbers(Root(), "viewBox", 4)) {
    view_box_ = {(*box)[0], (*box)[1], (*box)[2], (*box)[3]};
  } else if (const auto width = Numbers(Root(), "width", 1), height = Numbers(Root(), "height", 1);
             width && height) {
    view_box_ = {0, 0, width->front(), height->front()};
  } else {
    Fail(Root(), "the picture needs a viewBox");
  }
  xmlSetProp(Root(), Xml("width"), Xml(fmt::to_string(view_box_.width).c_str()));
  xmlSetProp(Root(), Xml("height"), Xml(fmt::to_string(view_box_.height).c_str()));
}

void SvgDocument::LoadPainter() {
  xmlChar* dump = nullptr;
  int size = 0;
  xmlDocDumpMemory(xml_.get(), &dump, &size);
  const std::string text = TakeText(dump);
  GError* error = nullptr;
  RsvgHandle* painter = rsvg_handle_new_from_data(Xml(text.c_str()), text.size(), &error);
  if (!painter) Fail(Root(), TakeMessage(error));
  painter_.reset(painter, g_object_unref);
}

SvgDocument::Element SvgDocument::Root() const {
  return xmlDocGetRootElement(xml_.get());
}

std::vector<SvgDocument::Element> SvgDocument::NamedGroups() const {
  std::vector<Element> groups;
  // Looks at the root's direct children only, so a group with an id inside another group is part
  // of that group's picture.
  for (Element child = xmlFirstElementChild(Root()); child; child = xmlNextElementSibling(child)) {
    if (xmlStrEqual(child->name, Xml("g")) && Attribute(child, "id")) groups.push_back(child);
  }
  return groups;
}

std::optional<std::string> SvgDocument::Attribute(Element element, const char* name) {
  xmlChar* value = xmlGetProp(element, Xml(name));
  return value ? std::optional(TakeText(value)) : std::nullopt;
}

std::optional<std::vector<float>> SvgDocument::Numbers(Element element, const char* name,
                                                       size_t count) const {
  auto text = Attribute(element, name);
  if (!text) return std::nullopt;
  // SVG separates numbers by commas or spaces. "0,0 64,32" becomes "0 0 64 32", which gives four
  // numbers.
  std::ranges::replace(*text, ',', ' ');
  std::istringstream words(*text);
  std::vector<float> numbers(count);
  for (float& number : numbers) words >> number;
  // The stream has failed if a number was missing or malformed; otherwise any further word means
  // that there are too many. "0 0 64" and "0 0 64 32 1" both fail for a count of 4.
  if (std::string rest; !words || words >> rest) {
    Fail(element, fmt::format("{} takes {} number{}", name, count, count == 1 ? "" : "s"));
  }
  return numbers;
}

// An empty selector stands for the whole picture, and the callers pass it to librsvg as null. Any
// element but the root must have an id, or `value()` throws.
std::string SvgDocument::Selector(Element element) const {
  return element == Root() ? "" : "#" + Attribute(element, "id").value();
}

Rect SvgDocument::Reach(Element element) const {
  const std::string selector = Selector(element);
  const RsvgRectangle viewport = ViewportFor(view_box_);
  RsvgRectangle ink{}, outline{};
  GError* error = nullptr;
  if (!rsvg_handle_get_geometry_for_layer(painter_.get(), selector.empty() ? nullptr : selector.c_str(),
                                          &viewport, &ink, &outline, &error)) {
    Fail(element, TakeMessage(error));
  }
  const Vec2 size(ink.width, ink.height);
  // The painter's measure leaves out blurs and shadows.
  const Vec2 slack = has_filters_ ? size / 4.f + 48.f : Vec2(4);
  // The slack goes on both sides. A shape 100 wide gets 4 each, so 108; in a file with filters it
  // gets 100 / 4 + 48 = 73 each, so 246.
  return Rect::FromCenter(view_box_.Min() + Vec2(ink.x, ink.y) + size / 2.f, size + 2.f * slack);
}

Bitmap SvgDocument::Paint(Element element, Rect area, Vec2i size) const {
  // The zeroed buffer is a fully clear picture. Cairo draws straight into it, so it must outlive
  // the surface and the canvas.
  std::vector<uint32_t> argb(static_cast<size_t>(size.x) * size.y);
  const std::shared_ptr<cairo_surface_t> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32,
                                          size.x, size.y, size.x * 4),
      cairo_surface_destroy);
  const std::shared_ptr<cairo_t> canvas(cairo_create(surface.get()), cairo_destroy);
  cairo_scale(canvas.get(), size.x / double{area.width}, size.y / double{area.height});
  // Cairo applies the transform set last first, so points are shifted and then scaled. With a view
  // box at x = 10 and an area from 20 to 70 on 100 pixels, x = 45 in the file is 35 to the
  // painter, shifts to 25 and lands on pixel 50.
  cairo_translate(canvas.get(), view_box_.x - area.x, view_box_.y - area.y);

  const std::string selector = Selector(element);
  const RsvgRectangle viewport = ViewportFor(view_box_);
  GError* error = nullptr;
  if (!rsvg_handle_render_layer(painter_.get(), canvas.get(), selector.empty() ? nullptr : selector.c_str(),
                                &viewport, &error)) {
    Fail(element, TakeMessage(error));
  }
  // Cairo may hold back drawing, so it must flush before the buffer is read directly.
  cairo_surface_flush(surface.get());
  Bitmap image(size);
  std::ranges::transform(argb, image.Data(), Pixel::FromArgb);
  return image;
}

void SvgDocument::Fail(Element element, std::string_view reason) const {
  throw std::runtime_error(fmt::format("{}:{}: {}", file_name_, xmlGetLineNo(element), reason));
}

}  // namespace bake
