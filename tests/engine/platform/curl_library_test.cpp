/*
 * Checks that the network library is loaded at run time and stays mapped only as long as the
 * object that holds it. A test steps until IsReady; after that Functions gives the entry points,
 * or is null and Error says why.
 */
#include "engine/platform/curl_library.h"

#include <gmock/gmock.h>

#include "tests/support/loopback_server.h"
#include "tests/support/mapped_files.h"

namespace engine {
namespace {

using testing::HasSubstr;

/// What loading `file` ends in: the error, or "loaded".
std::string Outcome(const std::string& file) {
  CurlLibrary library(file);
  EXPECT_TRUE(tests::StepUntil([] {}, [&] { return library.IsReady(); }));
  return library.Functions() ? "loaded" : library.Error();
}

TEST(CurlLibrary, IsMappedForItsLifeOnly) {
  // The later checks mean something only if nothing else in the process has mapped the library
  // already.
  ASSERT_FALSE(tests::IsMapped("libcurl"));
  {
    CurlLibrary library;
    ASSERT_TRUE(tests::StepUntil([] {}, [&] { return library.IsReady(); }));
    ASSERT_TRUE(library.Functions()) << library.Error();
    EXPECT_TRUE(tests::IsMapped("libcurl"));
    EXPECT_STREQ(library.Functions()->easy_strerror(CURLE_OK), "No error");
  }
  EXPECT_FALSE(tests::IsMapped("libcurl"));
}

TEST(CurlLibrary, AMissingOrWrongLibraryIsAnError) {
  EXPECT_THAT(Outcome("libmissing-network.so"), HasSubstr("cannot be loaded: libmissing-network.so"));
  EXPECT_EQ(Outcome("libz.so.1"), "libz.so.1 is no network library: it lacks curl_global_init");
  EXPECT_FALSE(tests::IsMapped("libmissing-network"));
}

TEST(CurlLibrary, CanBeDroppedWhileItLoads) {
  { const CurlLibrary library; }
  // The object was dropped without waiting for IsReady, and even so its end must leave nothing
  // mapped.
  EXPECT_FALSE(tests::IsMapped("libcurl"));
}

}  // namespace
}  // namespace engine
