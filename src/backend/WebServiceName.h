#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace orv {

// The request formats of the backend: "{n}" stands for the n-th value.
class WebServiceName {
 public:
  WebServiceName() = delete;

  static constexpr std::string_view GetAppInfo = "AppInfo?GameName={0}&DevName={1}";
  static constexpr std::string_view GetPromoteList = "PromoteList?GameName={0}&DevName={1}";
  static constexpr std::string_view APIRequireFormat =
      "&Partner={0}&Platform={1}&VersionCode={2}&VersionName={3}&IdentifyID={4}&DevideID={5}&Token={6}"
      "&Lang={7}&Sign={8}&Time={9}";

  // The format with each "{n}" replaced by values[n]; a placeholder without a value is left as it is.
  static std::string Fill(std::string_view format, std::initializer_list<std::string_view> values);
};

}  // namespace orv
