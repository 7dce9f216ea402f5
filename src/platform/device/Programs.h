#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// Other programs of the system, run without a shell: their arguments reach them as they are, whatever
// spaces or quotes they hold.
class Programs {
 public:
  Programs() = delete;

  struct Result {
    int status = -1;     // the exit status; -1 when the program could not be started or did not exit
    std::string output;  // what it wrote on standard output and standard error
  };

  // The program's file in the first folder of PATH that holds it as an executable; none if no folder does.
  static std::optional<std::filesystem::path> Find(const std::string& program);
  // Runs `arguments` (the program's file first, then its arguments) and waits for its end.
  static Result Run(const std::vector<std::string>& arguments);
};

}  // namespace orv
