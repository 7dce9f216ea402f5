#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"

namespace orv {

// A test double of the HTTP client: answers come from a script of addresses, at the start of the next frame.
// An address nothing in the script matches fails as a network error.
class ScriptedHttpClient final : public HttpClient {
 public:
  // The answer to every request whose address starts with `prefix`; the longest matching prefix wins.
  void Script(std::string prefix, HttpReply reply);
  // A 200 answer with this body.
  void ScriptBody(std::string prefix, std::string body);

  // Every request that reached the client, refused ones excepted, in order.
  const std::vector<HttpRequest>& requests() const { return requests_; }
  std::size_t RequestsStartingWith(std::string_view prefix) const;

 protected:
  void Start(HttpRequest request, Done done) override;

 private:
  HttpReply ReplyTo(const HttpRequest& request) const;

  std::map<std::string, HttpReply> script_;
  std::vector<HttpRequest> requests_;
};

}  // namespace orv
