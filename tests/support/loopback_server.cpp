/*
 * Serves canned replies over real HTTP from a background thread and records what was asked. The
 * test's thread fills the reply queues and reads the records, while the server's handlers take
 * replies and add records, all under one mutex. The constructor returns only when the server is
 * running, and the destructor ends waiting replies before it joins the thread.
 */
#include "tests/support/loopback_server.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace tests {

using namespace std::chrono_literals;

struct LoopbackServer::State {
  void Serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // Recorded before the delay, so a test can see a request that is still waiting for its answer.
    // Of a repeated header or parameter, only the first value is kept.
    requests.push_back({request.method, request.path, Fields(request.headers.begin(), request.headers.end()),
                        Fields(request.params.begin(), request.params.end()), request.body});
    const Reply reply = TakeReply(request.path);
    // The wait releases the mutex, so other requests and the test can go on meanwhile. The reply
    // is a copy, since Answer may replace the queue during that time.
    stop_signal.wait_for(lock, std::chrono::duration<float>(reply.delay), [this] { return stopping; });
    response.status = reply.status;
    response.headers.insert(reply.headers.begin(), reply.headers.end());
    response.body = reply.body;
  }

  // The caller must hold the mutex. With replies A and B queued, three requests get A, B and B.
  Reply TakeReply(const std::string& path) {
    std::vector<Reply>& queue = replies[path];
    if (queue.empty()) return {.status = 404};
    const Reply reply = queue.front();
    if (queue.size() > 1) queue.erase(queue.begin());
    return reply;
  }

  httplib::Server server;
  int port = 0;
  std::thread thread;

  std::mutex mutex;
  std::condition_variable stop_signal;
  bool stopping = false;
  std::map<std::string, std::vector<Reply>> replies;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
  httplib::Server& server = state_->server;
  const httplib::Server::Handler serve = std::bind_front(&State::Serve, state_.get());
  // A connection that is kept open would hold up the end of the test.
  server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
  // Binding on this thread makes the port known, and a failure catchable, before the server thread
  // exists.
  state_->port = server.bind_to_any_port("127.0.0.1");
  if (state_->port < 0) throw std::runtime_error("No loopback port is free");
  state_->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer() {
  {
    const std::lock_guard lock(state_->mutex);
    // Set under the lock, so a handler about to wait cannot miss the signal. Otherwise the join
    // could last as long as the longest delay.
    state_->stopping = true;
  }
  state_->stop_signal.notify_all();
  state_->server.stop();
  state_->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

void LoopbackServer::Answer(const std::string& path, std::vector<Reply> replies) {
  const std::lock_guard lock(state_->mutex);
  state_->replies[path] = std::move(replies);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}

bool StepUntil(const std::function<void()>& step, const std::function<bool()>& done) {
  // Only a guard against a hang: a loaded machine running the sanitizers can take seconds.
  const auto deadline = std::chrono::steady_clock::now() + 90s;
  // The condition is checked first, so step may not run at all.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    step();
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

}  // namespace tests
