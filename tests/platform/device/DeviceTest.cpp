/*
 * Tests the wall clock, the stored device identifier, the network state and the rule for which
 * addresses may be opened. The clock source and the device implementation are process-wide, so a
 * test that swaps one affects whatever reads it afterwards. Identifier and offline checks go
 * through the fixture's settings store, which lets them tell a stored value from one held by an
 * object.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "platform/device/DesktopDeviceInfo.h"
#include "platform/device/Device.h"
#include "platform/device/WallClock.h"
#include "platform/storage/Settings.h"
#include "support/ProfileFixture.h"

namespace orv {
namespace {

TEST(WallClock, CountsLocalTimeFromYearOneAndCanBeReplaced) {
  // Taken before the clock is read, so the expected value can only lag slightly; the five second
  // margin below covers that gap and a slow run.
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&seconds, &local);
  // Days from 1 January of year 1 to 1 January 1970: 719162.
  const std::int64_t expected = (719162LL * 86400 + seconds + local.tm_gmtoff) * WallClock::kTicksPerSecond;
  EXPECT_NEAR(static_cast<double>(WallClock::NowTicks()), static_cast<double>(expected),
              5.0 * WallClock::kTicksPerSecond);

  WallClock::SetSource([] { return std::int64_t{42}; });
  EXPECT_EQ(WallClock::NowTicks(), 42);
  EXPECT_GT(WallClock::SystemNowTicks(), 42);
  // A null source brings the system clock back. Without this the fixed 42 would stay in force for
  // later tests in the same process.
  WallClock::SetSource(nullptr);
  EXPECT_GT(WallClock::NowTicks(), 42);
}

class DeviceTest : public test::ProfileFixture {};

TEST_F(DeviceTest, TheIdentifierIsMadeOnceAndStored) {
  // A new DesktopDeviceInfo is built for each query, so equal answers have to come from the store
  // and not from a cached member.
  const std::string id = DesktopDeviceInfo().UniqueIdentifier();
  ASSERT_EQ(id.size(), 40u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  Restart();
  EXPECT_EQ(DesktopDeviceInfo().UniqueIdentifier(), id);

  // A stored value that lacks the 40 hex digit form is replaced by a new identifier instead of
  // being returned.
  store().SetString(DesktopDeviceInfo::kIdentifierKey, "not-an-identifier");
  const std::string replaced = DesktopDeviceInfo().UniqueIdentifier();
  EXPECT_EQ(replaced.size(), 40u);
  EXPECT_NE(replaced, id);
  StartFresh();
  EXPECT_NE(DesktopDeviceInfo().UniqueIdentifier(), replaced);
}

TEST_F(DeviceTest, DescribesTheAppAndTheMachine) {
  DesktopDeviceInfo device;
  EXPECT_EQ(device.StoreIdentifier(), "com.kestrin.orvello");
  EXPECT_FALSE(device.AppVersion().empty());
  EXPECT_FALSE(device.Model().empty());
  EXPECT_NE(device.OperatingSystem().find("Linux"), std::string::npos);
}

TEST_F(DeviceTest, TheSettingOrTheRunCanForceTheNetworkOff) {
  class AlwaysOnline final : public DeviceInfo {
   public:
    std::string UniqueIdentifier() override { return std::string(40, 'a'); }
    std::string Model() override { return "test"; }
    std::string OperatingSystem() override { return "test"; }
    std::string StoreIdentifier() override { return "test"; }
    std::string AppVersion() override { return "0"; }
    NetworkReachability Reachability() override { return NetworkReachability::ViaLocalAreaNetwork; }
    bool OpenURL(const std::string&) override { return false; }
  };
  Device::Use(std::make_unique<AlwaysOnline>());
  EXPECT_EQ(Device::InternetReachability(), NetworkReachability::ViaLocalAreaNetwork);
  store().SetInt(Device::kForceOfflineKey, 1);
  EXPECT_EQ(Device::InternetReachability(), NetworkReachability::NotReachable);
  // With the setting back at 0, the next check depends on the per-run switch alone.
  store().SetInt(Device::kForceOfflineKey, 0);
  Device::SetOfflineForRun(true);
  EXPECT_EQ(Device::InternetReachability(), NetworkReachability::NotReachable);
}

TEST(DeviceWebAddress, OnlyHttpAndHttpsAddressesWithoutSpacesOpen) {
  for (const char* good :
       {"https://play.google.com/store/apps/details?id=com.kestrin.orvello", "HTTP://example.org/a"}) {
    EXPECT_TRUE(Device::IsWebAddress(good)) << good;
  }
  for (const char* bad : {"", "https://", "file:///etc/passwd", "javascript:alert(1)", "-https://x.org",
                          "https://x.org/ --help", "https://x.org/\n", "ftp://x.org"}) {
    EXPECT_FALSE(Device::IsWebAddress(bad)) << bad;
  }
  EXPECT_FALSE(Device::OpenURL("file:///etc/passwd"));
}

}  // namespace
}  // namespace orv
