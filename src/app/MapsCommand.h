#pragma once

#include <CLI/CLI.hpp>

#include <iosfwd>
#include <string>

namespace orv {

// The `maps` sub-commands, for sharing own maps:
//   orvello maps export SLOT FILE   writes the map of a saved slot (1 = the first) to FILE
//   orvello maps import FILE        takes a map file of the data folder into the next free slot
// Both work on the profile of the data folder (quit the game first).
class MapsCommand {
 public:
  explicit MapsCommand(CLI::App& app);

  bool chosen() const { return maps_->parsed(); }
  int Run(std::ostream& out, std::ostream& err) const;

 private:
  CLI::App* maps_;
  CLI::App* export_;
  CLI::App* import_;
  int slot_ = 0;
  std::string file_;
};

}  // namespace orv
