/*
 * Runs the oven on a tiny content folder with two toy steps and counts what it bakes and writes.
 * Shout bakes one source by itself, and Chorus joins the baked parts of the choir with the unbaked
 * sources of solo. Each test changes a source, the code, an output or the cache, runs again, and
 * compares the counts and the bytes. Outputs and cache live in separate folders under one
 * temporary root, so a test can disturb one and keep the other.
 */
#include "tools/bake/oven.h"

#include <gmock/gmock.h>

#include "engine/platform/temporary_folder.h"
#include "tools/bake/files.h"

namespace bake {
namespace {

using testing::ElementsAre;

// The added "!" marks bytes that went through baking. A source that reads "bad" throws, and the
// message begins with the path and line as a real step's would.
std::vector<File> Shout(const File& source) {
  if (source.bytes == "bad") throw std::runtime_error(source.path.string() + ":1: bad");
  return {{std::filesystem::path(source.path).replace_extension(".loud"), source.bytes + "!"}};
}

// Parts come first and read files after a "+", so "C!d!+a+b" shows both the order and that a and b
// arrive as authored, without "!".
std::vector<File> Chorus(std::span<const File> parts, std::span<const File> read) {
  File all{"chorus"};
  for (const File& part : parts) all.bytes += part.bytes;
  for (const File& file : read) all.bytes += "+" + file.bytes;
  return {all};
}

class OvenTest : public testing::Test {
 protected:
  OvenTest() {
    WriteFile(root_ / "code/step.cpp", "1");
    Author("solo/a.txt", "a");
    Author("solo/b.txt", "b");
    Author("choir/c.txt", "c");
    Author("choir/d.txt", "d");
  }

  void Author(const std::string& path, std::string_view text) { WriteFile(root_ / "content" / path, text); }
  std::optional<std::string> Output(const std::string& path) { return ReadFile(root_ / "out" / path); }

  // The first step takes the choir; the second, with no folder of its own, takes what remains. It
  // also depends on the code folder, and the first step on none.
  Report Run(const std::string& output = "out") {
    const Step steps[] = {{"choir", ".txt", {}, Shout, Chorus, {"solo"}}, {"", ".txt", {"code"}, Shout}};
    return Bake({root_, root_ / "content", root_ / output, root_ / "cache"}, steps);
  }
  /// How many sources a run bakes, and how many files it writes.
  std::pair<int, int> Work(const std::string& output = "out") {
    const Report report = Run(output);
    EXPECT_THAT(report.errors, testing::IsEmpty());
    return {report.baked, report.written};
  }

  engine::TemporaryFolder folder_;
  // Set from folder_, so it must stay declared after it.
  const std::filesystem::path root_ = folder_.Path();
};

TEST_F(OvenTest, DoesOnlyTheWorkThatAChangeCallsFor) {
  // Four sources bake, but three files come out: two for solo and one chorus for the whole choir.
  EXPECT_EQ(Work(), std::pair(4, 3));
  EXPECT_EQ(Work(), std::pair(0, 0));

  Author("choir/c.txt", "C");
  EXPECT_EQ(Work(), std::pair(1, 1));
  EXPECT_EQ(Output("chorus"), "C!d!+a+b");

  Author("solo/a.txt", "A");
  EXPECT_EQ(Work(), std::pair(1, 2)) << "what the join reads joins again, and bakes nothing of its own";
  EXPECT_EQ(Output("chorus"), "C!d!+A+b");

  WriteFile(root_ / "code/step.cpp", "2");
  // Both solo sources bake again and are written, though their bytes are the same. The choir does
  // not list the code folder and stays as it is.
  EXPECT_EQ(Work(), std::pair(2, 2));

  std::filesystem::remove(root_ / "out/solo/a.loud");
  EXPECT_EQ(Work(), std::pair(0, 1));
  // An empty output folder is filled from the shared cache, so nothing bakes.
  EXPECT_EQ(Work("another_build"), std::pair(0, 3));
}

// A deleted solo source takes its output with it, while a deleted choir source drops out of the
// chorus, which is joined anew from what is left.
TEST_F(OvenTest, RemovesWhatIsLeftOfDeletedSources) {
  Run();
  std::filesystem::remove(root_ / "content/solo/a.txt");
  std::filesystem::remove(root_ / "content/choir/c.txt");
  Run();
  EXPECT_EQ(Output("solo/a.loud"), std::nullopt);
  EXPECT_EQ(Output("solo/b.loud"), "b!");
  EXPECT_EQ(Output("chorus"), "d!+b");
}

TEST_F(OvenTest, ReportsAFaultOnEveryRunUntilItIsMended) {
  Author("solo/a.txt", "bad");
  // The second run has an unchanged source, so a fault that was remembered as done would go
  // unreported there.
  for (int run = 0; run < 2; ++run) EXPECT_THAT(Run().errors, ElementsAre("solo/a.txt:1: bad"));
  EXPECT_EQ(Output("solo/b.loud"), "b!");
  Author("solo/a.txt", "good");
  EXPECT_EQ(Work(), std::pair(1, 2)) << "and the chorus, which reads it";
}

TEST_F(OvenTest, BakesAgainWhatIsDamagedInTheCache) {
  Run();
  for (const auto& entry : ListFiles(root_ / "cache"))
    std::filesystem::resize_file(root_ / "cache" / entry, 12);
  // A fresh output folder makes the run ask the cache for everything; each entry cut to 12 bytes
  // has to be baked again.
  EXPECT_EQ(Work("another_build"), std::pair(4, 3));
}

}  // namespace
}  // namespace bake
