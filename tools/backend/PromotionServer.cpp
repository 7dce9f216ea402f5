/*
 * Answers the promotion requests over HTTP. A caller first asks AppInfo, which checks the sign and
 * hands out a token; PromoteList then wants that token, again under a sign, and returns games
 * whose picture links lead back to Image. Issued tokens are the only state that changes while
 * serving, and a mutex guards them because httplib runs handlers on several threads. They live in
 * memory, so after a restart callers must begin with AppInfo again.
 */
#include "PromotionServer.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>

#include "backend/WebUtils.h"
#include "platform/net/HttpClient.h"

namespace orv::backend_tool {

namespace {

using json = nlohmann::json;

// Parameters that were not sent read as empty strings, so this also works for a request refused
// for missing values.
json Reply(const httplib::Request& request, int code, const std::string& token) {
  return {{"Result", code == PromotionServer::kServed ? 1 : 0},
          {"Code", code},
          {"Token", token},
          {"GameName", request.get_param_value("GameName")},
          {"DevName", request.get_param_value("DevName")}};
}

// The HTTP status is not touched, so a refusal is told by Code in the JSON.
void Send(httplib::Response& response, const json& reply) {
  response.set_content(reply.dump(), "application/json");
}

// All keys must be present, but only GameName must have a value. Token is not asked for here,
// because a first AppInfo call has none to give.
bool HasRequiredValues(const httplib::Request& request) {
  for (const char* key : {"GameName", "DevName", "Platform", "VersionName", "DevideID", "Sign"}) {
    if (!request.has_param(key)) return false;
  }
  return !request.get_param_value("GameName").empty();
}

std::string ContentTypeOf(const std::string& name) {
  if (name.ends_with(".png")) return "image/png";
  if (name.ends_with(".jpg") || name.ends_with(".jpeg")) return "image/jpeg";
  return "application/octet-stream";
}

void Log(const httplib::Request& request, int code) {
  std::printf("%s %s -> code %d\n", request.method.c_str(), request.path.c_str(), code);
  // Flushed so that lines appear at once even when the output goes to a file or pipe.
  std::fflush(stdout);
}

}  // namespace

// The handlers keep this pointer, so the object must live as long as the server can take requests.
void PromotionServer::Mount(httplib::Server& server) {
  server.Get("/dmob/AppInfo", [this](const auto& req, auto& res) { AppInfo(req, res); });
  server.Get("/dmob/PromoteList", [this](const auto& req, auto& res) { PromoteList(req, res); });
  server.Get(R"(/dmob/Image/([^/]+))", [this](const auto& req, auto& res) { Image(req, res); });
}

std::string PromotionServer::SignOf(const httplib::Request& request) {
  std::string source;
  // Values are joined in this order with no separator, and the caller must do the same: "A", "B",
  // "C", "1", "D" and an empty token give the MD5 of "ABC1D". The key spellings are part of the
  // protocol.
  for (const char* key : {"GameName", "DevName", "Platform", "VersionName", "DevideID", "Token"}) {
    source += request.get_param_value(key);
  }
  return WebUtils::MD5String(source);
}

std::string PromotionServer::NewToken() {
  std::random_device random;
  std::string token;
  for (int i = 0; i < 4; ++i) {
    char part[9];
    // Zero padding keeps each part at 8 digits (0x1f becomes "0000001f"), so a token has 32; the
    // ninth char holds the terminator.
    std::snprintf(part, sizeof part, "%08x", random());
    token += part;
  }
  return token;
}

void PromotionServer::AppInfo(const httplib::Request& request, httplib::Response& response) {
  int code = kServed;
  if (!HasRequiredValues(request)) {
    code = kMissingValue;
  } else if (request.get_param_value("Sign") != SignOf(request)) {
    code = kBadSign;
  }
  Log(request, code);
  if (code != kServed) {
    Send(response, Reply(request, code, ""));
    return;
  }
  const std::string token = NewToken();
  {
    // The lock covers the insert alone; the reply is built and sent outside it.
    const std::lock_guard lock(mutex_);
    tokens_.insert(token);
  }
  json reply = Reply(request, code, token);
  reply["Data"] = json::object();
  Send(response, reply);
}

void PromotionServer::PromoteList(const httplib::Request& request, httplib::Response& response) {
  const std::string token = request.get_param_value("Token");
  int code = kServed;
  if (!HasRequiredValues(request)) {
    code = kMissingValue;
  } else if (request.get_param_value("Sign") != SignOf(request)) {
    code = kBadSign;
  } else {
    const std::lock_guard lock(mutex_);
    // A request without a Token arrives here with an empty string, which is never in the set, and
    // gets kUnknownToken.
    if (!tokens_.contains(token)) code = kUnknownToken;
  }
  Log(request, code);
  if (code != kServed) {
    Send(response, Reply(request, code, ""));
    return;
  }
  // Built from the Host header, so the links use whatever name or address the caller reached the
  // server by.
  const std::string images = "http://" + request.get_header_value("Host") + "/dmob/Image/";
  json items = json::array();
  for (const PromotedGame& game : catalog_.games()) {
    // A game is not advertised to itself. If it is the only one, Items is an empty array.
    if (game.GameName == request.get_param_value("GameName")) continue;
    items.push_back({{"GameName", game.GameName},
                     {"LinkImage", images + HttpClient::EscapeQueryValue(game.Image)},
                     {"LinkAndroid", game.LinkAndroid},
                     {"Description", game.Description}});
  }
  json reply = Reply(request, code, token);
  reply["Data"] = {{"Items", items}};
  Send(response, reply);
}

void PromotionServer::Image(const httplib::Request& request, httplib::Response& response) {
  const std::string name = request.matches[1].str();
  const auto file = catalog_.PictureFile(name);
  std::ifstream in;
  if (file) in.open(*file, std::ios::binary);
  // An unlisted name never opens the stream, so it and a listed file that cannot be opened share
  // the same 404.
  if (!in.is_open()) {
    response.status = 404;
    Log(request, 404);
    return;
  }
  // Read anew for each request, so a replaced picture is served without a restart.
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  response.set_content(std::move(bytes), ContentTypeOf(name));
  Log(request, 200);
}

}  // namespace orv::backend_tool
