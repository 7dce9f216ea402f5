/*
 * Registers the dump, get and reset sub-commands and runs the parsed one on the settings store.
 * Each handler calls OpenStore with the access it needs, which makes that store the one Settings
 * uses, and then asks a ProfileInspector for the profile's values or keys. Status 0 also covers a
 * reset that found nothing to delete or was declined.
 */
#include "app/ProfileCommand.h"

#include <iostream>

#include "platform/device/Device.h"
#include "platform/storage/Settings.h"
#include "platform/storage/SqliteSettingsStore.h"
#include "profile/ProfileInspector.h"

namespace orv {

namespace {

void OpenStore(SqliteSettingsStore::Access access) {
  Settings::Use(SqliteSettingsStore::Open(Settings::DefaultFile(), access));
}

// No store is passed in, so a handler opens the store before it asks for an inspector.
ProfileInspector Inspector() {
  return ProfileInspector(Device::Info().StoreIdentifier());
}

}  // namespace

ProfileCommand::ProfileCommand(CLI::App& app) {
  profile_ =
      app.add_subcommand("profile", "show or delete the player's profile (gold, items, progress, lives)");
  profile_->require_subcommand(1);
  // Options a sub-command does not know pass to its parent. Both links are needed, from dump, get
  // or reset to profile and from profile to the app, for the app's own options to work after the
  // sub-command.
  profile_->fallthrough();
  dump_ =
      profile_->add_subcommand("dump", "print every profile value by its key name, decoded")->fallthrough();
  get_ = profile_->add_subcommand("get", "print one profile value")->fallthrough();
  get_->add_option("KEY", key_, "the key name, as dump lists them (e.g. KEY_GOLD_PLAYER)")->required();
  reset_ = profile_
               ->add_subcommand("reset",
                                "delete the profile after asking; other settings stay (quit the game first)")
               ->fallthrough();
  reset_->add_flag("--yes,-y", yes_, "do not ask");
}

int ProfileCommand::Run(std::istream& in, std::ostream& out, std::ostream& err) const {
  if (dump_->parsed()) return Dump(out);
  if (get_->parsed()) return Get(out, err);
  // One sub-command is required, so when neither dump nor get was parsed it is reset.
  return Reset(in, out, err);
}

int ProfileCommand::Dump(std::ostream& out) const {
  OpenStore(SqliteSettingsStore::Access::ReadOnly);
  const ProfileInspector inspector = Inspector();
  out << "profile in " << Settings::DefaultFile().string() << "\n";
  for (const ProfileEntry& entry : inspector.Entries()) {
    out << entry.key << " = " << entry.value;
    if (!entry.note.empty()) out << "  (" << entry.note << ")";
    out << "\n";
  }
  if (const auto others = inspector.OtherKeys().size()) out << others << " other settings in the store\n";
  return 0;
}

int ProfileCommand::Get(std::ostream& out, std::ostream& err) const {
  OpenStore(SqliteSettingsStore::Access::ReadOnly);
  const auto entry = Inspector().Entry(key_);
  if (!entry) {
    err << "orvello: no profile value named \"" << key_ << "\"; `orvello profile dump` lists them\n";
    return 2;
  }
  out << entry->value << "\n";
  // The note goes to the error stream, so that the output holds the bare value for a script to
  // read.
  if (!entry->note.empty()) err << entry->key << ": " << entry->note << "\n";
  return 0;
}

int ProfileCommand::Reset(std::istream& in, std::ostream& out, std::ostream& err) const {
  const auto file = Settings::DefaultFile();
  // A missing file ends the reset before a store is opened for writing.
  if (!std::filesystem::exists(file)) {
    out << "no profile in " << file.string() << "\n";
    return 0;
  }
  OpenStore(SqliteSettingsStore::Access::ReadWrite);
  const auto keys = Inspector().ProfileStoreKeys();
  if (keys.empty()) {
    out << "the profile in " << file.string() << " is empty\n";
    return 0;
  }
  if (!yes_) {
    out << "Delete the profile in " << file.string() << " (" << keys.size()
        << " values: gold, items, progress, lives)? This cannot be undone. [y/N] " << std::flush;
    std::string answer;
    std::getline(in, answer);
    // Only these three answers delete. An empty line, the end of the input or even "Yes" keeps the
    // profile.
    if (answer != "y" && answer != "Y" && answer != "yes") {
      out << "kept the profile\n";
      return 0;
    }
  }
  SettingsStore& store = Settings::Store();
  // Only the keys the inspector named are deleted, which is how other settings stay. Success is
  // reported only after Save has succeeded.
  for (const std::string& key : keys) store.DeleteKey(key);
  if (!store.Save()) {
    err << "orvello: the profile could not be deleted (see the log above)\n";
    return 1;
  }
  out << "deleted " << keys.size() << " profile values\n";
  return 0;
}

}  // namespace orv
