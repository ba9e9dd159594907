/*
 * Pins down the results of the Extensions helpers. The text, number, vector, timestamp and
 * layer-mask cases compare plain return values with literals and need no engine state. The random
 * cases seed the shared eng::Random first and then check ranges or counts over many draws. The
 * scene cases use a fixture whose Application is stepped frame by frame, because destruction and
 * routines take effect only as frames run. The two routines at the top serve the last test, where
 * the order of names in a trace shows how the waits overlapped.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "frame/extensions/Extensions.h"

namespace {

// An empty component, needed only because routines are started on a component.
struct Host : eng::Component {};

// The name is taken by value so that it lives in the coroutine frame: the temporary string made
// from a literal is gone by the time the wait ends. The trace is a reference, so the caller has to
// keep it alive until the routine has finished.
eng::Routine Wait(float seconds, std::vector<std::string>& trace, std::string name) {
    co_yield eng::WaitForSeconds{seconds};
    trace.push_back(name);
}

// The longer wait is put in first on purpose. If the waits ran one after another the trace would
// read long, short; running together they give short, long. The last entry is added only after the
// combined routine has ended.
eng::Routine WaitForBoth(Host& host, std::vector<std::string>& trace) {
    std::vector<eng::Routine> routines;
    routines.push_back(Wait(0.5f, trace, "long"));
    routines.push_back(Wait(0.1f, trace, "short"));
    // Named, not a temporary in the co_yield: g++ 12 mishandles those.
    eng::Routine all = Extensions::WaitAll(host, std::move(routines));
    co_yield all;
    trace.push_back("all");
}

}  // namespace

using namespace std::chrono;

TEST(Extensions, TextAndNumberHelpers) {
    // Both sides are strings so that one table can hold text and numbers alike. Floats go through
    // std::to_string and are therefore compared to six decimals.
    struct Case {
        std::string actual;
        std::string expected;
    };
    const std::string f = "{0} {1}";
    // The count fills {0} and the chosen word fills {1}. The last two digits decide the word: 101
    // takes the first form like 1, but 111 ends in 11 and takes the third. The sign plays no part
    // in the choice, so -21 is treated like 21.
    const auto decl = [&](int n) { return Extensions::DeclOfNum(n, "den", "dnya", "dney", f); };
    // In durations the leading unit is unpadded, hours stay unpadded even after days, and
    // fractions of a second are dropped: 26 h 3 min 4.5 s gives 1-2-03-04. Word capitals start
    // after spaces, not after tabs or line breaks. Remove takes out the first match only, so
    // abcabc without bc is aabc. Remap clamps to the target range, returns the target's start when
    // the source range has no width, and cuts integers: 29 of 100 on a scale of 10 is 2.9, hence
    // 2.
    const Case cases[] = {
        {Extensions::FormatedDateTime(59s, ":"), "0:59"},
        {Extensions::FormatedDateTime(0s, ":"), "0:00"},
        {Extensions::FormatedDateTime(3min + 4s, ":"), "3:04"},
        {Extensions::FormatedDateTime(1h, ":"), "1:00:00"},
        {Extensions::FormatedDateTime(2h + 3min + 4s, ":"), "2:03:04"},
        {Extensions::FormatedDateTime(25h, ":"), "1:1:00:00"},
        {Extensions::FormatedDateTime(24h + 2h + 3min + 4s + 500ms, "-"), "1-2-03-04"},
        {Extensions::FormatedDateTime(-(3min + 4s), ":"), "-3:04"},
        {decl(1), "1 den"},
        {decl(21), "21 den"},
        {decl(101), "101 den"},
        {decl(2), "2 dnya"},
        {decl(4), "4 dnya"},
        {decl(22), "22 dnya"},
        {decl(104), "104 dnya"},
        {decl(0), "0 dney"},
        {decl(5), "5 dney"},
        {decl(11), "11 dney"},
        {decl(12), "12 dney"},
        {decl(19), "19 dney"},
        {decl(25), "25 dney"},
        {decl(111), "111 dney"},
        {decl(-21), "-21 den"},
        {decl(-3), "-3 dnya"},
        {Extensions::DeclOfNum(7, "a", "b", "c", "{1}: {0} {{x}}"), "c: 7 {x}"},
        {Extensions::UppercaseWords("hello big world"), "Hello Big World"},
        {Extensions::UppercaseWords("a  b"), "A  B"},
        {Extensions::UppercaseWords("a\tb\nc"), "A\tb\nc"},
        {Extensions::UppercaseWords(""), ""},
        {Extensions::UppercaseWords("\xd0\xbc\xd0\xb8\xd1\x80 \xd0\xb4\xd0\xbe\xd0\xbc"),
         "\xd0\x9c\xd0\xb8\xd1\x80 \xd0\x94\xd0\xbe\xd0\xbc"},
        {Extensions::Remove("abcabc", "bc"), "aabc"},
        {Extensions::Remove("abc", "x"), "abc"},
        {Extensions::Remove("abc", ""), "abc"},
        {Extensions::Print(std::vector<int>{}), "[  ]"},
        {Extensions::Print(std::vector<int>{1, 2}), "[ 1, 2 ]"},
        {Extensions::Print(std::vector<float>{1.5f, 0.1f}), "[ 1.5, 0.1 ]"},
        {Extensions::Print(std::vector<std::string>{"a"}), "[ a ]"},
        {std::to_string(Extensions::Remap(5.0f, 2.0f, 2.0f, 7.0f, 9.0f)), std::to_string(7.0f)},
        {std::to_string(Extensions::Remap(50.0f, 0.0f, 10.0f, 0.0f, 1.0f)), std::to_string(1.0f)},
        {std::to_string(Extensions::Remap(-5.0f, 0.0f, 10.0f, 0.0f, 1.0f)), std::to_string(0.0f)},
        {std::to_string(Extensions::Remap(29, 0, 100, 0, 10)), "2"},
        {std::to_string(Extensions::Remap(5, 0, 10, 10, 0)), "5"},
    };
    // EXPECT_EQ does not stop the loop, so one run reports every row that differs.
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(Extensions, RoundingOfVectors) {
    // Halves go to the even neighbour: 2.5 becomes 2 but 3.5 becomes 4.
    EXPECT_EQ(Extensions::RoundToInt(glm::vec3(2.5f, 3.5f, -2.5f)), glm::ivec3(2, 4, -2));
    // Floor goes towards minus infinity; a plain cast would turn -0.5 into 0 instead of -1.
    EXPECT_EQ(Extensions::FloorToInt(glm::vec2(-0.5f, 1.9f)), glm::ivec2(-1, 1));
    EXPECT_EQ(Extensions::CeilToInt(glm::vec3(-0.5f, 1.1f, 2.0f)), glm::ivec3(0, 2, 2));
    EXPECT_EQ(Extensions::YtoZ(glm::vec2(1.0f, 2.0f)), glm::vec3(1.0f, 0.0f, 2.0f));
    // WithX replaces a component while AddY adds to it: (1, 1, 1) becomes (5, 1, 1) and then (5,
    // 3, 1).
    EXPECT_EQ(Extensions::AddY(Extensions::WithX(glm::vec3(1.0f), 5.0f), 2.0f), glm::vec3(5.0f, 3.0f, 1.0f));
    EXPECT_EQ(Extensions::WithAlpha(glm::vec4(0.1f, 0.2f, 0.3f, 1.0f), 0.5f),
              glm::vec4(0.1f, 0.2f, 0.3f, 0.5f));
}

TEST(Extensions, TimestampsAreSixtyFourBit) {
    EXPECT_EQ(Extensions::ConvertToTimestamp(sys_days(1970y / 1 / 1) + 1500ms), 2);  // halves to even
    EXPECT_EQ(Extensions::ConvertToTimestamp(sys_days(1970y / 1 / 1) + 2500ms), 2);
    EXPECT_EQ(Extensions::ConvertToTimestamp(sys_days(1970y / 1 / 1) + 2501ms), 3);
    // This is 1.5 seconds before the epoch, and -1.5 rounds to the even -2, so the halves rule
    // holds for negative times as well.
    EXPECT_EQ(Extensions::ConvertToTimestamp(sys_days(1969y / 12 / 31) + 23h + 59min + 58s + 500ms), -2);
    // Larger than 2147483647, the highest signed 32-bit value, so any narrowing on the way would
    // change the result.
    const std::int64_t past2038 = 4102444800LL;  // 2100-01-01
    EXPECT_EQ(Extensions::ConvertToTimestamp(sys_days(2100y / 1 / 1)), past2038);
    EXPECT_EQ(Extensions::ConvertFromTimestamp(past2038), sys_days(2100y / 1 / 1));
    // InSeconds drops the fraction where ConvertToTimestamp rounds: 1999 ms adds only 1 to the
    // 62135596800 that stands for the start of 1970.
    EXPECT_EQ(Extensions::InSeconds(sys_days(1970y / 1 / 1) + 1999ms), 62135596801LL);
}

TEST(Extensions, LayerMaskBits) {
    // Bit 31 is the sign bit, so this mask is negative; a test written as "greater than zero"
    // would miss it.
    const std::int32_t topBit = static_cast<std::int32_t>(0x80000000u);
    EXPECT_TRUE(Extensions::Includes(topBit, 31));
    EXPECT_FALSE(Extensions::Excludes(topBit, 31));
    EXPECT_TRUE(Extensions::Includes(0b100, 2));
    // Layer numbers wrap at 32, so 34 tests the same bit as 2.
    EXPECT_TRUE(Extensions::Includes(0b100, 34));
    EXPECT_FALSE(Extensions::Includes(0b100, 1));
    EXPECT_TRUE(Extensions::Excludes(0, 0));
}

TEST(Extensions, RandomBoolAtTheEnds) {
    eng::Random::InitState(7);
    int yes = 0;
    // The certain outcomes must hold on every draw, hence the repetition. Chances above 1 count as
    // 1, and a sign chance below 0 gives -1 each time.
    for (int i = 0; i < 2000; ++i) {
        EXPECT_TRUE(Extensions::RandomBool(1.0f));
        EXPECT_TRUE(Extensions::RandomBool(3.0f));
        EXPECT_FALSE(Extensions::RandomBool(0.0f));
        EXPECT_EQ(Extensions::RandomSign(-1.0f), -1);
        yes += Extensions::RandomBool(0.5f) ? 1 : 0;
    }
    // A fair coin gives about 1000 hits with a standard deviation near 22, so a margin of 150
    // leaves ample room for any seed.
    EXPECT_GT(yes, 850);
    EXPECT_LT(yes, 1150);
}

TEST(Extensions, RandomRangeWithoutSkipsTheExclusion) {
    eng::Random::InitState(3);
    struct Case {
        int exclusion;
        std::set<int> expected;
    };
    // The upper bound is exclusive. Excluding 2 leaves a gap, while 5 and -1 lie outside the range
    // and must not cost any value.
    for (const Case& c : {Case{2, {0, 1, 3, 4}}, Case{5, {0, 1, 2, 3, 4}}, Case{-1, {0, 1, 2, 3, 4}}}) {
        std::set<int> seen;
        // With at most five possible values, 500 draws leave practically no chance that one of
        // them is never seen.
        for (int i = 0; i < 500; ++i) seen.insert(Extensions::RandomRangeWithout(0, 5, c.exclusion));
        EXPECT_EQ(seen, c.expected) << c.exclusion;
    }
    // The range from 3 up to 4 holds only the excluded 3, and the range below holds nothing at
    // all. Both throw, since there is no value to return.
    EXPECT_THROW(Extensions::RandomRangeWithout(3, 4, 3), std::invalid_argument);
    EXPECT_THROW(Extensions::RandomRangeWithout(3, 3, 9), std::invalid_argument);
    EXPECT_EQ(Extensions::RandomRangeWithout(3, 5, 3), 4);
}

TEST(Extensions, RandomPicksOfCollections) {
    EXPECT_EQ(Extensions::GetRandomIndex(std::vector<int>{}), -1);
    // The second argument is an index, not an element. -1 reports that no index is left, either
    // because the list is empty or because its only index is excluded.
    EXPECT_EQ(Extensions::GetRandomIndexWithout(std::vector<int>{}, 0), -1);
    EXPECT_EQ(Extensions::GetRandomIndexWithout(std::vector<int>{7}, 0), -1);
    EXPECT_EQ(Extensions::GetRandomIndexWithout(std::vector<int>{7, 8}, 0), 1);
    EXPECT_EQ(Extensions::GetRandom(std::vector<std::string>{}), "");
    // A std::set cannot be indexed, so this also covers collections that have to be walked.
    EXPECT_EQ(Extensions::GetRandom(std::set<int>{4}), 4);
    // The vector is read as a range from x to y, and the check allows both ends.
    const float value = Extensions::GetRandom(glm::vec2(2.0f, 3.0f));
    EXPECT_GE(value, 2.0f);
    EXPECT_LE(value, 3.0f);
    EXPECT_FLOAT_EQ(Extensions::RandomColor().a, 1.0f);
}

TEST(Extensions, ShuffleKeepsTheElements) {
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int>& same = Extensions::Shuffle(list);
    // The shuffle works in place and hands back the same vector, so calls can be chained.
    EXPECT_EQ(&same, &list);
    // A multiset ignores order but still counts duplicates, so a lost or doubled element would
    // show.
    std::multiset<int> elements(list.begin(), list.end());
    EXPECT_EQ(elements, (std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::vector<int> empty;
    EXPECT_TRUE(Extensions::Shuffle(empty).empty());
    std::vector<int> filled(3);
    // Populate overwrites the existing elements and leaves the size alone, so the vector is sized
    // beforehand.
    Extensions::Populate(filled, 9);
    EXPECT_EQ(filled, (std::vector<int>{9, 9, 9}));
}

TEST(Extensions, SerializableRecordsConvertBack) {
    const glm::vec4 color(0.1f, 0.2f, 0.3f, 0.4f);
    // Exact equality is intended here and below: the components must come back bit for bit,
    // without rounding through another format.
    EXPECT_EQ(Extensions::ToColorSerializable(color).ToColor(), color);
    const glm::quat rotation(0.5f, 0.5f, -0.5f, 0.5f);
    EXPECT_EQ(Extensions::ToQuaternionSerializable(rotation).ToQuaternion(), rotation);
    EXPECT_EQ(Extensions::ToVector2Serializable(glm::vec2(1.0f, 2.0f)).ToVector3(), glm::vec2(1.0f, 2.0f));
    EXPECT_EQ(Extensions::ToVector3Serializable(glm::vec3(1.0f, 2.0f, 3.0f)).ToVector3(),
              glm::vec3(1.0f, 2.0f, 3.0f));
}

class ExtensionsScene : public ::testing::Test {
protected:
    // Built anew for each test, before its body creates objects, so no scene carries over.
    eng::Application app;
};

TEST_F(ExtensionsScene, DestroyAllChildWaitsForTheEndOfTheFrame) {
    eng::GameObject* root = eng::GameObject::Create("root");
    eng::GameObject::Create("a", &root->GetTransform());
    eng::GameObject* b = eng::GameObject::Create("b", &root->GetTransform());
    eng::GameObject::Create("c", &b->GetTransform());
    // The child c sits under b, which sits under root, so it has two ancestors; root itself has
    // none.
    EXPECT_EQ(Extensions::GetParentsCount(b->Child(0)->GetTransform()), 2);
    Extensions::DestroyAllChild(root->GetTransform());
    // Destruction is deferred, so both direct children are still counted until the frame has run.
    // The grandchild is not part of this count. The pointer b must not be used after that frame.
    EXPECT_EQ(root->ChildCount(), 2u);
    app.RunFrame();
    EXPECT_EQ(root->ChildCount(), 0u);
    EXPECT_EQ(Extensions::GetParentsCount(root->GetTransform()), 0);
}

TEST_F(ExtensionsScene, ActivationAndParenting) {
    eng::GameObject* parent = eng::GameObject::Create("parent");
    parent->GetTransform().SetPosition(glm::vec3(5.0f, 0.0f, 0.0f));
    eng::GameObject* child = eng::GameObject::Create("child");
    child->GetTransform().SetPosition(glm::vec3(1.0f, 2.0f, 3.0f));
    Extensions::SetToParent(child->GetTransform(), &parent->GetTransform());
    EXPECT_EQ(child->GetTransform().GetParent(), &parent->GetTransform());
    // The child gives up its own (1, 2, 3) and lands on its new parent's position.
    EXPECT_EQ(child->GetTransform().GetPosition(), glm::vec3(5.0f, 0.0f, 0.0f));
    Extensions::SetInactive(&child->GetTransform());
    EXPECT_FALSE(child->ActiveSelf());
    Extensions::SetActive(child);
    EXPECT_TRUE(child->ActiveSelf());
    // A null object is accepted and ignored. The cast is there to select the GameObject overload.
    Extensions::SetActive(static_cast<eng::GameObject*>(nullptr));
    EXPECT_EQ(Extensions::GetRectTransform(child->GetTransform()), nullptr);
}

TEST_F(ExtensionsScene, RectEdgesMoveOneCornerEach) {
    eng::GameObject* canvas = eng::GameObject::CreateWith<eng::RectTransform>("canvas");
    // The cast is unchecked and holds only because the object was created with a RectTransform.
    auto& parentRect = static_cast<eng::RectTransform&>(canvas->GetTransform());
    parentRect.SetSizeDelta(glm::vec2(200.0f, 100.0f));
    eng::GameObject* panel = eng::GameObject::CreateWith<eng::RectTransform>("panel", &parentRect);
    eng::RectTransform* rect = Extensions::GetRectTransform(panel->GetTransform());
    ASSERT_NE(rect, nullptr);
    rect->Stretch();
    // Each setter returns the rect, so the calls nest and run from the inside out: left, bottom,
    // right, top. Every inset must survive the ones set after it.
    Extensions::SetTop(
        Extensions::SetRight(Extensions::SetBottom(Extensions::SetLeft(*rect, 10.0f), 20.0f), 30.0f), 40.0f);
    // The stretched panel starts at the parent's 200 by 100, so the insets leave 160 by 40.
    EXPECT_EQ(rect->GetSize(), glm::vec2(200.0f - 10.0f - 30.0f, 100.0f - 20.0f - 40.0f));
    const glm::vec4 area = rect->GetRect();
    // Adding the rect's own corner to the anchored position gives the lower left corner measured
    // from the parent's centre: -100 + 10 = -90 across and -50 + 20 = -30 up.
    EXPECT_NEAR(rect->GetAnchoredPosition().x + area.x, -100.0f + 10.0f, 1e-4f);
    EXPECT_NEAR(rect->GetAnchoredPosition().y + area.y, -50.0f + 20.0f, 1e-4f);
}

TEST_F(ExtensionsScene, WaitAllStartsTogetherAndEndsWithTheLast) {
    Host* host = eng::GameObject::Create("host")->AddComponent<Host>();
    std::vector<std::string> trace;
    host->StartRoutine(WaitForBoth(*host, trace));
    // The first 15 frames pass the 0.1 second wait but not the 0.5 second one; the next 30 take
    // the run past both.
    app.RunFrames(15);
    EXPECT_EQ(trace, (std::vector<std::string>{"short"}));
    app.RunFrames(30);
    EXPECT_EQ(trace, (std::vector<std::string>{"short", "long", "all"}));
}
