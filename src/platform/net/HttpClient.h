#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/services/ServiceSystem.h"

namespace orv {

// One GET: the address, how long it may take in all, and how many body bytes are accepted.
struct HttpRequest {
  static constexpr std::size_t kTextLimit = std::size_t{1} << 20;

  std::string url;
  double timeoutSeconds = 10;
  std::size_t maxBytes = kTextLimit;
};

// How a GET ended. `ok` only for a 2xx answer received whole within the time out and the size limit.
struct HttpReply {
  bool ok = false;
  long status = 0;  // the HTTP status, 0 when no answer came
  std::string body;
  std::string error;  // why it failed, for the log

  static HttpReply Success(std::string body, long status = 200) {
    return {true, status, std::move(body), {}};
  }
  static HttpReply Failure(std::string error, long status = 0) {
    return {false, status, {}, std::move(error)};
  }
};

// The HTTP client of the platform, an engine system (engine.GetSystem<HttpClient>()). Requests run off the
// main thread; every answer, a refusal included, arrives on the main thread at the start of a later frame,
// never inside Get. Only http and https addresses are fetched, redirects included.
class HttpClient : public ServiceSystem {
 public:
  using Done = std::function<void(HttpReply)>;

  void Get(HttpRequest request, Done done);

  // Whether the address is an http or https address without spaces or control characters.
  static bool IsHttpAddress(std::string_view url);
  // The text percent-encoded for a query value: everything but letters, digits and "-._~".
  static std::string EscapeQueryValue(std::string_view text);

 protected:
  // Runs a request whose address is http(s); the back end answers it through Finish.
  virtual void Start(HttpRequest request, Done done) = 0;
  void Finish(Done done, HttpReply reply);
};

}  // namespace orv
