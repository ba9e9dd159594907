/*
 * Tests a binary object-graph format at two levels: the typed codec that fills records, and the
 * document parser beneath it. Well-formed input comes from reference files or from encoding the
 * shared test records. Malformed input is made by truncating or altering those bytes, or is
 * assembled by hand with Header, Append and AppendInt. Bad input is expected to surface as
 * NrbfError, whether it is found while parsing or later while binding to a type.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>

#include "NrbfTestTypes.h"
#include "engine/serial/nrbf/NrbfCodec.h"

using namespace eng::nrbf;
using namespace nrbf_test;

TEST(NrbfCodec, WritesTheReferenceWritersBytes) {
    // The comparison is byte for byte, so Sample() has to rebuild the same graph, sharing
    // included. Writing the node behind A and B as two objects would already change the output.
    EXPECT_EQ(NrbfCodec::Encode(Sample()), Reference("Holder.dat"));
}

TEST(NrbfCodec, ReadsTheReferenceFileAndKeepsSharedObjectsShared) {
    auto h = NrbfCodec::Decode<Holder>(Reference("Holder.dat"));
    // Stops the test on null, because the lines below dereference A.
    ASSERT_TRUE(h->A);
    // Compares pointers, not contents: both members must end up owning the same Node.
    EXPECT_EQ(h->A, h->B);
    EXPECT_EQ(h->N, nullptr);
    EXPECT_EQ(h->A->Value, 1);
    EXPECT_EQ(h->A->Tint, Colour::Green);
    EXPECT_TRUE(h->A->Flag);
    // 7 matches no enumerator of Colour, and the number has to survive unchanged.
    EXPECT_EQ(h->C->Tint, static_cast<Colour>(7));
    ASSERT_EQ(h->Nodes.Count(), 5);
    EXPECT_EQ(h->Nodes[0], h->A);
    EXPECT_EQ(h->Nodes[1], h->C);
    EXPECT_EQ(h->Nodes[3], h->A);
    EXPECT_EQ(h->Nodes[4], nullptr);
    // Capacity and version belong to the stored state of the list and are restored with it. Five
    // elements sit in eight slots, and version 5 matches the five Add calls in Sample().
    EXPECT_EQ(h->Nodes.Capacity(), 8);
    EXPECT_EQ(h->Nodes.Version(), 5);
    EXPECT_EQ(h->Numbers, (List<std::int32_t>{3, -4, 5}));
    EXPECT_EQ(h->More.At(Colour::Blue), 3);
    EXPECT_EQ(h->ByNumber.At(10), 100);
    // More holds two entries but reports a hash size of 3, so the size cannot be taken from the
    // entry count.
    EXPECT_EQ(h->More.HashSize(), 3);
}

TEST(NrbfCodec, MembersAreMatchedByName) {
    // The Node variants carry the same class name in their ClassInfo, which lets one type's bytes
    // be decoded as another.
    std::vector<std::uint8_t> full = NrbfCodec::Encode(std::make_shared<Node>(Node{5, Colour::Blue, true}));
    auto fewer = NrbfCodec::Decode<NodeWithValueOnly>(full);
    EXPECT_EQ(fewer->Value, 5);

    // A file without Tint and Flag leaves them at the record's defaults.
    auto defaults =
        NrbfCodec::Decode<Node>(NrbfCodec::Encode(std::make_shared<NodeWithValueOnly>(NodeWithValueOnly{9})));
    EXPECT_EQ(defaults->Value, 9);
    EXPECT_EQ(defaults->Tint, Colour::Red);

    // A member the record does not declare is skipped, wherever it stands.
    auto extra = NrbfCodec::Decode<Node>(
        NrbfCodec::Encode(std::make_shared<NodeWithExtra>(NodeWithExtra{1, Colour::Green, true, 77})));
    EXPECT_EQ(extra->Tint, Colour::Green);
    EXPECT_TRUE(extra->Flag);
}

TEST(NrbfCodec, RootOfAnotherClassIsAnError) {
    // The root of that file is a Holder, so asking for a Node must fail rather than yield a node
    // full of defaults.
    EXPECT_THROW(NrbfCodec::Decode<Node>(Reference("Holder.dat")), NrbfError);
}

TEST(NrbfDocument, ReadsEveryRecordKindAStandardWriterUses) {
    NrbfDocument doc = NrbfDocument::Parse(Reference("MiscTypes.dat"));
    const NrbfObject& root = doc.Root();
    ASSERT_EQ(root.Meta->Name, "MiscTypes");
    NrbfReader reader(doc);
    // Returns a reference to the value instead of a copy, so doc and reader must outlive its uses.
    auto member = [&](const char* name) -> const NrbfValue& { return reader.RequiredMember(root, name); };
    EXPECT_EQ(doc.Target(member("Name")).Text, "wall");
    // Equal addresses show that both members resolve to one string object, not to two equal
    // strings.
    EXPECT_EQ(&doc.Target(member("SameName")), &doc.Target(member("Name")));
    EXPECT_EQ(member("Missing").ValueKind, NrbfValue::Kind::Null);
    // The root refers to itself, so code that follows references through a document has to expect
    // cycles.
    EXPECT_EQ(&doc.Target(member("Self")), &root);
    EXPECT_EQ(member("Letter").Bits, static_cast<std::uint64_t>('W'));
    const NrbfObject& grid = doc.Target(member("Grid"));
    EXPECT_EQ(grid.Length, 4);
    const NrbfObject& boxes = doc.Target(member("Boxes"));
    EXPECT_EQ(boxes.Length, 5);
    auto values = doc.Values(boxes);
    // A run counts as one value, which is why 4 values cover a length of 5: 1 + 2 + 1 + 1.
    ASSERT_EQ(values.size(), 4u);  // 7, a run of two nulls, "x", 1.5
    EXPECT_EQ(values[1].ValueKind, NrbfValue::Kind::NullRun);
    EXPECT_EQ(values[1].Number, 2);
    EXPECT_EQ(doc.Target(member("Words")).Length, 4);
}

TEST(NrbfDocument, EveryReferenceFileParses) {
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(WW_SOURCE_DIR) + "/tests/nrbf-reference/data")) {
        // Files are found by listing the directory, so a reference file added there is tested
        // without a change here.
        std::vector<std::uint8_t> bytes = eng::File::ReadAllBytes(entry.path());
        EXPECT_NO_THROW(NrbfDocument::Parse(bytes)) << entry.path();
    }
}

TEST(NrbfDocument, EveryTruncationIsAnError) {
    std::vector<std::uint8_t> bytes = Reference("Holder.dat");
    // Stops one byte short of the full length, so the complete file is left out. The last round
    // drops only the final byte, and that too must be an error.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        std::span<const std::uint8_t> head(bytes.data(), size);
        EXPECT_THROW(NrbfDocument::Parse(head), NrbfError) << size;
    }
}

TEST(NrbfDocument, CorruptBytesNeverCrash) {
    std::vector<std::uint8_t> original = Reference("Holder.dat");
    // The fixed seed repeats the same damage in each run, so a failing round can be reproduced.
    std::mt19937 random(1234);
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::uint8_t> bytes = original;
        // Between one and four bytes are overwritten: round 0 changes one, round 3 four, round 4
        // one again.
        for (int flips = 1 + round % 4; flips > 0; --flips) {
            bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
        }
        // Damaged bytes may still decode, so success is accepted as well as NrbfError. An
        // exception of another type escapes and fails the test.
        try {
            NrbfCodec::Decode<Holder>(bytes);
        } catch (const NrbfError&) {
        }
    }
}

namespace {

// Stream header of 17 bytes: record type 0, then four little-endian integers: root id 1, header id
// -1, version 1 and 0. The cases below therefore give their root object id 1.
std::vector<std::uint8_t> Header() {
    return {0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0};
}

// Keeps only the low byte of each value, so counts above 255 need AppendInt.
void Append(std::vector<std::uint8_t>& bytes, std::initializer_list<int> values) {
    for (int v : values) {
        bytes.push_back(static_cast<std::uint8_t>(v));
    }
}

// Writes the low byte first. The cast to unsigned comes before the shift, so -1 gives four 0xFF
// bytes.
void AppendInt(std::vector<std::uint8_t>& bytes, std::int32_t v) {
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
    }
}

}  // namespace

TEST(NrbfDocument, HostileCountsAndNestingAreBounded) {
    struct Case {
        const char* What;
        std::vector<std::uint8_t> Bytes;
    };
    std::vector<Case> cases;
    {  // an object array claiming two billion elements, with a run of nulls past its end
        auto b = Header();
        Append(b, {16});
        AppendInt(b, 1);
        AppendInt(b, 0x7FFFFFFF);
        Append(b, {14});
        // The first run already fills all 0x7FFFFFFF elements, so the run of 5 that follows has no
        // room left.
        AppendInt(b, 0x7FFFFFFF);
        Append(b, {14});
        AppendInt(b, 5);
        Append(b, {11});
        cases.push_back({"null run past the end", b});
    }
    {  // a primitive array longer than the stream
        auto b = Header();
        Append(b, {15});
        AppendInt(b, 1);
        // Claims 268,435,456 elements, while a single byte follows the element type.
        AppendInt(b, 0x10000000);
        Append(b, {8, 11});
        cases.push_back({"primitive array too long", b});
    }
    {  // a string longer than the stream
        auto b = Header();
        // The length is stored in groups of seven bits, lowest first. Four 0xFF bytes give 28 set
        // bits and 0x07 adds three more, making 0x7FFFFFFF for a text of one letter.
        Append(b, {6, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'a', 11});
        cases.push_back({"string too long", b});
    }
    {  // a class claiming a billion members
        auto b = Header();
        Append(b, {4, 1, 0, 0, 0, 1, 'X'});
        AppendInt(b, 1000000000);
        Append(b, {11});
        cases.push_back({"too many members", b});
    }
    {  // inline records nested a thousand deep: an untyped class whose member is another one
        auto b = Header();
        Append(b, {2, 1, 0, 0, 0, 1, 'X', 1, 0, 0, 0, 1, 'm'});
        for (int i = 0; i < 1000; ++i) {
            Append(b, {1, 2, 0, 0, 0, 1, 0, 0, 0});
        }
        cases.push_back({"deep nesting", b});
    }
    {  // a reference that names no object
        auto b = Header();
        // Record 9 refers to id 42, but the only object in the stream has id 1.
        Append(b, {2, 1, 0, 0, 0, 1, 'X', 1, 0, 0, 0, 1, 'm', 9, 42, 0, 0, 0, 11});
        cases.push_back({"dangling reference", b});
    }
    {  // the same id twice
        auto b = Header();
        Append(b, {6, 1, 0, 0, 0, 1, 'a', 6, 1, 0, 0, 0, 1, 'b', 11});
        cases.push_back({"duplicate id", b});
    }
    {  // an unknown record type, and a method call (not part of a plain object graph)
        auto b = Header();
        Append(b, {0x33, 11});
        cases.push_back({"unknown record", b});
        auto c = Header();
        Append(c, {21, 11});
        cases.push_back({"method call", c});
    }
    {  // no message end
        auto b = Header();
        // Only the closing byte 11 is absent; the string record before it is complete.
        Append(b, {6, 1, 0, 0, 0, 1, 'a'});
        cases.push_back({"no message end", b});
    }
    {  // a class naming a library that was never declared
        auto b = Header();
        // After a member count of 0 comes library id 9, with no library record (type 12) before
        // it.
        Append(b, {3, 1, 0, 0, 0, 1, 'X', 0, 0, 0, 0, 9, 0, 0, 0, 11});
        cases.push_back({"unknown library", b});
    }
    for (const Case& c : cases) {
        // Parsing alone has to fail, with no target type involved. The label tells which case did
        // not.
        EXPECT_THROW(NrbfDocument::Parse(c.Bytes), NrbfError) << c.What;
    }
}

TEST(NrbfCodec, ListSizesThatTheStreamCannotJustifyAreRefused) {
    // A list of two billion null nodes takes a few bytes; binding it must not allocate them.
    std::vector<std::uint8_t> patched;
    {
        auto b = Header();
        Append(b, {12, 2, 0, 0, 0});
        std::string lib(LIBRARY);
        // A one-byte length prefix works only for texts under 128 bytes; LIBRARY has 68.
        b.push_back(static_cast<std::uint8_t>(lib.size()));
        b.insert(b.end(), lib.begin(), lib.end());
        std::string name = "System.Collections.Generic.List`1[[Node, x]]";
        Append(b, {4, 1, 0, 0, 0});
        b.push_back(static_cast<std::uint8_t>(name.size()));
        b.insert(b.end(), name.begin(), name.end());
        AppendInt(b, 3);
        for (const char* member : {"_items", "_size", "_version"}) {
            b.push_back(static_cast<std::uint8_t>(std::strlen(member)));
            b.insert(b.end(), member, member + std::strlen(member));
        }
        // Three type codes, one per member, followed by the primitive type of the two integers
        // _size and _version.
        Append(b, {2, 0, 0, 8, 8});
        // _items points forward to array 3, which is written after the list.
        Append(b, {9, 3, 0, 0, 0});
        AppendInt(b, 0x7FFFFFF0);
        AppendInt(b, 0);
        Append(b, {16, 3, 0, 0, 0});
        AppendInt(b, 0x7FFFFFF0);
        Append(b, {14});
        AppendInt(b, 0x7FFFFFF0);
        Append(b, {11});
        patched = b;
    }
    // Parsing is expected to succeed, since the huge null run is a single short record. The
    // refusal has to come from Read below, when the list would be filled.
    NrbfDocument hostile = NrbfDocument::Parse(patched);
    NrbfReader reader(hostile);
    List<std::shared_ptr<Node>> out;
    // Builds a reference to object 1, the list, by hand so that the list reader can be called
    // directly without a record around it.
    NrbfValue root;
    root.ValueKind = NrbfValue::Kind::Reference;
    root.Number = 1;
    EXPECT_THROW(NrbfType<List<std::shared_ptr<Node>>>::Read(reader, root, out), NrbfError);
}
