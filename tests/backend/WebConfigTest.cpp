/*
 * Checks where WebConfig takes its base address from: an address given for the run wins over the
 * stored setting, which wins over the default. Each case after the first begins with Restart() and
 * stores its setting before asking for the address.
 */
#include "backend/WebConfig.h"

#include <gtest/gtest.h>

#include "platform/storage/Settings.h"
#include "support/ProfileFixture.h"

namespace orv {
namespace {

class WebConfigTest : public test::ProfileFixture {};

TEST_F(WebConfigTest, TheBaseAddressComesFromTheRunTheSettingOrTheDefault) {
  EXPECT_EQ(WebConfig::Instance().WsAPI(), "https://orvello-backend.localhost/dmob/");

  Restart();
  store().SetString(WebConfig::kAddressKey, "http://127.0.0.1:8085/dmob");
  // The missing final slash is added, so a route name can follow directly.
  EXPECT_EQ(WebConfig::Instance().WsAPI(), "http://127.0.0.1:8085/dmob/");

  Restart();
  store().SetString(WebConfig::kAddressKey, "file:///etc/");  // not http(s): the default
  EXPECT_EQ(WebConfig::Instance().WsAPI(), "https://orvello-backend.localhost/dmob/");

  Restart();
  store().SetString(WebConfig::kAddressKey, "http://127.0.0.1:8085/dmob/");
  ASSERT_TRUE(WebConfig::UseAddressForRun("https://promo.example/dmob/"));
  EXPECT_EQ(WebConfig::Instance().WsAPI(), "https://promo.example/dmob/");
}

TEST(WebConfigAddress, OnlyHttpAddressesWithoutQueryServe) {
  // The scheme matches in either case and is kept as written.
  EXPECT_EQ(WebConfig::BaseAddressOf("HTTP://host/dmob"), "HTTP://host/dmob/");
  for (const char* bad : {"", "host/dmob/", "ftp://host/dmob/", "javascript:x", "http://host/dmob/?a=1",
                          "http://host/#x", "http://ho st/", "https://"}) {
    EXPECT_FALSE(WebConfig::BaseAddressOf(bad)) << bad;
  }
  EXPECT_FALSE(WebConfig::UseAddressForRun("file:///tmp/"));
}

}  // namespace
}  // namespace orv
