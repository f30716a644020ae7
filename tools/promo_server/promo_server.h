#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/node.h"

namespace promo_server {

/// The studio's server, played on this machine's loopback for as long as the object lives. It answers GET and
/// POST from the shipped sample files, and can be told to misbehave.
class PromoServer {
 public:
  /// What to answer in place of a file.
  struct Mischief {
    int status = 200;
    std::optional<std::string> body;
    /// Real seconds before the answer.
    float delay = 0;
    /// The connection ends half way through the body.
    bool cut_off = false;
  };

  /// Port 0 is any that is free. Throws if it cannot listen.
  explicit PromoServer(int port = 0);
  ~PromoServer();

  /// For the setting "more_apps.server". It ends in a slash.
  const std::string& Address() const;

  /// A shipped file, with the addresses in it pointing here. Nothing if there is none.
  std::optional<std::string> File(const std::string& path) const;
  /// A shipped JSON document with one member set to `value`: in the first entry of its list, which is then
  /// the only entry, if that entry has the member; otherwise at the top.
  std::string FileWith(const std::string& path, const std::string& member, const engine::Node& value) const;
  /// Paths have no leading slash.
  void Misbehave(const std::string& path, Mischief mischief);
  /// From now on the catalogue lists `apps` apps, and every picture that it names, featured ones included, is
  /// one of `side` by `side` pixels: as large as the app accepts, and cheap to send.
  void Crowd(int apps, int side);
  void Behave();

  /// The requests for a path so far, each as its form field "text".
  std::vector<std::string> Requests(const std::string& path) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace promo_server
