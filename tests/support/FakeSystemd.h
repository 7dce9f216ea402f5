#pragma once

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

namespace orv::test {

// Fake systemd-run and systemctl first on PATH, and a user session in the environment, while the object
// lives. Each program appends its name and then its arguments, one a line, and "---" to a log, and exits with
// the status FailWith gave it (0 by default).
class FakeSystemd {
 public:
  FakeSystemd()
      : path_("PATH", (bin_.path().string() + ":/usr/bin:/bin").c_str()),
        runtime_("XDG_RUNTIME_DIR", bin_.path().c_str()) {
    for (const char* program : {"systemd-run", "systemctl"}) {
      const auto file = bin_ / program;
      std::ofstream(file) << "#!/bin/sh\n"
                          << "{ echo '" << program << "'; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; "
                          << "echo ---; } >> '" << (bin_ / "calls.log").string() << "'\n"
                          << "[ -f \"$0.status\" ] && exit $(cat \"$0.status\")\nexit 0\n";
      chmod(file.c_str(), 0755);
    }
  }

  void FailWith(const char* program, int status) {
    std::ofstream(bin_ / (std::string(program) + ".status")) << status;
  }
  // Every call so far.
  std::string Calls() const {
    std::ifstream in(bin_ / "calls.log");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  TempFolder bin_;
  ScopedEnv path_;
  ScopedEnv runtime_;
};

}  // namespace orv::test
