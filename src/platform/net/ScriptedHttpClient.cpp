/*
 * Answers requests from memory: Start records the request, lets ReplyTo pick a reply from the
 * script and passes it to Finish for delivery. The reply is chosen when the request starts, so it
 * must be scripted before that.
 */
#include "platform/net/ScriptedHttpClient.h"

#include <algorithm>
#include <utility>

namespace orv {

void ScriptedHttpClient::Script(std::string prefix, HttpReply reply) {
  script_.insert_or_assign(std::move(prefix), std::move(reply));
}

void ScriptedHttpClient::ScriptBody(std::string prefix, std::string body) {
  Script(std::move(prefix), HttpReply::Success(std::move(body)));
}

std::size_t ScriptedHttpClient::RequestsStartingWith(std::string_view prefix) const {
  return static_cast<std::size_t>(std::count_if(requests_.begin(), requests_.end(), [prefix](const auto& r) {
    return std::string_view(r.url).starts_with(prefix);
  }));
}

void ScriptedHttpClient::Start(HttpRequest request, Done done) {
  // Recorded as a copy, since ReplyTo still reads the request.
  requests_.push_back(request);
  Finish(std::move(done), ReplyTo(request));
}

HttpReply ScriptedHttpClient::ReplyTo(const HttpRequest& request) const {
  const HttpReply* best = nullptr;
  std::size_t bestLength = 0;
  for (const auto& [prefix, reply] : script_) {
    // An empty prefix matches every address but yields to a longer match.
    if (std::string_view(request.url).starts_with(prefix) && (!best || prefix.size() >= bestLength)) {
      best = &reply;
      bestLength = prefix.size();
    }
  }
  if (!best) return HttpReply::Failure("no network for " + request.url);
  HttpReply reply = *best;
  // A body of exactly maxBytes passes; one byte more fails, keeping the scripted status.
  if (reply.body.size() > request.maxBytes) {
    return HttpReply::Failure("the answer is larger than the limit", reply.status);
  }
  return reply;
}

}  // namespace orv
