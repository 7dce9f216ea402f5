#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/codec/RgbaImage.h"
#include "platform/core/Component.h"
#include "platform/core/MulticastEvent.h"
#include "platform/net/HttpClient.h"

namespace orv {

// The backend client: asks for the app's information, which gives a token for this run, then for the
// promotion list (kept in WebConfig::PromoteDic), and finds each promoted game's picture in the device cache
// or downloads it into the cache. Requests go through the engine's HttpClient; all of it runs on the main
// thread, the waits are routines.
class WebService : public Component {
 public:
  // A request's end: the reply text, whether it was usable, and -1 (network error), -2 (unusable reply) or
  // the reply's "Code".
  using WSCallback = std::function<void(const std::string& result, bool success, int code)>;
  // A picture's end: the picture or nothing, whether it came, and the game name it belongs to.
  using WSDownloadCallback =
      std::function<void(std::shared_ptr<const RgbaImage> text, bool success, const std::string& tag)>;

  static constexpr const char* PROMOTE_SAVE_FOLDER = "promote-res";
  static constexpr std::size_t kCacheStemMaxLength = 48;

  static inline bool applicationIsQuitting = false;

  MulticastEvent<> onInitializedDone;
  MulticastEvent<> onAppInfoFail;
  MulticastEvent<> onAppInfoDone;
  MulticastEvent<> onLoadConfigPromoteListDone;
  MulticastEvent<const std::string&> onResourcePromoteReady;

  double requestTimeoutSeconds = 3;
  // Pictures are larger and may come from slower hosts; a picture past either limit is not taken.
  double pictureTimeoutSeconds = 10;
  std::size_t pictureMaxBytes = std::size_t{4} << 20;

  const std::string& Token() const { return _token; }
  void SetToken(std::string token) { _token = std::move(token); }

  // Fills the device fields of WebConfig and raises onInitializedDone.
  void Initialize();
  void GetAppInfo(WSCallback callback, std::string_view gameName, std::string_view dev);
  void GetPromoteList(WSCallback callback, std::string_view gameName, std::string_view dev);

  // Request building. Every value put into the address is percent-encoded; the sign is made of the values
  // themselves, so the server checks it against what it decoded.
  std::string createAPIName(std::string_view format, std::string_view gameName, std::string_view dev) const;
  std::string createSign(std::string_view gameName, std::string_view dev) const;
  std::string createAPIRequire(std::string_view sign) const;
  std::string createRequestLink(std::string_view apiName, std::string_view gameName,
                                std::string_view dev) const;

  void onAppInfo(const std::string& result, bool success, int code);
  void onPromoteList(const std::string& result, bool success, int code);
  // Fetches a picture (http or https only, within the picture time out and size limit) and decodes it.
  void DownloadImage(WSDownloadCallback callback, const std::string& url, const std::string& tag);
  void onDownloadImageDone(std::shared_ptr<const RgbaImage> text, bool success, const std::string& tag);

  // The cache file of a game's picture: "promote-res"/(stem + ".png") under the persistent data folder.
  static std::filesystem::path CacheFileOf(std::string_view gameName);
  // The game name reduced to a file-name stem of letters, digits, "-" and "_" (at most kCacheStemMaxLength
  // of them); a name that had to be changed, or an empty one, gets a hash of the whole name appended, so
  // that different names keep different files.
  static std::string CacheStem(std::string_view gameName);

 private:
  Routine RequestAppInfo(WSCallback callback, std::string uri);
  Routine RequestPromoteList(WSCallback callback, std::string uri);
  // Sends a GET for a text and waits for its reply, which lands in `into` on the main thread.
  Routine FetchText(std::string uri, std::shared_ptr<std::optional<HttpReply>> into);
  void LoadPicture(const std::string& gameName);

  std::string _token;
  std::set<std::string, std::less<>> _downloading;
};

}  // namespace orv
