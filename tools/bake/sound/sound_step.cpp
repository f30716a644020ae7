/*
 * Connects the recipes to the bake: the step reads a source file through a RecipeBook, renders
 * each clip and packs it as a 16-bit mono WAV file.
 */
#include "tools/bake/sound/sound_step.h"

#include <algorithm>
#include <cmath>

#include "tools/bake/files.h"
#include "tools/bake/sound/recipe_book.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using namespace sound;

/// The only folders that other files may borrow from: a change in them bakes every sound again.
constexpr std::string_view kSharedFolders[] = {"kit/", "effects/", "voices/"};

bool IsShared(const std::string& file) {
  return std::ranges::any_of(kSharedFolders, [&](auto folder) { return file.starts_with(folder); });
}

// A RIFF chunk: a four-letter name, the size of the body without this header, then the body.
// Chunks nest, so the inner ones must be complete before the outer size is known.
std::string Chunk(std::string name, const std::string& body) {
  Put(name, static_cast<uint32_t>(body.size()));
  return name + body;
}

std::string WavOf(const Signal& signal) {
  // The members are written as they lie in memory, so their order and sizes are the file format:
  // 16 bytes without padding.
  const struct {
    uint16_t encoding = 1, channels = 1;
    uint32_t rate = kRate, bytes_per_second = 2 * kRate;
    uint16_t bytes_per_sample = 2, bits = 16;
  } mono_pcm;
  std::string format, samples;
  Put(format, mono_pcm);
  // Samples must lie within [-1, 1]: 1 becomes 32767, and much beyond that no longer fits 16 bits.
  for (float sample : signal) Put(samples, static_cast<int16_t>(std::lrint(sample * 32767)));
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples));
}

File BakeClip(const RecipeBook::Clip& clip) {
  try {
    return {"sounds/" + clip.name + ".wav", WavOf(RenderClip(clip.recipe))};
  } catch (const std::runtime_error& error) {
    clip.text.Fail(error.what());
  }
}

std::vector<File> BakeSounds(const File& source, const fs::path& content) {
  // "sounds/kit/water.yaml" becomes "kit/water", the form in which recipes name files.
  const std::string own = source.path.lexically_relative("sounds").replace_extension();
  RecipeBook book([&](const std::string& file) -> std::optional<std::string> {
    if (file == own) return source.bytes;
    // A file outside the shared folders counts as missing, so nothing can be borrowed that the
    // step does not list in `depends_on`.
    return IsShared(file) ? ReadFile(content / "sounds" / (file + ".yaml")) : std::nullopt;
  });
  std::vector<File> files;
  for (const RecipeBook::Clip& clip : book.ClipsOf(own)) files.push_back(BakeClip(clip));
  return files;
}

}  // namespace

Step SoundStep(const fs::path& content) {
  // The function outlives this call, so it captures `content` by copy.
  Step step{
      "sounds", ".yaml", {"tools/bake/sound"}, [=](const File& file) { return BakeSounds(file, content); }};
  for (auto folder : kSharedFolders) step.depends_on.push_back(fmt::format("content/sounds/{}", folder));
  return step;
}

}  // namespace bake
