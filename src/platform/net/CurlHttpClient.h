#pragma once

#include <memory>

#include "platform/net/HttpClient.h"

namespace orv {

// The HTTP client on libcurl: one worker thread runs every request at once (curl's multi interface). A body
// past the request's size limit or a request past its time out is cut off and fails. Requests still running
// when the client goes are abandoned unanswered.
class CurlHttpClient final : public HttpClient {
 public:
  CurlHttpClient();
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

 protected:
  void Start(HttpRequest request, Done done) override;

 private:
  struct Worker;
  std::unique_ptr<Worker> worker_;
};

}  // namespace orv
