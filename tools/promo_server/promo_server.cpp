/*
 * Runs an HTTP server on the loopback that answers from files held in memory. The constructor
 * binds a port, loads the files with their addresses rewritten, and starts a thread that listens;
 * the destructor undoes this in reverse. Each request is noted, then answered from the `Mischief`
 * set for its path or else from the file. Callers and server threads share the state, so what
 * changes after the start is guarded by one mutex.
 */
#include "tools/promo_server/promo_server.h"

#include <httplib.h>
#include <condition_variable>
#include <mutex>
#include <thread>
#include "engine/data/json.h"
#include "engine/data/resources.h"
#include "engine/platform/settings.h"
#include "engine/render/bitmap.h"

namespace promo_server {

using namespace engine;

namespace {

constexpr char kHost[] = "127.0.0.1";
constexpr char kFolder[] = "promo_server/";

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  // Steps past the text just put in, so a `to` that contains `from` is not replaced again: "a" to
  // "aa" turns "aba" into "aabaa". An empty `from` would match forever, hence the check.
  for (size_t at = 0; !from.empty() && (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// Announces the full length, sends half and then reports failure, which makes the library drop the
// connection: of 1001 bytes, 500 arrive. The body is captured by value because the provider runs
// after this function has returned.
void SendHalf(httplib::Response& response, const std::string& body, const char* type) {
  response.set_content_provider(body.size(), type, [body](size_t, size_t, httplib::DataSink& sink) {
    sink.write(body.data(), body.size() / 2);
    return false;
  });
}

}  // namespace

// Kept behind a pointer, which spares the header the HTTP library and gives the server thread an
// address that stays the same.
struct PromoServer::State {
  void Answer(const httplib::Request& request, httplib::Response& response) {
    const std::string path = request.path.substr(1);
    std::unique_lock lock(mutex);
    // Noted before the delay, so `Requests` already shows a request whose answer is still held
    // back.
    requests[path].push_back(request.get_param_value("text"));
    // A copy, because the wait below releases the mutex and the map may change meanwhile.
    Mischief reply = mischief.contains(path) ? mischief.at(path) : Mischief();
    // Waits out the delay without blocking other requests, or ends early when the server is being
    // destroyed.
    stopping.wait_for(lock, std::chrono::duration<float>(reply.delay), [this] { return stopped; });
    lock.unlock();

    // A `Mischief` without a body keeps the shipped file and still applies its status, delay and
    // cut. With neither body nor file the answer is 404, whatever status was asked for.
    if (!reply.body && files.contains(path)) reply.body = files.at(path);
    response.status = reply.body ? reply.status : 404;
    const char* type = path.ends_with(".png") ? "image/png" : "text/plain";
    reply.cut_off ? SendHalf(response, reply.body.value_or(""), type)
                  : response.set_content(reply.body.value_or(""), type);
  }

  std::string address;
  /// Read before the first request, so that no request names a path on the disk.
  std::map<std::string, std::string> files;
  httplib::Server server;
  std::thread thread;

  // Guards `stopped`, `mischief` and `requests`. The address and the files need no lock: they are
  // complete before the thread starts and are not changed after.
  std::mutex mutex;
  std::condition_variable stopping;
  bool stopped = false;
  std::map<std::string, Mischief> mischief;
  std::map<std::string, std::vector<std::string>> requests;
};

PromoServer::PromoServer(int port) : state_(std::make_unique<State>()) {
  State& state = *state_;
  // The port has to be bound before the files are read, since their addresses are rewritten to the
  // one actually in use. With port 0 that is known only now.
  const int bound = port == 0                                ? state.server.bind_to_any_port(kHost)
                    : state.server.bind_to_port(kHost, port) ? port
                                                             : -1;
  if (bound < 0) throw std::runtime_error(fmt::format("Cannot listen on port {}.", port));
  state.address = fmt::format("http://{}:{}/", kHost, bound);

  const auto sample_address = Settings::Get<std::string>("more_apps.sample_address");
  for (const std::string& name : Resources::ListFiles("promo_server")) {
    state.files[name] = Replaced(*Resources::ReadFile(kFolder + name), sample_address, state.address);
  }

  const auto answer = [&state](const auto& request, auto& response) { state.Answer(request, response); };
  state.server.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
  // Listening blocks until the server is stopped, so it needs its own thread.
  state.thread = std::thread([&state] { state.server.listen_after_bind(); });
  // A server that is not running yet would miss being stopped.
  while (!state.server.is_running()) std::this_thread::yield();
}

PromoServer::~PromoServer() {
  {
    const std::lock_guard lock(state_->mutex);
    // Set under the mutex, so that an answer about to wait cannot miss it. Waking the delayed
    // answers first keeps the join below from sitting out their delays, and the join must finish
    // before the state is freed.
    state_->stopped = true;
  }
  state_->stopping.notify_all();
  state_->server.stop();
  state_->thread.join();
}

const std::string& PromoServer::Address() const {
  return state_->address;
}

std::optional<std::string> PromoServer::File(const std::string& path) const {
  return state_->files.contains(path) ? std::optional(state_->files.at(path)) : std::nullopt;
}

// Setting "Name" to "C" in {"AppList": [{"Name": "A"}, {"Name": "B"}]} gives {"AppList": [{"Name":
// "C"}]}. The first list whose first entry has the member is taken. An unknown path throws.
std::string PromoServer::FileWith(const std::string& path, const std::string& member,
                                  const Node& value) const {
  Node document = ParseJson(File(path).value());
  for (const Node& list : document.Entries()) {
    if (!list.IsList() || list.Items().empty() || !list.Items()[0].Find(member)) continue;
    Node entry = list.Items()[0], only = Node::List();
    entry.Set(member, value);
    only.Append(entry);
    document.Set(std::string(list.Key()), only);
    // Returns at once, because the loop must not go on over a document that has just been changed.
    return WriteJson(document);
  }
  document.Set(member, value);
  return WriteJson(document);
}

void PromoServer::Misbehave(const std::string& path, Mischief mischief) {
  const std::lock_guard lock(state_->mutex);
  // Replaces any earlier mischief for the path as a whole; nothing is merged.
  state_->mischief[path] = std::move(mischief);
}

// Works through `Misbehave`, so `Behave` undoes it. It must not hold the mutex itself, as
// `Misbehave` locks it and it cannot be locked twice. The shipped catalogue needs at least one app
// to serve as the pattern.
void PromoServer::Crowd(int apps, int side) {
  constexpr char kPicture[] = "crowd.png";
  Bitmap picture({side, side});
  for (int y = 0; y < side; ++y) {
    // The casts wrap at 256, so the pattern repeats on larger pictures: x = 300 gives 44.
    for (int x = 0; x < side; ++x) picture.At(x, y) = {uint8_t(x), uint8_t(y), uint8_t(x ^ y), 255};
  }
  const Node address = Node::Text(Address() + kPicture);
  Node document = ParseJson(File("catalogue").value()), list = Node::List();
  const Node first = document.Find("AppList")->Items()[0];
  for (int i = 0; i < apps; ++i) {
    Node app = first;
    app.Set("Name", Node::Text(fmt::format("App{:02}", i)));
    app.Set("IconUrl", address);
    app.Set("IconBinary", Node::Text(""));
    list.Append(app);
  }
  document.Set("AppList", list);
  for (const char* member : {"MainBannerImageUrl", "MainBannerIconUrl"}) document.Set(member, address);
  for (const char* member : {"MainBannerImageBinary", "MainBannerIconBinary"})
    document.Set(member, Node::Text(""));
  Misbehave("catalogue", {.body = WriteJson(document)});
  Misbehave(kPicture, {.body = picture.EncodePng()});
}

// Recorded requests stay, and an answer already being delayed keeps the mischief it copied.
void PromoServer::Behave() {
  const std::lock_guard lock(state_->mutex);
  state_->mischief.clear();
}

std::vector<std::string> PromoServer::Requests(const std::string& path) const {
  const std::lock_guard lock(state_->mutex);
  // Copied while the lock is held, so the caller's list does not change as more requests come in.
  // A path nobody asked for gives an empty list.
  return state_->requests[path];
}

}  // namespace promo_server
