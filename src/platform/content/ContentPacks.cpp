/*
 * Holds the run's opened packs in one list and answers look-ups by walking it from the front, so
 * an entry present in two packs comes from the earlier one. The list and the change counter are
 * created at first use. Nothing here locks the list, so Add and Clear must not overlap with reads.
 */
#include "platform/content/ContentPacks.h"

#include <algorithm>

namespace orv {

std::vector<std::unique_ptr<ContentPack>>& ContentPacks::Opened() {
  static std::vector<std::unique_ptr<ContentPack>> opened;
  return opened;
}

std::atomic<std::uint64_t>& ContentPacks::Changes() {
  static std::atomic<std::uint64_t> changes{0};
  return changes;
}

std::uint64_t ContentPacks::changes() {
  return Changes().load();
}

const ContentPack& ContentPacks::Add(ContentPack pack) {
  ++Changes();
  auto& opened = Opened();
  // The replaced pack is destroyed here, and its successor joins at the end of the search order
  // instead of taking the old place.
  std::erase_if(opened, [&](const auto& p) { return p->name() == pack.name(); });
  // Each pack has its own allocation, so its address holds when the vector grows.
  opened.push_back(std::make_unique<ContentPack>(std::move(pack)));
  return *opened.back();
}

const ContentPack* ContentPacks::Find(std::string_view packName) {
  for (const auto& pack : Opened()) {
    if (pack->name() == packName) return pack.get();
  }
  return nullptr;
}

std::vector<std::string> ContentPacks::PackNames() {
  std::vector<std::string> names;
  for (const auto& pack : Opened()) names.push_back(pack->name());
  return names;
}

const ContentPack* ContentPacks::FindEntry(std::string_view entry) {
  for (const auto& pack : Opened()) {
    if (pack->Has(entry)) return pack.get();
  }
  return nullptr;
}

std::optional<std::span<const std::uint8_t>> ContentPacks::ReadBytes(std::string_view entry) {
  const ContentPack* pack = FindEntry(entry);
  return pack ? pack->ReadBytes(entry) : std::nullopt;
}

std::optional<std::string_view> ContentPacks::ReadText(std::string_view entry) {
  const ContentPack* pack = FindEntry(entry);
  return pack ? pack->ReadText(entry) : std::nullopt;
}

void ContentPacks::Clear() {
  ++Changes();
  Opened().clear();
}

}  // namespace orv
