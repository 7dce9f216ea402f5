/*
 * Each request is a routine: a signed link is built from WebConfig's values, FetchText waits until
 * the reply lands in a shared slot, and the parsed JSON decides what the callback gets. Usable app
 * information stores the token and then starts the promotion list request by itself; a list is
 * taken only if it carries that same token. Its rows replace WebConfig's PromoteDic, and
 * onPromoteList then finds the missing pictures, from the cache or by download, each matched to
 * its row by game name. Initialize belongs before the first request, since links and signs read
 * the device fields it fills.
 */
#include "backend/WebService.h"

#include <cstdio>
#include <utility>

#include "backend/FileUtils.h"
#include "backend/JSONAppInfo.h"
#include "backend/JSONPromoteList.h"
#include "backend/WebConfig.h"
#include "backend/WebServiceName.h"
#include "backend/WebUtils.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/WhileAlive.h"
#include "platform/files/AppFolders.h"
#include "platform/files/Files.h"

namespace orv {

namespace {

using Escape = decltype(&HttpClient::EscapeQueryValue);
constexpr Escape kEscape = &HttpClient::EscapeQueryValue;

// Both fields must be 1, so a callback that reports success gets code 1.
bool Usable(const JSONWrapper& reply) {
  return reply.Result == 1 && reply.Code == 1;
}

}  // namespace

void WebService::Initialize() {
  WebConfig::Instance().InitPhoneInfos();
  onInitializedDone.Raise();
}

// The link is built before the routine starts, so the two views need to last only for this call.
void WebService::GetAppInfo(WSCallback callback, std::string_view gameName, std::string_view dev) {
  StartRoutine(
      RequestAppInfo(std::move(callback), createRequestLink(WebServiceName::GetAppInfo, gameName, dev)));
}

void WebService::GetPromoteList(WSCallback callback, std::string_view gameName, std::string_view dev) {
  StartRoutine(RequestPromoteList(std::move(callback),
                                  createRequestLink(WebServiceName::GetPromoteList, gameName, dev)));
}

std::string WebService::createAPIName(std::string_view format, std::string_view gameName,
                                      std::string_view dev) const {
  return WebServiceName::Fill(format, {kEscape(gameName), kEscape(dev)});
}

// The values are joined raw and without separators, in this order: game "G", developer "D",
// platform 0, version 1, device "x" and token "t" give "GD01xt". Any change here changes the sign.
std::string WebService::createSign(std::string_view gameName, std::string_view dev) const {
  const WebConfig& config = WebConfig::Instance();
  std::string source(gameName);
  source += dev;
  source += std::to_string(config.Platform());
  source += std::to_string(config.VersionGame());
  source += config.DevideID();
  source += _token;
  return source;
}

std::string WebService::createAPIRequire(std::string_view sign) const {
  const WebConfig& config = WebConfig::Instance();
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.3f", engine().time().realtimeSinceStartup());
  // Position is what counts: the n-th value fills "{n}" of APIRequireFormat. The temporaries live
  // until Fill has returned its own string.
  return WebServiceName::Fill(
      WebServiceName::APIRequireFormat,
      {kEscape(config.Partner()), std::to_string(config.Platform()), std::to_string(config.VersionCode()),
       std::to_string(config.VersionGame()), kEscape(config.BuildID()), kEscape(config.DevideID()),
       kEscape(_token), kEscape(config.Lang()), kEscape(sign), seconds});
}

std::string WebService::createRequestLink(std::string_view apiName, std::string_view gameName,
                                          std::string_view dev) const {
  const std::string sign = WebUtils::MD5String(createSign(gameName, dev));
  return WebConfig::Instance().WsAPI() + createAPIName(apiName, gameName, dev) + createAPIRequire(sign);
}

// The slot is shared with the HTTP handler, so a reply that comes after the routine is gone still
// has somewhere to land.
Routine WebService::FetchText(std::string uri, std::shared_ptr<std::optional<HttpReply>> into) {
  auto* client = engine().GetSystem<HttpClient>();
  // The failure goes into the slot like a reply, so callers need no separate case for it.
  if (!client) {
    *into = HttpReply::Failure("no HTTP client");
    co_return;
  }
  client->Get(HttpRequest{.url = std::move(uri),
                          .timeoutSeconds = requestTimeoutSeconds,
                          .maxBytes = HttpRequest::kTextLimit},
              [into](HttpReply reply) { *into = std::move(reply); });
  std::function<bool()> arrived = [into] { return into->has_value(); };
  co_await WaitUntil(arrived);
}

Routine WebService::RequestAppInfo(WSCallback callback, std::string uri) {
  auto reply = std::make_shared<std::optional<HttpReply>>();
  co_await FetchText(std::move(uri), reply);
  if (!(*reply)->ok) {
    callback("", false, -1);
    co_return;
  }
  const std::string text = std::move((*reply)->body);
  const auto info = JSONAppInfo::Parse(text);
  if (!info || !Usable(*info) || !info->Data) {
    Log::Info() << "backend: the app information is not usable";
    // Raised for an unusable reply only; a network error reaches just the callback.
    onAppInfoFail.Raise();
    callback(text, false, -2);
    co_return;
  }
  // The token must be stored before GetPromoteList: the next link and its sign contain it, and the
  // list's own token is compared with it.
  _token = info->Token;
  callback(text, true, info->Code);
  GetPromoteList(WhileAlive(*this, &WebService::onPromoteList), info->GameName, info->DevName);
}

Routine WebService::RequestPromoteList(WSCallback callback, std::string uri) {
  auto reply = std::make_shared<std::optional<HttpReply>>();
  co_await FetchText(std::move(uri), reply);
  if (!(*reply)->ok) {
    callback("", false, -1);
    co_return;
  }
  const std::string text = std::move((*reply)->body);
  const auto list = JSONPromoteList::Parse(text);
  if (!list || !Usable(*list) || !list->Data) {
    Log::Info() << "backend: the promotion list is not usable";
    callback(text, false, -2);
    co_return;
  }
  // The comparison is with the token held now, not the one sent, so a list asked for before a
  // token change is refused.
  if (list->Token != _token) {
    Log::Info() << "backend: the promotion list carries another token; the old list stays";
    callback(text, false, -2);
    co_return;
  }
  auto& promoted = WebConfig::Instance().PromoteDic;
  // Clearing waits until every check has passed, so a refused reply leaves the old rows. When a
  // name comes twice, the later row wins.
  promoted.clear();
  for (const JSONPromoteItem& item : list->Data->Items) promoted.insert_or_assign(item.GameName, item);
  callback(text, true, list->Code);
}

void WebService::onAppInfo(const std::string& /*result*/, bool /*success*/, int code) {
  // Only -2 stops here; a network error, -1, still raises onAppInfoDone.
  if (code == -2) return;
  onAppInfoDone.Raise();
}

void WebService::onPromoteList(const std::string& /*result*/, bool success, int /*code*/) {
  if (success) onLoadConfigPromoteListDone.Raise();
  // This runs after a failed request too, so rows kept from an earlier list get another try at
  // their pictures.
  for (const auto& [name, item] : WebConfig::Instance().PromoteDic) {
    if (!item.ImageData) LoadPicture(name);
  }
}

// From the cache when it holds a readable picture, else downloaded once (a download under way is not
// started again).
void WebService::LoadPicture(const std::string& gameName) {
  // The name must be a key of PromoteDic, since at() throws for an unknown one.
  auto& item = WebConfig::Instance().PromoteDic.at(gameName);
  if (auto cached = FileUtils::LoadImage(CacheFileOf(gameName))) {
    item.ImageData = std::make_shared<const RgbaImage>(std::move(*cached));
    return;
  }
  if (!_downloading.insert(gameName).second) return;
  DownloadImage(WhileAlive(*this,
                           [](WebService& self, std::shared_ptr<const RgbaImage> picture, bool success,
                              const std::string& tag) {
                             // The mark goes whether or not the download succeeded; otherwise a
                             // failed picture could not be asked for again.
                             self._downloading.erase(tag);
                             self.onDownloadImageDone(std::move(picture), success, tag);
                           }),
                item.LinkImage, gameName);
}

void WebService::DownloadImage(WSDownloadCallback callback, const std::string& url, const std::string& tag) {
  auto* client = engine().GetSystem<HttpClient>();
  if (!client) {
    callback(nullptr, false, tag);
    return;
  }
  HttpRequest request{.url = url, .timeoutSeconds = pictureTimeoutSeconds, .maxBytes = pictureMaxBytes};
  client->Get(std::move(request), [callback = std::move(callback), tag](HttpReply reply) {
    // A reply that arrives but does not decode as a picture ends like a failed download.
    auto picture = reply.ok ? FileUtils::DecodeImage(reply.body) : std::nullopt;
    if (!picture) {
      callback(nullptr, false, tag);
      return;
    }
    callback(std::make_shared<const RgbaImage>(std::move(*picture)), true, tag);
  });
}

void WebService::onDownloadImageDone(std::shared_ptr<const RgbaImage> text, bool success,
                                     const std::string& tag) {
  auto& promoted = WebConfig::Instance().PromoteDic;
  const auto item = promoted.find(tag);
  // The list may have been replaced during the download; a picture whose row is gone is dropped
  // and not cached.
  if (item == promoted.end()) return;
  if (!success || !text) {
    item->second.ImageData.reset();
    return;
  }
  item->second.ImageData = text;
  FileUtils::SaveImage(CacheFileOf(tag), text.get());
  // Raised last, so that listeners find the picture already in its row.
  onResourcePromoteReady.Raise(tag);
}

std::filesystem::path WebService::CacheFileOf(std::string_view gameName) {
  return AppFolders::PersistentData() / PROMOTE_SAVE_FOLDER / (CacheStem(gameName) + ".png");
}

std::string WebService::CacheStem(std::string_view gameName) {
  std::string stem;
  for (const char c : gameName.substr(0, kCacheStemMaxLength)) {
    const bool safe =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    stem.push_back(safe ? c : '_');
  }
  // The comparison catches both replaced characters and a cut name. "Gold Rush" becomes
  // "Gold_Rush-" and eight hash digits, while "Gold_Rush" stays as it is, so the two keep separate
  // files.
  if (!stem.empty() && stem == gameName) return stem;
  if (stem.empty()) stem = "game";
  return stem + "-" + WebUtils::MD5String(gameName).substr(0, 8);
}

}  // namespace orv
