#pragma once

namespace orv {

// The data of the app information reply: no fields; only whether it is there counts.
struct JSONAppInfoData {};

}  // namespace orv
