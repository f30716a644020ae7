#pragma once

namespace engine {

/// What the sprite vertex shader does, after its version line: it maps pixels to clip space by the uniform
/// block `View` (`ClipMapping`) and hands on each corner's texel and tint. The drawing benches use it too, so
/// that they measure the app's own way.
inline constexpr const char* kSpriteVertexBody = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec3 uv;
layout(location = 2) in vec4 color;
layout(std140) uniform View {
  vec4 pixels_to_clip;
};
out vec3 texel;
out vec4 tint;
void main() {
  gl_Position = vec4(position * pixels_to_clip.xy + pixels_to_clip.zw, 0, 1);
  texel = uv;
  tint = color;
})";

}  // namespace engine
