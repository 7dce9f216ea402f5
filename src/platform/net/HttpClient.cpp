/*
 * Screens each GET before a back end sees it and carries the outcome back to the caller. Get turns
 * a malformed address away through Finish and passes the others to the derived class's Start, so
 * refusals and answers reach the caller by the same route.
 */
#include "platform/net/HttpClient.h"

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"

namespace orv {

namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
         });
}

}  // namespace

void HttpClient::Get(HttpRequest request, Done done) {
  if (!IsHttpAddress(request.url)) {
    Finish(std::move(done), HttpReply::Failure("refused \"" + request.url + "\": not an http(s) address"));
    return;
  }
  Start(std::move(request), std::move(done));
}

bool HttpClient::IsHttpAddress(std::string_view url) {
  const bool scheme = StartsWithIgnoringCase(url, "http://") || StartsWithIgnoringCase(url, "https://");
  // Without the cast, bytes from 0x80 up would be negative where char is signed and count as
  // control characters.
  const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7F;
  });
  return scheme && clean && url.size() > std::string_view("https://").size();
}

std::string HttpClient::EscapeQueryValue(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    const bool unreserved = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
                            u == '-' || u == '.' || u == '_' || u == '~';
    if (unreserved) {
      escaped.push_back(c);
    } else {
      escaped.push_back('%');
      // High half first: a space, 0x20, becomes "%20". Text in UTF-8 is escaped byte by byte.
      escaped.push_back(kHex[u >> 4]);
      escaped.push_back(kHex[u & 0x0F]);
    }
  }
  return escaped;
}

void HttpClient::Finish(Done done, HttpReply reply) {
  Answer([done = std::move(done), reply = std::move(reply)]() mutable {
    // A failure is logged even when the caller gave no callback.
    if (!reply.ok) Log::Info() << "http: " << reply.error;
    if (done) done(std::move(reply));
  });
}

}  // namespace orv
