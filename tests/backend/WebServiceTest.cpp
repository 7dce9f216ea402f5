/*
 * Drives the promotion client through the engine against a scripted server on the loopback
 * address. AppInfo is asked first; the token in its reply goes into the PromoteList request, whose
 * items fill PromoteDic and lead to picture downloads and cache files. Tests set the replies,
 * start the client, hook counters to its events and run frames until something happens. Handlers
 * run on server threads, so requests and pictures are guarded by the mutex; the reply texts and
 * the delay are read without it and must be set before the client starts.
 */
#include "backend/WebService.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "backend/FileUtils.h"
#include "backend/GRIVWebService.h"
#include "backend/WebConfig.h"
#include "backend/WebUtils.h"
#include "platform/codec/Png.h"
#include "platform/core/Engine.h"
#include "platform/net/CurlHttpClient.h"
#include "support/FakeDevice.h"
#include "support/LoopbackServer.h"
#include "support/ProfileFixture.h"

namespace orv {
namespace {

using namespace std::chrono_literals;
using json = nlohmann::json;

constexpr const char* kDeviceId = "0123456789abcdef0123456789abcdef01234567";  // the fake device's

// The fields both replies share. Result 1 with Code 1 lets the exchange go on, while Code 2 ends
// it at AppInfo.
json Wrapper(int result, int code, std::string token) {
  return {{"Result", result},
          {"Code", code},
          {"Token", token},
          {"GameName", "Orvello-KESTRIN"},
          {"DevName", "KESTRIN"}};
}

// json objects merged, for building replies.
json operator+(json a, const json& b) {
  // Keys of b replace those of a, so a test can override GameName from Wrapper() as well as add
  // Data.
  a.update(b);
  return a;
}

std::string Png2x3() {
  RgbaImage image(2, 3);
  image.At(1, 2)[0] = 200;
  const auto bytes = Png::Encode(image);
  return {bytes.begin(), bytes.end()};
}

// The client of one run against a promotion server on 127.0.0.1 whose replies each test scripts. The server
// records every request's query values.
class WebServiceTest : public test::ProfileFixture {
 protected:
  // Routes are registered before the server starts, and its address is taken afterwards. The fake
  // device fixes the identifier the expected signs are computed from, and the engine needs its
  // HTTP client before a test makes the web client.
  void SetUp() override {
    ProfileFixture::SetUp();
    test::UseFakeDevice();
    auto& s = server.server();
    s.Get("/dmob/AppInfo", [this](const httplib::Request& req, httplib::Response& res) {
      Record("AppInfo", req);
      // The request is recorded before the delay, so it counts even when the client gives up
      // waiting.
      if (appInfoDelay > 0ms) std::this_thread::sleep_for(appInfoDelay);
      res.set_content(appInfo, "application/json");
    });
    s.Get("/dmob/PromoteList", [this](const httplib::Request& req, httplib::Response& res) {
      Record("PromoteList", req);
      res.set_content(promoteList, "application/json");
    });
    s.Get(R"(/img/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
      Record("img", req);
      // Taken only after Record() has released the same mutex; std::mutex is not recursive, so
      // calling Record() under this lock would hang.
      const std::lock_guard lock(mutex);
      // The key is the path after /img/. A name a test has not put into pictures answers 404,
      // which some tests rely on.
      const auto found = pictures.find(req.matches[1].str());
      if (found == pictures.end()) {
        res.status = 404;
        return;
      }
      res.set_content(found->second, "image/png");
    });
    server.Start();
    WebConfig::UseAddressForRun(server.Url("/dmob/"));
    engine.AddSystem<CurlHttpClient>();
  }

  // The parameters arrive already decoded, so tests compare plain texts. If a key is repeated, the
  // last value stays.
  void Record(const std::string& route, const httplib::Request& req) {
    const std::lock_guard lock(mutex);
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : req.params) values[key] = value;
    requests.emplace_back(route, std::move(values));
  }
  // Counts requests as they arrive, not replies as they are handled. To see what a reply causes, a
  // test has to run further frames.
  int Count(const std::string& route) {
    const std::lock_guard lock(mutex);
    return static_cast<int>(
        std::count_if(requests.begin(), requests.end(), [&](const auto& r) { return r.first == route; }));
  }
  // Returns a copy of the first request's values on that route, usable after the lock is gone.
  // With no such request the map is empty and at() on it throws.
  std::map<std::string, std::string> Query(const std::string& route) {
    const std::lock_guard lock(mutex);
    for (const auto& [name, values] : requests)
      if (name == route) return values;
    return {};
  }

  // The client made and its exchange started, with a counter on every event.
  GRIVWebService& StartClient() {
    GRIVWebService* made = GRIVWebService::Instance(engine);
    EXPECT_NE(made, nullptr);
    return *made;
  }
  // Tests call this right after StartClient(), before any frame runs, so that no event is missed.
  void Listen(WebService& client) {
    client.onAppInfoFail.Add([this] { ++appInfoFails; });
    client.onAppInfoDone.Add([this] { ++appInfoDones; });
    client.onLoadConfigPromoteListDone.Add([this] { ++listDones; });
    client.onResourcePromoteReady.Add([this](const std::string& tag) { ready.push_back(tag); });
  }
  // Runs frames until the condition holds, at most `seconds` of real time; whether it came to hold.
  bool RunUntil(const std::function<bool()>& done, double seconds = 5) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the deadline, so one that already holds returns true without
    // running a frame.
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      // The engine is told 1/60 s passed while the loop sleeps only 2 ms, so engine time and real
      // time differ; the deadline goes by the steady clock.
      engine.Frame(1.0f / 60);
      std::this_thread::sleep_for(2ms);
    }
    return true;
  }
  // Runs frames for a while of real time (for things that must not happen).
  void RunFor(std::chrono::milliseconds span) {
    // The condition never holds, so the loop always runs the full time and its result says
    // nothing.
    RunUntil([] { return false; }, std::chrono::duration<double>(span).count());
  }
  std::map<std::string, JSONPromoteItem>& promoted() { return WebConfig::Instance().PromoteDic; }

  // Both replies get the same token, because a list whose token differs from the one AppInfo gave
  // is not taken over.
  void ServeList(const json& items, const std::string& token = "run-token") {
    appInfo = (Wrapper(1, 1, token) + json{{"Data", json::object()}}).dump();
    json list = Wrapper(1, 1, token);
    list["Data"] = {{"Items", items}};
    promoteList = list.dump();
  }
  static json Item(const std::string& name, const std::string& link) {
    return {{"GameName", name},
            {"LinkImage", link},
            {"LinkAndroid", "https://example.org/" + name},
            {"Description", "About " + name}};
  }

  std::mutex mutex;
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> requests;
  std::string appInfo;
  std::string promoteList;
  std::map<std::string, std::string> pictures;
  std::chrono::milliseconds appInfoDelay{0};
  int appInfoFails = 0;
  int appInfoDones = 0;
  int listDones = 0;
  std::vector<std::string> ready;
  // Members are destroyed in reverse order: the engine goes first, then the server, and only later
  // the texts and the mutex its handlers use.
  test::LoopbackServer server;
  Engine engine;
};

TEST_F(WebServiceTest, TheFirstRequestIsSignedWithAnEmptyToken) {
  ServeList(json::array());
  StartClient();
  // The list request goes out only after the AppInfo reply has been handled, so by now both
  // queries are recorded.
  ASSERT_TRUE(RunUntil([&] { return Count("PromoteList") == 1; }));
  const auto first = Query("AppInfo");
  EXPECT_EQ(first.at("GameName"), "Orvello-KESTRIN");
  EXPECT_EQ(first.at("DevName"), "KESTRIN");
  EXPECT_EQ(first.at("Partner"), "KESTRIN");
  EXPECT_EQ(first.at("Platform"), "0");
  EXPECT_EQ(first.at("VersionCode"), "1");
  // The query carries "1" here, not the "v1.0" that WebConfig::VersionName() returns.
  EXPECT_EQ(first.at("VersionName"), "1");
  EXPECT_EQ(first.at("IdentifyID"), "com.example.test");
  EXPECT_EQ(first.at("DevideID"), kDeviceId);
  EXPECT_EQ(first.at("Token"), "");
  EXPECT_EQ(first.at("Lang"), "vi");
  // The sign is the MD5 of game, developer, platform, version code, device identifier and token,
  // joined without separators. The empty token adds nothing to it.
  EXPECT_EQ(first.at("Sign"),
            WebUtils::MD5String(std::string("Orvello-KESTRIN") + "KESTRIN" + "0" + "1" + kDeviceId));
  EXPECT_EQ(first.at("Sign").size(), 32u);
  EXPECT_NE(first.at("Time").find('.'), std::string::npos);
  // The list request carries the token the app information gave, in its value and in its sign.
  const auto second = Query("PromoteList");
  EXPECT_EQ(second.at("Token"), "run-token");
  EXPECT_EQ(second.at("Sign"), WebUtils::MD5String(std::string("Orvello-KESTRIN") + "KESTRIN" + "0" + "1" +
                                                   kDeviceId + "run-token"));
}

TEST_F(WebServiceTest, QueryValuesReachTheServerExactly) {
  const std::string name = "Tank & Co = 1 é/?#%+";
  const std::string token = "a&b=c d";
  ServeList(json::array(), token);
  // Replaces only the AppInfo reply. The list request must then use the game and developer names
  // from that reply instead of the built-in ones.
  appInfo =
      (Wrapper(1, 1, token) + json{{"GameName", name}, {"DevName", "Dev & Sons"}, {"Data", json::object()}})
          .dump();
  StartClient();
  ASSERT_TRUE(RunUntil([&] { return Count("PromoteList") == 1; }));
  const auto list = Query("PromoteList");
  EXPECT_EQ(list.at("GameName"), name);
  EXPECT_EQ(list.at("DevName"), "Dev & Sons");
  EXPECT_EQ(list.at("Token"), token);
  // The sign covers the raw texts, not their URL-escaped forms.
  EXPECT_EQ(list.at("Sign"), WebUtils::MD5String(name + "Dev & Sons" + "0" + "1" + kDeviceId + token));
  // An unescaped & in "Tank & Co" would split the value and add a key to the twelve.
  EXPECT_EQ(list.size(), 12u) << "no value leaked into a key of its own";
}

TEST_F(WebServiceTest, AnAppInfoWithCodeTwoAsksForNoListAndFailsOnce) {
  appInfo = (Wrapper(1, 2, "t") + json{{"Data", json::object()}}).dump();
  auto& client = StartClient();
  Listen(client);
  ASSERT_TRUE(RunUntil([&] { return appInfoFails > 0; }));
  // Leaves time for a second failure or a list request, neither of which may come.
  RunFor(300ms);
  EXPECT_EQ(appInfoFails, 1);
  EXPECT_EQ(appInfoDones, 0);
  EXPECT_EQ(Count("PromoteList"), 0);
  // The reply carried "t", but a refused reply must not leave its token behind.
  EXPECT_EQ(client.Token(), "");
}

TEST_F(WebServiceTest, AListWithAnotherTokenKeepsTheOldList) {
  ServeList(json::array({Item("New", server.Url("/img/new"))}), "run-token");
  json list = json::parse(promoteList);
  list["Token"] = "other";
  promoteList = list.dump();
  // An entry from before the exchange; the mismatch between "run-token" and "other" must leave it
  // in place and raise no list event.
  promoted()["Old"].GameName = "Old";
  auto& client = StartClient();
  Listen(client);
  ASSERT_TRUE(RunUntil([&] { return Count("PromoteList") == 1; }));
  RunFor(300ms);
  EXPECT_EQ(appInfoDones, 1);
  EXPECT_EQ(listDones, 0);
  ASSERT_EQ(promoted().size(), 1u);
  EXPECT_TRUE(promoted().contains("Old"));
}

TEST_F(WebServiceTest, TheLastItemOfANameWinsAndPicturesArriveOnce) {
  {
    // The inner scope releases the lock before the client starts, since the picture handler needs
    // it.
    const std::lock_guard lock(mutex);
    pictures["b"] = Png2x3();
  }
  // Only /img/b is served. The single picture request counted below shows that the replaced first
  // item never started a download.
  json first = Item("Twin", server.Url("/img/a"));
  json second = Item("Twin", server.Url("/img/b"));
  second["Description"] = "the second";
  ServeList(json::array({first, second}));
  auto& client = StartClient();
  Listen(client);
  ASSERT_TRUE(RunUntil([&] { return !ready.empty(); }));
  RunFor(200ms);
  EXPECT_EQ(listDones, 1);
  ASSERT_EQ(promoted().size(), 1u);
  const JSONPromoteItem& twin = promoted().at("Twin");
  EXPECT_EQ(twin.Description, "the second");
  ASSERT_TRUE(twin.ImageData);
  EXPECT_EQ(twin.ImageData->width, 2);
  EXPECT_EQ(ready, std::vector<std::string>{"Twin"});
  EXPECT_EQ(Count("img"), 1);
  // Saved to the cache, whole.
  const auto cached = FileUtils::LoadImage(folder() / "promote-res" / "Twin.png");
  ASSERT_TRUE(cached);
  EXPECT_EQ(*cached, *twin.ImageData);
}

TEST_F(WebServiceTest, ACachedPictureIsNotDownloadedAgain) {
  RgbaImage cachedPicture(4, 1);
  // Saved under the client's own file name for "Kept" before it starts. The server has no such
  // picture, so the width of 4 can only come from the cache.
  ASSERT_TRUE(FileUtils::SaveImage(WebService::CacheFileOf("Kept"), &cachedPicture));
  ServeList(json::array({Item("Kept", server.Url("/img/kept"))}));
  auto& client = StartClient();
  Listen(client);
  ASSERT_TRUE(RunUntil([&] { return listDones == 1; }));
  RunFor(300ms);
  ASSERT_TRUE(promoted().at("Kept").ImageData);
  EXPECT_EQ(promoted().at("Kept").ImageData->width, 4);
  EXPECT_EQ(Count("img"), 0);
  // The ready event belongs to downloads; a picture taken from the cache does not raise it.
  EXPECT_TRUE(ready.empty());
}

TEST_F(WebServiceTest, AnAppInfoTimeOutIsANetworkError) {
  // Half a second longer than the client's 3 s limit, so the reply comes too late.
  appInfoDelay = 3500ms;
  ServeList(json::array());
  auto& client = StartClient();
  EXPECT_EQ(client.requestTimeoutSeconds, 3);
  Listen(client);
  const auto start = std::chrono::steady_clock::now();
  // A time-out ends in onAppInfoDone, not onAppInfoFail. A good reply raises the same event, so
  // Done alone does not mean that a token arrived.
  ASSERT_TRUE(RunUntil([&] { return appInfoDones > 0; }, 4.2));
  // The lower bound leaves 100 ms of slack below the 3 s limit.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 2900ms);
  EXPECT_EQ(appInfoFails, 0);
  EXPECT_EQ(Count("PromoteList"), 0);
}

// Slow, huge and broken pictures leave the item without one, raise nothing and leave no file.
TEST_F(WebServiceTest, PicturesHaveATimeOutAndASizeLimit) {
  // Sends four bytes every 100 ms and never finishes. Data keeps coming, so only a limit on the
  // whole transfer can end it.
  server.server().Get("/slow.png", [](const httplib::Request&, httplib::Response& res) {
    res.set_chunked_content_provider("image/png", [](std::size_t, httplib::DataSink& sink) {
      sink.write("\x89PNG", 4);
      std::this_thread::sleep_for(100ms);
      return true;
    });
  });
  {
    const std::lock_guard lock(mutex);
    // 5 << 20 is 5,242,880 bytes, above the limit of 4 << 20, or 4,194,304.
    pictures["huge"] = std::string(5 << 20, 'x');
    pictures["garbage"] = "not a picture";
  }
  ServeList(json::array({Item("Slow", server.Url("/slow.png")), Item("Huge", server.Url("/img/huge")),
                         Item("Garbage", server.Url("/img/garbage")), Item("Gone", server.Url("/img/gone")),
                         Item("Scheme", "file:///etc/hostname")}));
  GRIVWebService& client = StartClient();
  EXPECT_EQ(client.pictureTimeoutSeconds, 10);
  EXPECT_EQ(client.pictureMaxBytes, 4u << 20);
  // Shortened after the default has been checked and before any frame runs; the 1500 ms below then
  // cover the limit three times over.
  client.pictureTimeoutSeconds = 0.5;
  Listen(client);
  ASSERT_TRUE(RunUntil([&] { return listDones == 1; }));
  RunFor(1500ms);
  EXPECT_TRUE(ready.empty());
  for (const auto& [name, item] : promoted()) EXPECT_FALSE(item.ImageData) << name;
  // Not even the folder may appear, as it is made only when a picture is saved.
  EXPECT_FALSE(std::filesystem::exists(folder() / "promote-res"));
}

TEST_F(WebServiceTest, UnusableRepliesFailWithoutACrash) {
  const std::string tooBig(HttpRequest::kTextLimit + 1, ' ');
  // From text that is not JSON, through wrong types for the whole reply, Data and Result, a Result
  // beyond 32 bits and missing Data, to 100,000 open brackets, which would exhaust the stack of a
  // naive recursive parser, and one byte over the text limit.
  const std::vector<std::string> replies = {"",
                                            "garbage",
                                            "[]",
                                            "null",
                                            "{",
                                            R"({"Result":1,"Code":1,"Data":[]})",
                                            R"({"Result":"1","Code":1,"Data":{}})",
                                            R"({"Result":1.5,"Code":1,"Data":{}})",
                                            R"({"Result":99999999999,"Code":1,"Data":{}})",
                                            R"({"Result":1,"Code":1})",
                                            std::string(100000, '['),
                                            tooBig};
  for (const std::string& reply : replies) {
    // Each reply meets a new client: the class state is dropped, the device and address are set
    // again as in SetUp(), and the run has its own engine.
    ForgetClassState();
    test::UseFakeDevice();
    WebConfig::UseAddressForRun(server.Url("/dmob/"));
    appInfo = reply;
    Engine run;
    run.AddSystem<CurlHttpClient>();
    GRIVWebService* client = GRIVWebService::Instance(run);
    ASSERT_NE(client, nullptr);
    bool ended = false;
    // Either event counts as an end. What matters is that the exchange finishes and leaves no
    // token.
    client->onAppInfoFail.Add([&] { ended = true; });
    client->onAppInfoDone.Add([&] { ended = true; });
    const auto end = std::chrono::steady_clock::now() + 5s;
    // RunUntil() drives the fixture's engine, so this run needs a loop of its own.
    while (!ended && std::chrono::steady_clock::now() < end) {
      run.Frame(1.0f / 60);
      std::this_thread::sleep_for(2ms);
    }
    EXPECT_TRUE(ended) << reply.substr(0, 40);
    EXPECT_TRUE(client->Token().empty());
  }
  EXPECT_EQ(Count("PromoteList"), 0);
}

TEST_F(WebServiceTest, HostileNamesStayInsideTheCacheFolder) {
  const std::vector<std::string> names = {"../../x",
                                          "/tmp/abs",
                                          "..",
                                          ".",
                                          "",
                                          "a\x01b\nc",
                                          "C:\\win\\y",
                                          "promote-res/../../z",
                                          std::string(300, 'n'),
                                          "ok"};
  json items = json::array();
  {
    const std::lock_guard lock(mutex);
    pictures["p"] = Png2x3();
  }
  for (const auto& name : names) items.push_back(Item(name, server.Url("/img/p")));
  ServeList(items);
  auto& client = StartClient();
  Listen(client);
  // All names share one picture address, yet each must get its own ready event, the empty name
  // included.
  ASSERT_TRUE(RunUntil([&] { return ready.size() == names.size(); }));
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder())) {
    if (!entry.is_regular_file()) continue;
    const auto relative = std::filesystem::relative(entry.path(), folder());
    // Skips the settings database and companion files that begin with its name.
    if (relative.string().starts_with("settings.db")) continue;
    EXPECT_EQ(relative.parent_path(), "promote-res") << relative;
    files.insert(relative.filename().string());
  }
  // Ten names must give ten files; two names sharing a stem would overwrite each other's picture.
  EXPECT_EQ(files.size(), names.size()) << "each name its own file";
  EXPECT_TRUE(files.contains("ok.png"));
}

TEST(WebServiceCacheStem, ReducesNamesToSafeDistinctStems) {
  // Letters, digits, - and _ pass through unchanged, so such a name is its own stem.
  EXPECT_EQ(WebService::CacheStem("Skyward-Tanks_2"), "Skyward-Tanks_2");
  for (const std::string name : {"../../x", "/abs", "..", "", "a\x01b", "é", "a b", "a.png"}) {
    const std::string stem = WebService::CacheStem(name);
    EXPECT_FALSE(stem.empty());
    EXPECT_EQ(stem.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_"),
              std::string::npos)
        << name;
  }
  // Swapping each unusable character for one filler would give "a b" and "a.b" the same stem, and
  // one item would then show the other's picture.
  EXPECT_NE(WebService::CacheStem("a b"), WebService::CacheStem("a_b"));
  EXPECT_NE(WebService::CacheStem("a b"), WebService::CacheStem("a.b"));
  // A long name is cut, and at most nine characters may follow the part that is kept.
  EXPECT_LE(WebService::CacheStem(std::string(500, 'x')).size(), WebService::kCacheStemMaxLength + 9);
}

}  // namespace
}  // namespace orv
