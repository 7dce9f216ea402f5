#pragma once

#include <CLI/CLI.hpp>

#include <iosfwd>
#include <string>

namespace orv {

// The `profile` sub-commands for players and support:
//   orvello profile dump         every profile value by its plain key name, decoded
//   orvello profile get KEY      one value
//   orvello profile reset [--yes]  deletes the profile after asking (other settings stay)
// dump and get open the store read-only and never change it, so they may run beside a game; reset writes.
class ProfileCommand {
 public:
  explicit ProfileCommand(CLI::App& app);

  bool chosen() const { return profile_->parsed(); }
  bool writes() const { return reset_->parsed(); }
  // Runs the chosen sub-command on the settings store of the data folder; returns the exit status.
  int Run(std::istream& in, std::ostream& out, std::ostream& err) const;

 private:
  int Dump(std::ostream& out) const;
  int Get(std::ostream& out, std::ostream& err) const;
  int Reset(std::istream& in, std::ostream& out, std::ostream& err) const;

  CLI::App* profile_;
  CLI::App* dump_;
  CLI::App* get_;
  CLI::App* reset_;
  std::string key_;
  bool yes_ = false;
};

}  // namespace orv
