/*
 * Sends requests to a loopback server or a mounted folder and compares what comes back as one
 * string, the body or the reason for failing. `Fetch` starts a transfer and steps `Http::Poll`
 * until it is done, so successes and failures take one path. The test that needs transfers still
 * on their way holds each `HttpTransfer` itself.
 */
#include "engine/platform/http.h"

#include <gmock/gmock.h>

#include "engine/base/app_wide.h"
#include "engine/platform/files.h"
#include "tests/support/loopback_server.h"
#include "tests/support/mapped_files.h"

namespace engine {
namespace {

using testing::HasSubstr;
using Reply = tests::LoopbackServer::Reply;

/// The body, or "error: " and the reason.
std::string Fetch(const HttpRequest& request) {
  const HttpTransfer transfer(request);
  // Even the empty address and a mounted file, which need no network, must not be done before the
  // first poll.
  EXPECT_FALSE(transfer.IsDone());
  EXPECT_TRUE(tests::StepUntil(Http::Poll, [&] { return transfer.IsDone(); }));
  return transfer.Succeeded() ? transfer.Body() : "error: " + transfer.Error();
}

Reply RedirectTo(const std::string& url) {
  return {.status = 302, .headers = {{"Location", url}}};
}

TEST(Http, SendsHeadersAndFormsAndFollowsRedirects) {
  tests::LoopbackServer server;
  // The length is given because a C string would end at the zero byte; 0xff is no UTF-8, so the
  // body has to come back byte for byte.
  const std::string bytes("a\0\xff", 3);
  server.Answer("/old", {RedirectTo("/new")});
  server.Answer("/new", bytes);
  EXPECT_EQ(Fetch({.url = server.Url("/old"), .headers = {{"Authorization", "Basic abc"}}}), bytes);
  // Unescaped, the `&` would split the field and the `+` would arrive as a space.
  EXPECT_EQ(Fetch({.url = server.Url("/new"), .form = {{"text", "a&b=ž +"}}}), bytes);

  const auto requests = server.Requests();
  // The two fetches make three requests: /old, /new by redirect, then the form.
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].headers.at("Authorization"), "Basic abc");
  EXPECT_EQ(requests[2].method, "POST");
  EXPECT_EQ(requests[2].form.at("text"), "a&b=ž +");
}

TEST(Http, EveryFailureHasAReason) {
  const std::string secret = "file://" + (Files::PersistentFolder() / "secret").string();
  // The file is really there, so following its address would yield the text and not an error.
  Files::Write(Files::PersistentFolder() / "secret", "secret");
  tests::LoopbackServer server;
  server.Answer("/broken", {Reply{.body = "sorry", .status = 500}});
  server.Answer("/slow", {Reply{.delay = 60}});
  // One byte over the limit of 100 that the table sets.
  server.Answer("/long", std::string(101, 'x'));
  server.Answer("/sly", {RedirectTo(secret)});
  server.Answer("/loop", {RedirectTo("/loop")});

  const std::pair<HttpRequest, const char*> cases[] = {
      {{server.Url("/broken")}, "error: HTTP status 500"},
      {{.url = server.Url("/slow"), .timeout = 0.05f}, "error: Timeout"},
      {{.url = server.Url("/long"), .max_bytes = 100}, "longer than 100 bytes"},
      {{server.Url("/sly")}, "error: Unsupported protocol"},
      {{secret}, "error: Unsupported protocol"},
      {{server.Url("/loop")}, "redirects"},
      {{"http://127.0.0.1:1/"}, "connect"},
      {{""}, "error: URL"},
  };
  for (const auto& [request, reason] : cases) EXPECT_THAT(Fetch(request), HasSubstr(reason)) << request.url;
}

TEST(Http, ATransferCanBeDroppedOnItsWayOrOutliveTheApp) {
  tests::LoopbackServer server;
  server.Answer("/slow", {Reply{.delay = 60}});
  server.Answer("/quick", "quick");
  // Outlives the `ResetAppWide` below, so its destructor runs after the app-wide state was reset.
  const HttpTransfer kept({server.Url("/slow")});
  {
    const HttpTransfer dropped({server.Url("/slow")});
    // Both requests have reached the server, so the drop at the end of the block happens with an
    // answer still due.
    ASSERT_TRUE(tests::StepUntil(Http::Poll, [&] { return server.Requests().size() == 2; }));
  }
  EXPECT_EQ(Fetch({server.Url("/quick")}), "quick");
  ResetAppWide();
  EXPECT_FALSE(kept.IsDone());
}

TEST(Http, AMountedAddressIsAnsweredFromItsFolderOnly) {
  const auto root = Files::PersistentFolder();
  Files::Write(root / "site/apps/list.json", "list");
  Files::Write(root / "secret", "secret");
  Http::Mount("https://studio.example", root / "site");

  EXPECT_EQ(Fetch({.url = "https://studio.example/apps/list.json?v=2", .form = {{"text", "{}"}}}), "list");
  // `apps` is a folder, `..` climbs out of the mounted one, and in std::filesystem an absolute
  // path replaces what it is joined to.
  for (const std::string& path : std::vector<std::string>{"missing", "apps", "../secret", root / "secret"}) {
    EXPECT_EQ(Fetch({"https://studio.example/" + path}), "error: HTTP status 404") << path;
  }
}

TEST(Http, HoldsTheNetworkLibraryOnlyWhileTheNetworkIsUsed) {
  Files::Write(Files::PersistentFolder() / "site/list.json", "list");
  Http::Mount("https://studio.example", Files::PersistentFolder() / "site");
  EXPECT_EQ(Fetch({"https://studio.example/list.json"}), "list");
  EXPECT_FALSE(tests::IsMapped("libcurl"));

  tests::LoopbackServer server;
  server.Answer("/quick", "quick");
  EXPECT_EQ(Fetch({server.Url("/quick")}), "quick");
  EXPECT_TRUE(tests::IsMapped("libcurl"));
  // Asked again before polling has let the library go, and once more below after it has.
  EXPECT_EQ(Fetch({server.Url("/quick")}), "quick");
  EXPECT_TRUE(tests::StepUntil(Http::Poll, [] { return !tests::IsMapped("libcurl"); }));
  EXPECT_EQ(Fetch({server.Url("/quick")}), "quick");
}

}  // namespace
}  // namespace engine
