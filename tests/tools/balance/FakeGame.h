#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace orv::test {

// A stand-in for the game: a shell script that writes its arguments and what its data folder holds to a file
// calls.<pid> beside it, then does what `body` says (its arguments are in $args, its data folder in $data).
inline std::filesystem::path FakeGame(const std::filesystem::path& folder, const std::string& body) {
  const std::filesystem::path script = folder / "game.sh";
  std::ofstream(script) << "#!/bin/sh\n"
                        << "args=\"$*\"; calls='" << (folder / "calls.").string() << "'$$\n"
                        << "data=''; while [ $# -gt 0 ]; do case $1 in --data-dir) data=$2;; esac; "
                        << "printf '%s ' \"$1\" >> \"$calls\"; shift; done\n"
                        << "echo \"| $data $(ls -A \"$data\" | tr '\\n' ' ')\" >> \"$calls\"\n"
                        << body << "\n";
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  return script;
}

}  // namespace orv::test
