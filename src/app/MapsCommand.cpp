/*
 * Declares the map export and import commands on a CLI11 parser and runs the one that was given.
 * Parsing writes the arguments into slot_ and file_ by reference, so the object must stay in place
 * from its construction until Run, which needs a parsed sub-command.
 */
#include "app/MapsCommand.h"

#include <ostream>

#include "editor/OwnMapTransfer.h"

namespace orv {

MapsCommand::MapsCommand(CLI::App& app) {
  maps_ = app.add_subcommand("maps", "export a saved own map to a file, or import one into a free slot");
  maps_->require_subcommand(1);
  export_ = maps_->add_subcommand("export", "write the map of a saved slot to a file");
  export_->add_option("SLOT", slot_, "the slot, 1 for the first")->required();
  export_->add_option("FILE", file_, "the file to write")->required();
  import_ = maps_->add_subcommand("import", "take a map file into the next free slot");
  // Both sub-commands can share file_ because exactly one of them is accepted per call.
  import_->add_option("FILE", file_, "a map file inside the data folder (e.g. its import/ folder)")
      ->required();
}

int MapsCommand::Run(std::ostream& out, std::ostream& err) const {
  const OwnMapTransfer::Result result =
      export_->parsed() ? OwnMapTransfer::Export(slot_, file_) : OwnMapTransfer::Import(file_);
  (result.ok ? out : err) << (result.ok ? "" : "orvello: ") << result.message << "\n";
  return result.ok ? 0 : 1;
}

}  // namespace orv
