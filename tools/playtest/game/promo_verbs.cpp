/*
 * Adds script verbs for playing the promotions against a local server: starting, stopping and
 * upsetting it, writing the remote configuration, pointing an ad network at the creatives and
 * opening the store. Server and Creatives change the session's set-up, and Remote a file in the
 * device's data folder, whereas Await watches the running game in real time.
 */
#include <chrono>
#include <thread>
#include "engine/data/json.h"
#include "engine/data/resources.h"
#include "engine/data/text_resource.h"
#include "engine/data/yaml.h"
#include "engine/platform/files.h"
#include "services/more_apps/more_apps.h"
#include "tools/playtest/condition.h"
#include "tools/playtest/script.h"
#include "tools/promo_server/promo_server.h"

namespace playtest {
namespace {

/// Far longer than the loopback needs, even on a busy machine.
constexpr float kPatienceSeconds = 60;

void SetSetting(Session& session, const std::string& yaml) {
  session.set_up.settings = Merged(session.set_up.settings, ParseYaml(yaml, "a setting"));
}

// Server lines other than up and down fail here while no server runs, instead of following an
// empty pointer.
promo_server::PromoServer& RunningServer(const Session& session) {
  if (!session.server) throw Failure("the server is down");
  return *session.server;
}

/// What the server is to answer for a path in place of its file.
promo_server::PromoServer::Mischief ReadMischief(const Session& session, const std::string& path,
                                                 Words& words) {
  promo_server::PromoServer::Mischief mischief;
  if (words.Accept("says")) {
    const std::string text = words.Next("a text");
    // Set even for an empty text or "times 0", so that the body is then empty rather than absent;
    // "says ab times 3" gives ababab.
    mischief.body = std::string();
    for (int times = RoundToInt(words.NumberAfter("times", 1)); times > 0; --times) *mischief.body += text;
  } else if (words.Accept("with")) {
    const std::string member = words.Next("a member");
    mischief.body = RunningServer(session).FileWith(path, member, Node::Text(words.Next("a text")));
  }
  // The parts are read in this order only: "status 503 after 2 cut off" works, but a status behind
  // the delay would stay unread.
  mischief.status = RoundToInt(words.NumberAfter("status", 200));
  mischief.delay = words.NumberAfter("after", 0);
  if (words.Accept("cut")) {
    words.Require("off");
    mischief.cut_off = true;
  }
  return mischief;
}

void Server(Session& session, Words& words) {
  if (words.Accept("down")) return session.server.reset();
  if (words.Accept("up")) {
    session.server = std::make_shared<promo_server::PromoServer>();
    return SetSetting(session, fmt::format("more_apps: {{server: '{}'}}", session.server->Address()));
  }
  if (words.Accept("behaves")) return RunningServer(session).Behave();
  const std::string path = words.Next("a path");
  if (path == "catalogue" && words.Accept("crowded")) {
    const int apps = RoundToInt(words.Number("a number of apps"));
    words.Require("by");
    return RunningServer(session).Crowd(apps, RoundToInt(words.Number("a picture's side")));
  }
  RunningServer(session).Misbehave(path, ReadMischief(session, path, words));
}

/// Game time runs far ahead of a real connection, and of work on the engine's own threads, unless each frame
/// takes a moment; and a slow build takes longer frames. So the patience is in real seconds.
void Await(Session& session, Words& words) {
  // Judging uses up words, so each try starts again from this copy; after the last one, words
  // stands behind the condition.
  const Words condition = words;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(kPatienceSeconds);
  // The limit of 6000 game seconds is a backstop: with 2 ms or more to a try, at most 30000 tries
  // fit into the 60 real seconds, so it could come first only with frames longer than 0.2 game
  // seconds.
  WaitUntil(
      session,
      [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        words = condition;
        const Verdict verdict = Judge(session, words);
        if (verdict.holds || std::chrono::steady_clock::now() < deadline) return verdict;
        throw Failure("after {} real seconds, {}", kPatienceSeconds, verdict.found);
      },
      kPatienceSeconds * 100);
}

void Remote(Session& session, Words& words) {
  const auto file = session.set_up.device.data_folder / "remote_config.json";
  // The file is the base if there is one already, so several remote lines add up; otherwise the
  // bundled table is.
  Node table = ParseJson(Files::Exists(file) ? Files::Read(file) : LoadTextResource("remote_config"));
  const std::string key = words.Next("a key");
  const bool from_file = words.Accept("from");
  const std::string value = words.Next("a value");
  table.Set(key, Node::Text(from_file ? LoadTextResource(value) : value));
  Files::Write(file, WriteJson(table));
}

void Creatives(Session& session, Words& words) {
  const std::string network = words.Next("a network");
  // The version file serves only to find the folder that it lies in.
  const auto folder = Resources::Locate("promo_server/version").value().parent_path();
  SetSetting(session, fmt::format("ads: {{{}: {{creatives: '{}'}}}}", network, folder.string()));
}

void MoreApps(Session& session, Words&) {
  session.Start();
  services::MoreApps::Instance()->OpenStore();
}

const Rows<Verb> kVerbs{{"server", Server},
                        {"await", Await},
                        {"remote", Remote},
                        {"creatives", Creatives},
                        {"more_apps", MoreApps}};

}  // namespace

}  // namespace playtest
