#pragma once

#include <memory>
#include <string>

#include "engine/platform/http.h"
#include "engine/render/sprite.h"
#include "library/util/resources/json_exts.h"

namespace library {

enum class ServerRequestState {
  Initial,  ///< Not sent yet, on its way, or waiting for another attempt.
  Completed,
  Error,  ///< The last attempt failed.
};

struct ServerRequestConstant {
  static constexpr int DefaultTries = 4;
  static constexpr int defaultRetryWait = 3;
};

/// One download, which a `UniversalServerNegotiator` sends and sends again. An override fails the attempt by
/// throwing.
class ServerRequest {
 public:
  virtual ~ServerRequest() = default;

  /// Asked when the transfer reports an error. True has the body used all the same.
  virtual bool HandleError() { return false; }
  /// Refuses an empty body.
  virtual void SetData(std::string data);
  virtual void Completed() {}
  /// Starts an attempt, and says whether there is a transfer in `Www` to wait for.
  virtual bool Run() { return true; }
  /// Prepares an attempt. The tries that were used stay used.
  virtual void Reset();

  const std::string& GetData() const { return Data; }

  std::shared_ptr<HttpTransfer> Www;
  std::string Data;
  ServerRequestState State = ServerRequestState::Initial;
  int Tries = ServerRequestConstant::DefaultTries;          ///< Attempts left after the present one.
  int RetryWait = ServerRequestConstant::defaultRetryWait;  ///< Seconds of game time.
  size_t MaxBytes = HttpRequest().max_bytes;                ///< A longer answer fails the attempt.
};

/// Downloads a picture. On completion its bytes are only checked to claim a size that may be decoded, since
/// decoding a large one takes longer than a frame: the panels decode what they show away from the frame, at
/// the size at which they show it, and the texture is made only for whoever asks for it.
class PngRequest : public ServerRequest {
 public:
  PngRequest(std::string url, std::string name) : m_Url(std::move(url)), m_Name(std::move(name)) {}

  void Completed() override;
  bool Run() override;
  void Reset() override;

  const std::string& GetName() const { return m_Name; }
  /// The received picture at its own size, decoded at the first call after completion; null before.
  const SpritePtr& GetTexture();
  std::string ToString() const { return "Png file " + m_Url + " " + m_Name; }

 private:
  std::string m_Url, m_Name;
  SpritePtr m_Texture;
};

/// The part of a `JsonRequest` that does not depend on the document's type.
class JsonRequestBase : public ServerRequest {
 public:
  void Completed() override;
  /// A version that has been received before completes at once, from the preferences.
  bool Run() override;
  void Reset() override;

  void SaveCache(const std::string& json) const;
  void ForgetCached() const;
  /// Empty if there is none.
  std::string GetCached() const;
  const std::string& GetJson() const { return m_Json; }

 protected:
  JsonRequestBase(std::string url, std::string json, const std::string& type_name,
                  const std::string& version);
  virtual void Parse(const std::string& json) = 0;

 private:
  bool CompleteFromCache();

  std::string m_Url, m_IniJson, m_Json;
  std::string cache_key_;
};

/// Posts `json` as the form field "text", and reads the answer into the described record `T`.
template <class T>
class JsonRequest : public JsonRequestBase {
 public:
  JsonRequest(std::string url, std::string json, const std::string& version)
      : JsonRequestBase(std::move(url), std::move(json), TypeName<T>(), version) {}

  void Reset() override {
    JsonRequestBase::Reset();
    m_T = T();
  }
  const T& GetObject() const { return m_T; }

 private:
  void Parse(const std::string& json) override {
    m_T = ReadDocument<T>(ParseJson(json), Strictness::Lenient);
  }

  T m_T{};
};

}  // namespace library
