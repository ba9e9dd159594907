#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/serial/nrbf/NrbfDocument.h"
#include "engine/serial/nrbf/NrbfError.h"

using eng::nrbf::NrbfDocument;

namespace {

void Int32(std::vector<std::uint8_t>& out, std::int32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
}

void String(std::vector<std::uint8_t>& out, const std::string& text) {
    out.push_back(static_cast<std::uint8_t>(text.size()));  // short texts only
    out.insert(out.end(), text.begin(), text.end());
}

// One system class of `members` one-letter members, each null: two bytes of input per member.
std::vector<std::uint8_t> WideClass(std::int32_t members) {
    std::vector<std::uint8_t> out{0};  // stream header
    Int32(out, 1);
    Int32(out, -1);
    Int32(out, 1);
    Int32(out, 0);
    out.push_back(2);  // system class with members
    Int32(out, 1);
    String(out, "Wide");
    Int32(out, members);
    for (std::int32_t i = 0; i < members; ++i) String(out, "");
    for (std::int32_t i = 0; i < members; ++i) out.push_back(10);  // null
    out.push_back(11);                                             // message end
    return out;
}

}  // namespace

TEST(NrbfHostileInput, IdsAFileChoosesCannotCrowdOneBucket) {
    // With the identity hash every multiple of the bucket count lands in bucket 0.
    std::unordered_map<std::int32_t, std::size_t, eng::nrbf::NrbfIdHash> ids;
    ids.reserve(20000);
    const auto buckets = static_cast<std::int32_t>(ids.bucket_count());
    for (std::int32_t i = 1; i <= 20000; ++i) ids.emplace(i * buckets, 0);
    ASSERT_EQ(ids.bucket_count(), static_cast<std::size_t>(buckets));
    std::size_t fullest = 0;
    for (std::size_t b = 0; b < ids.bucket_count(); ++b) fullest = std::max(fullest, ids.bucket_size(b));
    EXPECT_LT(fullest, 16u);
}

TEST(NrbfHostileInput, MemoryStaysASmallMultipleOfTheStream) {
    // A handful of members reads; a class built to cost sixteen times its bytes is refused.
    EXPECT_NO_THROW(NrbfDocument::Parse(WideClass(40)));
    EXPECT_THROW(NrbfDocument::Parse(WideClass(400000)), eng::nrbf::NrbfError);
}
