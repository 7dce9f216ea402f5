#include "platform/codec/Nrbf.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <unordered_map>

namespace orv {

namespace {

// Record types of the format.
enum Record : std::uint8_t {
  kSerializedStreamHeader = 0,
  kSystemClassWithMembersAndTypes = 4,
  kBinaryObjectString = 6,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kObjectNullMultiple256 = 13,
  kObjectNullMultiple = 14,
  kArraySinglePrimitive = 15,
  kArraySingleString = 17,
};

// Binary and primitive type codes of the list's members.
constexpr std::uint8_t kBinaryTypePrimitive = 0;
constexpr std::uint8_t kBinaryTypeStringArray = 6;
constexpr std::uint8_t kBinaryTypePrimitiveArray = 7;
constexpr std::uint8_t kPrimitiveInt32 = 8;

constexpr std::int32_t kListId = 1;
constexpr std::int32_t kItemsId = 2;
constexpr std::int32_t kFirstStringId = 3;
constexpr std::size_t kFirstBufferSize = 256;
// What a read list may take in memory, counted as its texts' bytes plus one string object per item. A list
// of texts refers to one string as often as it likes, so a small stored value could otherwise ask for
// gigabytes.
constexpr std::size_t kMaxListBytes = std::size_t{16} << 20;
constexpr std::size_t kItemCost = sizeof(std::string);

constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";
constexpr std::string_view kAssembly =
    ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
constexpr std::string_view kMemberNames[] = {"_items", "_size", "_version"};

enum class Items { Int32, String };

std::string_view ItemTypeName(Items items) {
  return items == Items::Int32 ? "System.Int32" : "System.String";
}

// The capacity of a list grown by adding `size` items one by one.
std::int32_t CapacityFor(std::size_t size) {
  if (size == 0) return 0;
  std::size_t capacity = 4;
  while (capacity < size) capacity *= 2;
  return static_cast<std::int32_t>(capacity);
}

class Writer {
 public:
  void Byte(std::uint8_t value) { out_.push_back(value); }
  void Bytes(std::initializer_list<std::uint8_t> values) { out_.insert(out_.end(), values); }
  void Int32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out_.push_back(static_cast<std::uint8_t>(bits >> shift));
  }
  // Length-prefixed: the byte length in groups of 7 bits, low groups first, then the bytes.
  void String(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    do {
      const auto group = static_cast<std::uint8_t>(length & 0x7f);
      length >>= 7;
      Byte(length ? group | 0x80 : group);
    } while (length);
    out_.insert(out_.end(), text.begin(), text.end());
  }

  // The stream header, the list object and the head of its items array; returns the array's length.
  std::int32_t ListHeader(Items items, std::size_t size) {
    Byte(kSerializedStreamHeader);
    for (std::int32_t field : {kListId, -1, 1, 0}) Int32(field);  // root id, header id, major, minor version
    Byte(kSystemClassWithMembersAndTypes);
    Int32(kListId);
    String(std::string(kListPrefix) + std::string(ItemTypeName(items)) + std::string(kAssembly));
    Int32(3);
    for (auto name : kMemberNames) String(name);
    if (items == Items::Int32) {
      Bytes({kBinaryTypePrimitiveArray, kBinaryTypePrimitive, kBinaryTypePrimitive});
      Bytes({kPrimitiveInt32, kPrimitiveInt32, kPrimitiveInt32});
    } else {
      Bytes({kBinaryTypeStringArray, kBinaryTypePrimitive, kBinaryTypePrimitive});
      Bytes({kPrimitiveInt32, kPrimitiveInt32});
    }
    Byte(kMemberReference);
    Int32(kItemsId);
    Int32(static_cast<std::int32_t>(size));
    Int32(static_cast<std::int32_t>(size));  // _version: one change per item added
    // The items array: its record, id and length (the capacity).
    const std::int32_t capacity = CapacityFor(size);
    Byte(items == Items::Int32 ? kArraySinglePrimitive : kArraySingleString);
    Int32(kItemsId);
    Int32(capacity);
    return capacity;
  }

  void Nulls(std::int32_t count) {
    if (count == 1) {
      Byte(kObjectNull);
    } else if (count < 256) {
      Byte(kObjectNullMultiple256);
      Byte(static_cast<std::uint8_t>(count));
    } else {
      Byte(kObjectNullMultiple);
      Int32(count);
    }
  }

  // The end record, then zero bytes up to the size of the growing memory buffer the bytes were written into.
  std::vector<std::uint8_t> Finish() {
    Byte(kMessageEnd);
    std::size_t buffer = kFirstBufferSize;
    while (buffer < out_.size()) buffer *= 2;
    out_.resize(buffer, 0);
    return std::move(out_);
  }

 private:
  std::vector<std::uint8_t> out_;
};

// Reads forward through a buffer; every read checks the bounds and a failed read fails all later ones.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool ok() const { return ok_; }
  std::size_t remaining() const { return ok_ ? bytes_.size() - position_ : 0; }
  bool Fail() { return ok_ = false; }

  std::uint8_t Byte() {
    if (remaining() < 1) return Fail();
    return bytes_[position_++];
  }
  std::int32_t Int32() {
    if (remaining() < 4) return Fail();
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(bytes_[position_++]) << (8 * i);
    return static_cast<std::int32_t>(bits);
  }
  std::string String() {
    std::uint32_t length = 0;
    for (int group = 0;; ++group) {
      const std::uint8_t byte = Byte();
      if (!ok_ || (group == 4 && byte > 0x07)) return Fail(), std::string();
      length |= static_cast<std::uint32_t>(byte & 0x7f) << (7 * group);
      if (!(byte & 0x80)) break;
    }
    if (length > remaining()) return Fail(), std::string();
    std::string text(reinterpret_cast<const char*>(bytes_.data() + position_), length);
    position_ += length;
    return text;
  }
  void Skip(std::size_t count) {
    if (count > remaining())
      Fail();
    else
      position_ += count;
  }
  void Expect(std::uint8_t value) {
    if (Byte() != value) Fail();
  }
  void Expect(std::string_view text) {
    if (String() != text) Fail();
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
  bool ok_ = true;
};

struct ListHeader {
  std::int32_t itemsId = 0;
  std::int32_t size = 0;
  std::int32_t length = 0;  // of the items array: the list's capacity
};

bool IsListClassName(std::string_view name, Items items) {
  if (!name.starts_with(kListPrefix)) return false;
  name.remove_prefix(kListPrefix.size());
  const auto type = ItemTypeName(items);
  if (!name.starts_with(type)) return false;
  name.remove_prefix(type.size());
  // Any assembly: ", <assembly>]]", or the bare "]]".
  return name.ends_with("]]") && (name.size() == 2 || name.starts_with(','));
}

// The stream header, the list object and the head of its items array.
ListHeader ReadListHeader(Reader& in, Items items) {
  in.Expect(kSerializedStreamHeader);
  const std::int32_t rootId = in.Int32();
  in.Int32();  // header id
  if (in.Int32() != 1 || in.Int32() != 0) in.Fail();
  in.Expect(kSystemClassWithMembersAndTypes);
  if (in.Int32() != rootId) in.Fail();
  if (!IsListClassName(in.String(), items)) in.Fail();
  if (in.Int32() != 3) in.Fail();
  for (auto name : kMemberNames) in.Expect(name);
  in.Expect(items == Items::Int32 ? kBinaryTypePrimitiveArray : kBinaryTypeStringArray);
  in.Expect(kBinaryTypePrimitive);
  in.Expect(kBinaryTypePrimitive);
  if (items == Items::Int32) in.Expect(kPrimitiveInt32);
  in.Expect(kPrimitiveInt32);
  in.Expect(kPrimitiveInt32);
  in.Expect(kMemberReference);
  ListHeader header;
  header.itemsId = in.Int32();
  header.size = in.Int32();
  in.Int32();  // _version
  if (header.size < 0 || header.itemsId == rootId) in.Fail();
  // The items array's record, id and length, which must hold the list's items.
  in.Expect(items == Items::Int32 ? kArraySinglePrimitive : kArraySingleString);
  if (in.Int32() != header.itemsId) in.Fail();
  header.length = in.Int32();
  if (header.length < header.size) in.Fail();
  return header;
}

}  // namespace

std::vector<std::uint8_t> Nrbf::WriteIntList(std::span<const std::int32_t> values) {
  Writer out;
  const std::int32_t capacity = out.ListHeader(Items::Int32, values.size());
  out.Byte(kPrimitiveInt32);
  for (std::int32_t value : values) out.Int32(value);
  for (std::size_t slot = values.size(); slot < static_cast<std::size_t>(capacity); ++slot) out.Int32(0);
  return out.Finish();
}

std::vector<std::uint8_t> Nrbf::WriteStringList(std::span<const std::string> values) {
  Writer out;
  const std::int32_t capacity = out.ListHeader(Items::String, values.size());
  // Each distinct text is written once; repeats refer back to it.
  std::unordered_map<std::string_view, std::int32_t> written;
  std::int32_t nextId = kFirstStringId;
  for (const std::string& value : values) {
    if (const auto found = written.find(value); found != written.end()) {
      out.Byte(kMemberReference);
      out.Int32(found->second);
      continue;
    }
    written.emplace(value, nextId);
    out.Byte(kBinaryObjectString);
    out.Int32(nextId++);
    out.String(value);
  }
  if (const auto empty = capacity - static_cast<std::int32_t>(values.size()); empty > 0) out.Nulls(empty);
  return out.Finish();
}

std::optional<std::vector<std::int32_t>> Nrbf::ReadIntList(std::span<const std::uint8_t> bytes) {
  Reader in(bytes);
  const ListHeader header = ReadListHeader(in, Items::Int32);
  const std::int32_t length = header.length;
  in.Expect(kPrimitiveInt32);
  if (!in.ok() || in.remaining() / 4 < static_cast<std::size_t>(length)) return std::nullopt;
  std::vector<std::int32_t> values;
  values.reserve(static_cast<std::size_t>(header.size));
  for (std::int32_t i = 0; i < header.size; ++i) values.push_back(in.Int32());
  in.Skip(4 * static_cast<std::size_t>(length - header.size));
  in.Expect(kMessageEnd);
  if (!in.ok()) return std::nullopt;
  return values;
}

std::optional<std::vector<std::string>> Nrbf::ReadStringList(std::span<const std::uint8_t> bytes) {
  Reader in(bytes);
  const ListHeader header = ReadListHeader(in, Items::String);
  const std::int32_t length = header.length;
  std::vector<std::string> values;
  std::map<std::int32_t, std::string> strings;
  std::size_t produced = 0;
  const auto add = [&](std::string text) {
    produced += kItemCost + text.size();
    if (produced > kMaxListBytes) return in.Fail(), void();
    values.push_back(std::move(text));
  };
  // Slots are filled by one record each, or by a run of nulls. Nulls inside the list's size are items
  // (a writer writes them for null texts) and read as empty texts.
  std::int64_t slot = 0;
  while (in.ok() && slot < length) {
    std::int64_t nulls = -1;  // the number of null slots the record fills, or -1 for a text
    switch (in.Byte()) {
      case kBinaryObjectString: {
        const std::int32_t id = in.Int32();
        std::string text = in.String();
        if (id == header.itemsId || !strings.emplace(id, text).second) in.Fail();
        add(std::move(text));
        break;
      }
      case kMemberReference: {
        const auto found = strings.find(in.Int32());
        if (found == strings.end())
          in.Fail();
        else
          add(found->second);
        break;
      }
      case kObjectNull:
        nulls = 1;
        break;
      case kObjectNullMultiple256:
        nulls = in.Byte();
        break;
      case kObjectNullMultiple:
        nulls = in.Int32();
        if (nulls <= 0) in.Fail();
        break;
      default:
        in.Fail();
    }
    if (nulls < 0) {
      ++slot;
      continue;
    }
    if (slot + nulls > length) in.Fail();
    for (std::int64_t item = slot; in.ok() && item < std::min<std::int64_t>(slot + nulls, header.size);
         ++item)
      add(std::string());
    slot += nulls;
  }
  in.Expect(kMessageEnd);
  if (!in.ok() || values.size() != static_cast<std::size_t>(header.size)) return std::nullopt;
  return values;
}

}  // namespace orv
