/*
 * Runs the HTTP client against a real server on the loopback interface, with one route for each
 * outcome: a short answer, an error status, a large body, a stalled body and a redirect to a file.
 * Fetch hands a request to the client, then runs engine frames until the callback has stored a
 * reply, because answers are delivered only from a frame. The server's handlers share two atomics
 * with the fixture, as they run on other threads.
 */
#include "platform/net/CurlHttpClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "platform/core/Engine.h"
#include "support/LoopbackServer.h"

namespace orv {
namespace {

using namespace std::chrono_literals;

class CurlHttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& s = server.server();
    s.Get("/hello",
          [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("{\"Result\":1}", "application/json");
    });
    s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(64 * 1024, 'x'), "text/plain");
    });
    // Starts the body at once, then dribbles it out far slower than any time out.
    s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [this](std::size_t, httplib::DataSink& sink) {
        sink.write("x", 1);
        // Fifty sleeps of 20 ms hold the stream for about 1 s after its first byte. The flag is
        // read before each sleep, so a handler gives up within about 20 ms of the test's end, and
        // the false returned below then ends the stream.
        for (int i = 0; i < 50 && !stopping; ++i) std::this_thread::sleep_for(20ms);
        return !stopping.load();
      });
    });
    s.Get("/to-file",
          [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
    s.set_logger([this](const httplib::Request&, const httplib::Response&) { ++served; });
    server.Start();
  }
  void TearDown() override { stopping = true; }

  // Runs frames until the answer is in, at most `seconds` of real time.
  HttpReply Fetch(HttpRequest request, double seconds = 5) {
    std::optional<HttpReply> reply;
    client.Get(std::move(request), [&reply](HttpReply r) { reply = std::move(r); });
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!reply && std::chrono::steady_clock::now() < end) {
      engine.Frame(1.0f / 60);
      std::this_thread::sleep_for(2ms);
    }
    EXPECT_TRUE(reply) << "no answer to " << request.url;
    return reply.value_or(HttpReply::Failure("no answer"));
  }

  // Members are destroyed in reverse order, so the atomics outlive the server whose handlers use
  // them, and the engine must be declared before the client reference taken from it.
  std::atomic<bool> stopping{false};
  std::atomic<int> served{0};
  test::LoopbackServer server;
  Engine engine;
  CurlHttpClient& client = engine.AddSystem<CurlHttpClient>();
};

TEST_F(CurlHttpClientTest, AnswersOnTheMainThreadAtALaterFrame) {
  std::optional<HttpReply> reply;
  std::thread::id answeredOn;
  client.Get({.url = server.Url("/hello"), .timeoutSeconds = 5, .maxBytes = 100}, [&](HttpReply r) {
    reply = std::move(r);
    answeredOn = std::this_thread::get_id();
  });
  // Long enough for a loopback transfer to finish, so a client that called back from its own
  // thread would be caught here.
  std::this_thread::sleep_for(200ms);
  EXPECT_FALSE(reply) << "answered before any frame ran";
  for (int i = 0; i < 500 && !reply; ++i) {
    engine.Frame(1.0f / 60);
    std::this_thread::sleep_for(2ms);
  }
  ASSERT_TRUE(reply);
  EXPECT_TRUE(reply->ok);
  EXPECT_EQ(reply->status, 200);
  EXPECT_EQ(reply->body, "hi");
  EXPECT_EQ(answeredOn, std::this_thread::get_id());
}

TEST_F(CurlHttpClientTest, FetchesOnlyHttpAndHttpsAddresses) {
  for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "javascript:alert(1)", "", "http://",
                          "http://127.0.0.1/a b", "http://127.0.0.1/\n"}) {
    const HttpReply reply = Fetch({.url = url});
    EXPECT_FALSE(reply.ok) << url;
    EXPECT_TRUE(reply.body.empty()) << url;
  }
  EXPECT_EQ(served, 0);
  // A redirect to another scheme is not followed.
  const HttpReply redirected = Fetch({.url = server.Url("/to-file")});
  EXPECT_FALSE(redirected.ok);
  EXPECT_TRUE(redirected.body.empty());
}

TEST_F(CurlHttpClientTest, FailsOnErrorStatusSizeLimitAndTimeOut) {
  const HttpReply missing = Fetch({.url = server.Url("/missing")});
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.status, 404);
  EXPECT_TRUE(missing.body.empty());

  // The limit is inclusive: 65,536 bytes pass under a limit of 65,536 and fail under 65,535, and
  // the failed reply carries no part of the body.
  EXPECT_TRUE(Fetch({.url = server.Url("/big"), .maxBytes = 64 * 1024}).ok);
  const HttpReply big = Fetch({.url = server.Url("/big"), .maxBytes = 64 * 1024 - 1});
  EXPECT_FALSE(big.ok);
  EXPECT_TRUE(big.body.empty());

  const auto start = std::chrono::steady_clock::now();
  // The first byte comes at once, so a limit on connecting alone would not fail this request; it
  // has to cover the whole transfer.
  const HttpReply slow = Fetch({.url = server.Url("/slow"), .timeoutSeconds = 0.3});
  EXPECT_FALSE(slow.ok);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 900ms) << "the body takes 1 s; the time out is 0.3 s";
}

TEST(HttpClientEscape, EncodesEverythingButUnreservedCharacters) {
  // Escaping works on UTF-8 bytes: é is the two bytes C3 A9 and becomes %C3%A9. A space becomes
  // %20 rather than +, and a real + becomes %2B.
  EXPECT_EQ(HttpClient::EscapeQueryValue("Tank & Co=1 é/?#%+"),
            "Tank%20%26%20Co%3D1%20%C3%A9%2F%3F%23%25%2B");
  EXPECT_EQ(HttpClient::EscapeQueryValue("aZ09-._~"), "aZ09-._~");
}

}  // namespace
}  // namespace orv
