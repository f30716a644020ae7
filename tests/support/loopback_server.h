#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tests {

/// A real HTTP server on a free port of this machine, for as long as the object lives. An unknown path is a
/// 404.
class LoopbackServer {
 public:
  using Fields = std::map<std::string, std::string>;

  struct Request {
    std::string method;
    std::string path;
    Fields headers;
    /// The decoded query and form.
    Fields form;
    std::string body;
  };

  struct Reply {
    std::string body;
    int status = 200;
    Fields headers;
    /// Real seconds before the answer. The wait ends with the server.
    float delay = 0;
  };

  LoopbackServer();
  ~LoopbackServer();

  /// `path` starts with a slash.
  std::string Url(const std::string& path) const;

  /// Answers GET and POST on `path` with these replies in turn, and with the last one from then on.
  void Answer(const std::string& path, std::vector<Reply> replies);
  void Answer(const std::string& path, const std::string& body) { Answer(path, {Reply{body}}); }

  /// What has been asked so far, oldest first.
  std::vector<Request> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// Calls `step` until `done`, giving the network a moment in between. False after ten real seconds.
bool StepUntil(const std::function<void()>& step, const std::function<bool()>& done);

}  // namespace tests
