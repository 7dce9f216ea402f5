/*
 * Checks reading and writing of .NET binary-formatted lists of integers and strings. The writer is
 * held to exact bytes, and its output is read back. Raw then builds streams by hand, record by
 * record, for shapes the writer does not make: valid ones that must be read and inconsistent ones
 * that must be refused. The last tests aim at hostile sizes, cut-off input and random damage,
 * where the reader has to stay within its buffer and its memory bound.
 */
#include "platform/codec/Nrbf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace orv {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The type name is stored in the stream and decides which reader accepts it. This one has 126
// characters and the string one 127, so both still fit a one-byte length.
constexpr const char* kIntListName =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
constexpr const char* kStringListName =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";

// Takes two digits at a time; a single digit left at the end is dropped.
Bytes FromHex(std::string_view hex) {
  Bytes bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return bytes;
}

// Raw records, written by hand after the format's layout, to feed the reader shapes the writer never makes.
struct Raw {
  // Each method appends and returns the same object, so a record reads as one chain that ends in
  // .bytes.
  Bytes bytes;
  Raw& u8(std::uint8_t value) {
    bytes.push_back(value);
    return *this;
  }
  Raw& i32(std::int32_t value) {
    // Going through unsigned makes the shift plain for negative values: -1 becomes FF FF FF FF.
    for (int i = 0; i < 4; ++i)
      bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
    return *this;
  }
  Raw& str(std::string_view text) {
    std::size_t n = text.size();
    // The length goes out seven bits at a time, lowest first, with the top bit set while more
    // follow: 300 becomes AC 02. Testing at the end of the loop lets an empty text still write its
    // single zero byte.
    do {
      bytes.push_back(static_cast<std::uint8_t>((n & 0x7f) | (n > 0x7f ? 0x80 : 0)));
      n >>= 7;
    } while (n);
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
  }
  // Header and list object of a string list up to its items array record.
  static Raw StringListHead(std::int32_t size, std::string_view className = kStringListName) {
    Raw raw;
    // The stream header: the root object has id 1, which the list record on the next line must
    // carry.
    raw.u8(0).i32(1).i32(-1).i32(1).i32(0);
    raw.u8(4).i32(1).str(className).i32(3).str("_items").str("_size").str("_version");
    // The member types come first: a string array and two primitives. The two 8s then name the
    // primitives as 32-bit integers.
    raw.u8(6).u8(0).u8(0).u8(8).u8(8);
    // The items are only referred to, by id 2. The caller therefore has to append an array record
    // with that id next, and the end record after it.
    raw.u8(9).i32(2).i32(size).i32(size);
    return raw;
  }
};

// What the reference serializer writes for a list of 3, 0, 2 grown by adding: capacity 4, then zero bytes up
// to the 256-byte buffer.
Bytes IntList302() {
  Bytes bytes = FromHex(
      "0001000000ffffffff010000000000000004010000007e53797374656d2e436f6c6c656374696f6e732e47656e657269632e4c"
      "6973"
      "7460315b5b53797374656d2e496e7433322c206d73636f726c69622c2056657273696f6e3d342e302e302e302c2043756c7475"
      "7265"
      "3d6e65757472616c2c205075626c69634b6579546f6b656e3d623737613563353631393334653038395d5d03000000065f6974"
      "656d"
      "73055f73697a65085f76657273696f6e070000080808090200000003000000030000000f020000000400000008030000000000"
      "0000"
      "02000000000000000b");
  // The message itself takes 221 bytes; the rest is padding after the end record 0x0B.
  bytes.resize(256, 0);
  return bytes;
}

TEST(Nrbf, WritesTheReferenceLayoutOfAnIntegerList) {
  const std::vector<std::int32_t> values{3, 0, 2};
  EXPECT_EQ(Nrbf::WriteIntList(values), IntList302());
  EXPECT_EQ(Nrbf::ReadIntList(IntList302()), values);
}

TEST(Nrbf, WrittenListsReadBack) {
  // Sizes 4 and 5 lie on either side of a capacity step: four items fill the first array, five
  // need one of eight.
  for (std::size_t size : {0u, 1u, 4u, 5u, 17u, 300u}) {
    std::vector<std::int32_t> ints;
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < size; ++i) {
      // Keeps the low 32 bits of the product, which spreads the values over the whole range. Index
      // 1 already gives a negative number, -1640531535.
      ints.push_back(static_cast<std::int32_t>(i * 2654435761u));
      // Every third text repeats the one before it, so references are written too; index 2 is the
      // first, so i - 1 is always valid. The longer texts pass 127 bytes and need a two-byte
      // length, and the é makes byte and character counts differ.
      texts.push_back(i % 3 == 2 ? texts[i - 1]
                                 : "Map_" + std::string(i % 150, 'x') + "_é" + std::to_string(i));
    }
    const Bytes intBytes = Nrbf::WriteIntList(ints);
    const Bytes textBytes = Nrbf::WriteStringList(texts);
    EXPECT_EQ(Nrbf::ReadIntList(intBytes), ints) << size;
    EXPECT_EQ(Nrbf::ReadStringList(textBytes), texts) << size;
    // Memory-buffer sizes: 256 bytes, doubling.
    for (std::size_t length : {intBytes.size(), textBytes.size()}) {
      EXPECT_GE(length, 256u);
      // A power of two shares no bit with the number below it: 256 & 255 is 0.
      EXPECT_EQ(length & (length - 1), 0u) << length;
    }
    // Each list type reads only as itself.
    EXPECT_FALSE(Nrbf::ReadStringList(intBytes)) << size;
    EXPECT_FALSE(Nrbf::ReadIntList(textBytes)) << size;
  }
}

TEST(Nrbf, StringListsReferToRepeatedTextsAndFillSpareSlotsWithNulls) {
  const Bytes bytes = Nrbf::WriteStringList(std::vector<std::string>{"a", "b", "a", "c", "a"});
  // Ids 1 and 2 belong to the list and its array, so texts count from 3. The first "a" is written
  // out as id 3 and the later ones are references to it. Five items need a capacity of 8, and the
  // three spare slots become one null run.
  const Bytes expected = Raw::StringListHead(5)
                             .u8(0x11)
                             .i32(2)
                             .i32(8)
                             .u8(6)
                             .i32(3)
                             .str("a")
                             .u8(6)
                             .i32(4)
                             .str("b")
                             .u8(9)
                             .i32(3)
                             .u8(6)
                             .i32(5)
                             .str("c")
                             .u8(9)
                             .i32(3)
                             .u8(0x0D)
                             .u8(3)
                             .u8(0x0B)
                             .bytes;
  ASSERT_GE(bytes.size(), expected.size());
  // Only the front is compared, since the written buffer goes on with padding.
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);
}

TEST(Nrbf, ReadsEveryNullRecordAnyAssemblyAndIgnoresWhatFollowsTheEnd) {
  struct Case {
    const char* what;
    Bytes bytes;
    std::vector<std::string> expected;
  };
  // Nulls come as a single record (0x0A), a run with a one-byte count (0x0D) or a run with a
  // four-byte count (0x0E). The run of 256 needs the last form. The array length counts all slots,
  // while the list size says how many become items: with size 3 and length 5, "a" and a run of
  // four nulls give "a" and two empty texts.
  const std::vector<Case> cases = {
      {"one null",
       Raw::StringListHead(1).u8(0x11).i32(2).i32(2).u8(6).i32(3).str("x").u8(0x0A).u8(0x0B).bytes,
       {"x"}},
      {"null run of 256 slots",
       Raw::StringListHead(1).u8(0x11).i32(2).i32(257).u8(6).i32(3).str("x").u8(0x0E).i32(256).u8(0x0B).bytes,
       {"x"}},
      {"two short runs",
       Raw::StringListHead(0).u8(0x11).i32(2).i32(5).u8(0x0D).u8(2).u8(0x0D).u8(3).u8(0x0B).bytes,
       {}},
      {"other runtime version",
       Raw::StringListHead(
           1, "System.Collections.Generic.List`1[[System.String, System.Private.CoreLib, Version=8.0.0.0]]")
           .u8(0x11)
           .i32(2)
           .i32(1)
           .u8(6)
           .i32(3)
           .str("y")
           .u8(0x0B)
           .bytes,
       {"y"}},
      {"junk after the end",
       Raw::StringListHead(1).u8(0x11).i32(2).i32(1).u8(6).i32(3).str("z").u8(0x0B).u8(0xFF).u8(0x17).bytes,
       {"z"}},
      {"long text",
       Raw::StringListHead(1).u8(0x11).i32(2).i32(1).u8(6).i32(3).str(std::string(300, 'q')).u8(0x0B).bytes,
       {std::string(300, 'q')}},
      // Writers write a null text of the list as a null record; it reads as an empty text.
      {"null item",
       Raw::StringListHead(2).u8(0x11).i32(2).i32(2).u8(6).i32(3).str("a").u8(0x0A).u8(0x0B).bytes,
       {"a", ""}},
      {"null run across the list's end",
       Raw::StringListHead(3).u8(0x11).i32(2).i32(5).u8(6).i32(3).str("a").u8(0x0D).u8(4).u8(0x0B).bytes,
       {"a", "", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(Nrbf::ReadStringList(c.bytes), c.expected) << c.what;
}

TEST(Nrbf, RejectsInconsistentLists) {
  // Builds an integer list whose size, array length and number of stored values can disagree. The
  // first check below uses consistent numbers, which shows that the refusals after it come from
  // the numbers and not from the layout.
  auto ints = [](std::int32_t size, std::int32_t length, int values) {
    Raw raw;
    raw.u8(0).i32(1).i32(-1).i32(1).i32(0);
    raw.u8(4).i32(1).str(kIntListName).i32(3).str("_items").str("_size").str("_version");
    // Differs from the string head: the array is a primitive one and needs its own element type,
    // hence a third 8.
    raw.u8(7).u8(0).u8(0).u8(8).u8(8).u8(8);
    raw.u8(9).i32(2).i32(size).i32(0);
    raw.u8(0x0F).i32(2).i32(length).u8(8);
    for (int i = 0; i < values; ++i) raw.i32(i);
    return raw.u8(0x0B).bytes;
  };
  EXPECT_TRUE(Nrbf::ReadIntList(ints(2, 4, 4)));
  EXPECT_FALSE(Nrbf::ReadIntList(ints(5, 4, 4))) << "size above capacity";
  EXPECT_FALSE(Nrbf::ReadIntList(ints(-1, 4, 4))) << "negative size";
  // That many four-byte values come to about 8 GB, a product that does not fit in 32 bits, while
  // the buffer holds 16 bytes of them.
  EXPECT_FALSE(Nrbf::ReadIntList(ints(2, 0x7fffffff, 4))) << "length past the end";
  // Sixteen bytes are needed but only thirteen remain, even counting the end record.
  EXPECT_FALSE(Nrbf::ReadIntList(ints(2, 4, 3))) << "fewer values than the length";

  // The auto return type drops the reference that the chain yields, so each call hands out its own
  // copy and not a reference to a dead temporary.
  auto head = [] { return Raw::StringListHead(2).u8(0x11).i32(2).i32(2); };
  // The cases stay close to valid streams so that one fault decides. With the zero-count run, the
  // null after it would fill the only slot correctly. In "no end record" both slots are filled and
  // just the closing byte is absent.
  const std::vector<std::pair<const char*, Bytes>> strings = {
      {"reference to an unknown id", head().u8(6).i32(3).str("a").u8(9).i32(7).u8(0x0B).bytes},
      {"a string id used twice", head().u8(6).i32(3).str("a").u8(6).i32(3).str("b").u8(0x0B).bytes},
      {"null run past the length",
       Raw::StringListHead(0).u8(0x11).i32(2).i32(2).u8(0x0D).u8(3).u8(0x0B).bytes},
      {"zero-count null run record",
       Raw::StringListHead(0).u8(0x11).i32(2).i32(1).u8(0x0E).i32(0).u8(0x0A).u8(0x0B).bytes},
      {"unknown record", head().u8(6).i32(3).str("a").u8(0x10).u8(0x0B).bytes},
      {"no end record", head().u8(6).i32(3).str("a").u8(6).i32(4).str("b").bytes},
      {"text longer than the buffer", head().u8(6).i32(3).u8(0x40).bytes},
      {"six-byte length", head().u8(6).i32(3).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0x7F).u8(0).bytes},
      {"wrong element type",
       Raw::StringListHead(1, "System.Collections.Generic.List`1[[System.Int32, mscorlib]]")
           .u8(0x11)
           .i32(2)
           .i32(1)
           .u8(6)
           .i32(3)
           .str("a")
           .u8(0x0B)
           .bytes},
      {"not a list", Raw::StringListHead(1, "System.Collections.Generic.Queue`1[[System.String, mscorlib]]")
                         .u8(0x11)
                         .i32(2)
                         .i32(1)
                         .u8(6)
                         .i32(3)
                         .str("a")
                         .u8(0x0B)
                         .bytes},
  };
  for (const auto& [what, bytes] : strings) EXPECT_FALSE(Nrbf::ReadStringList(bytes)) << what;

  // The major version follows the record byte and two four-byte ids, at offset 1 + 4 + 4 = 9.
  Bytes badVersion = IntList302();
  badVersion[9] = 2;  // major version
  EXPECT_FALSE(Nrbf::ReadIntList(badVersion));
}

// A stored value of a few megabytes that refers to one long text again and again asked for hundreds of
// gigabytes; the reader stops at its bound (16 MiB of texts and items) instead.
TEST(Nrbf, StringListsAreBoundedInWhatTheyProduce) {
  const auto repeated = [](std::int32_t references, std::size_t textSize) {
    Raw raw = Raw::StringListHead(references + 1);
    raw.u8(0x11).i32(2).i32(references + 1).u8(6).i32(3).str(std::string(textSize, 'm'));
    // Each reference costs five bytes of input but yields a whole text, so a small stream can ask
    // for a very large result.
    for (std::int32_t i = 0; i < references; ++i) raw.u8(9).i32(3);
    return raw.u8(0x0B).bytes;
  };
  // Fifteen texts of 1 MiB stay just below the bound. The 201 texts further down exceed it,
  // although their input is only about 1 KB larger than a single text.
  const auto within = Nrbf::ReadStringList(repeated(14, 1 << 20));
  ASSERT_TRUE(within);
  EXPECT_EQ(within->size(), 15u);
  EXPECT_FALSE(Nrbf::ReadStringList(repeated(200, 1 << 20)));
  // Items cost memory even when empty: a run of two billion nulls inside the list's size is refused.
  EXPECT_FALSE(Nrbf::ReadStringList(Raw::StringListHead(0x7fffffff)
                                        .u8(0x11)
                                        .i32(2)
                                        .i32(0x7fffffff)
                                        .u8(0x0E)
                                        .i32(0x7fffffff)
                                        .u8(0x0B)
                                        .bytes));
}

TEST(Nrbf, EveryTruncationIsRejected) {
  const Bytes lists[] = {IntList302(),
                         Nrbf::WriteStringList(std::vector<std::string>{"Map_1", "Map_2", "Map_1"})};
  for (const Bytes& bytes : lists) {
    // Up to and with the end record; the zero bytes after it do not count.
    const auto message = static_cast<std::size_t>(
        std::find_if(bytes.rbegin(), bytes.rend(), [](std::uint8_t b) { return b != 0; }).base() -
        bytes.begin());
    // Makes sure the search stopped at the end record; otherwise the lengths tried below would not
    // be true truncations.
    ASSERT_EQ(bytes[message - 1], 0x0B);
    // Each list suits just one of the two readers, so one success is enough. It proves that the
    // uncut message is valid before its prefixes are tried.
    EXPECT_TRUE(Nrbf::ReadIntList(std::span(bytes).first(message)) ||
                Nrbf::ReadStringList(std::span(bytes).first(message)));
    for (std::size_t length = 0; length < message; ++length) {
      EXPECT_FALSE(Nrbf::ReadIntList(std::span(bytes).first(length))) << length;
      EXPECT_FALSE(Nrbf::ReadStringList(std::span(bytes).first(length))) << length;
    }
  }
}

// Random changes to valid lists must never make the reader read outside the buffer (the sanitizer build
// watches) or crash; what it returns for them does not matter.
TEST(Nrbf, SurvivesRandomBytes) {
  // A fixed seed makes the same inputs come up in every run, so a failure can be repeated.
  std::mt19937 random(12345);
  const Bytes seeds[] = {IntList302(),
                         Nrbf::WriteStringList(std::vector<std::string>{"a", "bb", "a", "ccc", "dd"})};
  for (int round = 0; round < 4000; ++round) {
    Bytes bytes = seeds[round % 2];
    // The new length is always below the old one and may be zero, which is why the loop below
    // checks for empty before taking a remainder by the size. Some cuts remove only padding, so
    // the overwritten bytes also reach complete messages.
    bytes.resize(random() % bytes.size());
    for (int flips = 1 + static_cast<int>(random() % 4); flips > 0 && !bytes.empty(); --flips)
      bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
    (void)Nrbf::ReadIntList(bytes);
    (void)Nrbf::ReadStringList(bytes);
  }
}

}  // namespace
}  // namespace orv
