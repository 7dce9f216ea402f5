/*
 * Runs the promotion server in-process and drives it both through the game's own web client inside
 * an engine and with plain HTTP requests. The fixture starts from fresh profile state and mounts
 * the promotion routes on a loopback server before starting it. The tests cover the full download
 * into the game, the sign and token rules, and which picture paths are served.
 */
#include "PromotionServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "backend/FileUtils.h"
#include "backend/GRIVWebService.h"
#include "backend/WebConfig.h"
#include "backend/WebUtils.h"
#include "platform/core/Engine.h"
#include "platform/net/CurlHttpClient.h"
#include "support/FakeDevice.h"
#include "support/LoopbackServer.h"
#include "support/ProfileFixture.h"

namespace orv {
namespace {

using namespace std::chrono_literals;
using backend_tool::PromotionCatalog;
using backend_tool::PromotionServer;

const std::filesystem::path kPromotion = std::filesystem::path(ORVELLO_CONTENT_DIR) / "promotion";

// The server on the promotion content that ships, in-process on 127.0.0.1.
class PromotionServerTest : public test::ProfileFixture {
 protected:
  void SetUp() override {
    ProfileFixture::SetUp();
    test::UseFakeDevice();
    promotion.Mount(loopback.server());
    loopback.Start();
  }

  nlohmann::json GetJson(const std::string& path) {
    httplib::Client client("127.0.0.1", loopback.port());
    const auto result = client.Get(path);
    EXPECT_TRUE(result);
    // The false argument makes a body that is not JSON give a discarded value instead of throwing;
    // a failed request gives a null value after the expectation has recorded it.
    return result ? nlohmann::json::parse(result->body, nullptr, false) : nlohmann::json();
  }

  // Declared before loopback and so destroyed after it, which lets the promotion object outlive
  // the server its routes are mounted on.
  PromotionServer promotion{PromotionCatalog::LoadFolder(kPromotion)};
  test::LoopbackServer loopback;
};

TEST_F(PromotionServerTest, TheGameGetsEveryPromotedGameWithItsPicture) {
  // The address is set before the client is created, so its requests go to the loopback server
  // from the start.
  WebConfig::UseAddressForRun(loopback.Url("/dmob/"));
  Engine engine;
  engine.AddSystem<CurlHttpClient>();
  GRIVWebService* client = GRIVWebService::Instance(engine);
  ASSERT_NE(client, nullptr);
  std::vector<std::string> ready;
  client->onResourcePromoteReady.Add([&](const std::string& tag) { ready.push_back(tag); });
  const auto end = std::chrono::steady_clock::now() + 10s;
  // The client makes progress through engine frames, so the test has to keep running them. It
  // stops at four ready tags, or after 10 seconds so that a lost answer fails the checks below and
  // does not hang the run.
  while (ready.size() < 4 && std::chrono::steady_clock::now() < end) {
    engine.Frame(1.0f / 60);
    std::this_thread::sleep_for(2ms);
  }
  const auto& promoted = WebConfig::Instance().PromoteDic;
  ASSERT_EQ(promoted.size(), 4u);
  EXPECT_EQ(ready.size(), 4u);
  for (const char* name : {"Reef Runner", "Harbor Defense", "Comet Courier", "Lantern Maze"}) {
    ASSERT_TRUE(promoted.contains(name)) << name;
    const JSONPromoteItem& item = promoted.at(name);
    ASSERT_TRUE(item.ImageData) << name;
    EXPECT_EQ(item.ImageData->width, 256) << name;
    EXPECT_TRUE(item.LinkAndroid.starts_with("https://play.google.com/store/apps/details?id=com.kestrin."));
    EXPECT_FALSE(item.Description.empty());
    // Beyond the image in memory, the picture must also be readable from the client's cache file.
    EXPECT_TRUE(FileUtils::LoadImage(WebService::CacheFileOf(name))) << name;
  }
  EXPECT_TRUE(promoted.at("Comet Courier").LinkImage.ends_with("/dmob/Image/comet-courier.jpg"));
}

TEST_F(PromotionServerTest, RequestsNeedTheSignAndAnIssuedToken) {
  const std::string device = "0123456789abcdef0123456789abcdef01234567";
  const auto query = [&](const std::string& token, const std::string& sign) {
    return "?GameName=Orvello-KESTRIN&DevName=KESTRIN&Platform=0&VersionName=1&DevideID=" + device +
           "&Token=" + token + "&Sign=" + sign;
  };
  // The sign is the MD5 of the query values joined without separators, in query order. The first
  // request has an empty token, so only the five values up to the device id enter it.
  const std::string firstSign = WebUtils::MD5String(
      "Orvello-KESTRIN"
      "KESTRIN"
      "0"
      "1" +
      device);
  const auto info = GetJson("/dmob/AppInfo" + query("", firstSign));
  EXPECT_EQ(info["Code"], PromotionServer::kServed);
  const std::string token = info["Token"];
  EXPECT_EQ(token.size(), 32u);
  // All values are present here and only the sign is wrong; the next request lacks values and gets
  // a code of its own.
  EXPECT_EQ(GetJson("/dmob/AppInfo" + query("", "00"))["Code"], PromotionServer::kBadSign);
  EXPECT_EQ(GetJson("/dmob/AppInfo?GameName=x")["Code"], PromotionServer::kMissingValue);

  // From the second request on, the issued token is appended to the signed text.
  const std::string listSign = WebUtils::MD5String(
      "Orvello-KESTRIN"
      "KESTRIN"
      "0"
      "1" +
      device + token);
  const auto list = GetJson("/dmob/PromoteList" + query(token, listSign));
  EXPECT_EQ(list["Code"], PromotionServer::kServed);
  EXPECT_EQ(list["Token"], token);
  EXPECT_EQ(list["Data"]["Items"].size(), 4u);
  // This sign is correct for the token "guess", so the refusal can only come from the token never
  // having been issued.
  const std::string other = WebUtils::MD5String(
      "Orvello-KESTRIN"
      "KESTRIN"
      "0"
      "1" +
      device + "guess");
  const auto refused = GetJson("/dmob/PromoteList" + query("guess", other));
  EXPECT_EQ(refused["Code"], PromotionServer::kUnknownToken);
  EXPECT_FALSE(refused.contains("Data"));
}

TEST_F(PromotionServerTest, ServesOnlyThePicturesTheCatalogNames) {
  httplib::Client client("127.0.0.1", loopback.port());
  const auto picture = client.Get("/dmob/Image/reef-runner.png");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->status, 200);
  EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
  // The names cover a file type that is not a picture, a path to the parent folder, an absolute
  // path and an unknown picture; %2F is an encoded slash, so the second decodes to
  // "../reef-runner.png".
  for (const char* path : {"/dmob/Image/reef-runner.json", "/dmob/Image/..%2Freef-runner.png",
                           "/dmob/Image/%2Fetc%2Fhostname", "/dmob/Image/missing.png"}) {
    const auto result = client.Get(path);
    // A refused path must still get an HTTP answer; a dropped connection fails here.
    ASSERT_TRUE(result) << path;
    EXPECT_EQ(result->status, 404) << path;
  }
}

}  // namespace
}  // namespace orv
