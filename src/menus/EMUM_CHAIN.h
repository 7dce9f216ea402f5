#pragma once

namespace orv {

// The lock state of a stage button: closed, ready to be opened (the stage before is done), open.
enum class EMUM_CHAIN { BlockChain = 0, OpenChain = 1, UnBlockChain = 2 };

}  // namespace orv
