#pragma once

#include <httplib.h>

#include <mutex>
#include <set>
#include <string>

#include "PromotionCatalog.h"

namespace orv::backend_tool {

// The promotion backend's requests under "/dmob/":
//   AppInfo      a signed request with an empty token; answers a new token for the caller's run.
//   PromoteList  a signed request with a token AppInfo gave; answers the catalog's games but the caller's
//                own, each with "LinkImage" pointing at Image/ on the address the caller used.
//   Image/NAME   a picture the catalog names.
// The sign is the upper-case MD5 of GameName, DevName, Platform, VersionName, DevideID and Token joined.
// Codes: 1 served, 2 a required value is missing, 3 the sign does not match, 4 the token is unknown.
class PromotionServer {
 public:
  static constexpr int kServed = 1;
  static constexpr int kMissingValue = 2;
  static constexpr int kBadSign = 3;
  static constexpr int kUnknownToken = 4;

  explicit PromotionServer(PromotionCatalog catalog) : catalog_(std::move(catalog)) {}

  // Adds the routes; the server must outlive none of this object's use.
  void Mount(httplib::Server& server);

  static std::string SignOf(const httplib::Request& request);

 private:
  void AppInfo(const httplib::Request& request, httplib::Response& response);
  void PromoteList(const httplib::Request& request, httplib::Response& response);
  void Image(const httplib::Request& request, httplib::Response& response);
  std::string NewToken();

  PromotionCatalog catalog_;
  std::mutex mutex_;
  std::set<std::string> tokens_;
};

}  // namespace orv::backend_tool
