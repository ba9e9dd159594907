/*
 * Exercises JSON writing and reading through small local records. Their DescribeFields passes each
 * key and member pointer to a visitor, and that one description serves both directions. Expected
 * texts are compared as whole strings, so the order of the field calls matters as much as the
 * values. Further tests cover partial input, rejected input and the callbacks that run before
 * storing and after loading.
 */
#include <gtest/gtest.h>

#include "engine/serial/json/JsonSerializer.h"

namespace {

// The gap at 1 makes the number differ from the position: Blue must travel as 2, not as the second
// entry.
enum class Colour { Red = 0, Blue = 2 };

struct Inner {
    std::string name = "inner";
    int count = 7;
    template <typename F>
    static void DescribeFields(F& field) {
        field("name", &Inner::name);
        field("count", &Inner::count);
    }
};

// zeta is described before alpha, so a writer that sorted its keys would fail the order test.
struct Outer {
    std::string zeta = "";
    int alpha = -1;
    // 0.1f has no exact binary form. The expected text is 0.1, so printing the value widened to
    // double (0.10000000149...) would fail.
    float ratio = 0.1f;
    double revenue = 0;
    bool flag = true;
    Colour colour = Colour::Red;
    Inner inner;
    std::vector<int> numbers;
    std::vector<Inner> rows;
    std::shared_ptr<Inner> shared;
    template <typename F>
    static void DescribeFields(F& field) {
        field("zeta", &Outer::zeta);
        field("alpha", &Outer::alpha);
        field("ratio", &Outer::ratio);
        field("revenue", &Outer::revenue);
        field("flag", &Outer::flag);
        field("colour", &Outer::colour);
        field("inner", &Outer::inner);
        field("numbers", &Outer::numbers);
        field("rows", &Outer::rows);
        field("shared", &Outer::shared);
    }
};

}  // namespace

TEST(JsonSerializer, WritesKeysInFieldOrderCompactly) {
    Outer o;
    o.revenue = -0.5;
    o.numbers = {3, 1};
    // shared is still null here, yet the expected text holds a default Inner in its place.
    EXPECT_EQ(eng::JsonSerializer::ToJson(o),
              R"({"zeta":"","alpha":-1,"ratio":0.1,"revenue":-0.5,"flag":true,"colour":0,)"
              R"("inner":{"name":"inner","count":7},"numbers":[3,1],"rows":[],)"
              R"("shared":{"name":"inner","count":7}})");
}

TEST(JsonSerializer, PrettyPrintUsesTwoSpacesAndLineFeeds) {
    Inner i;
    EXPECT_EQ(eng::JsonSerializer::ToJson(i, true), "{\n  \"name\": \"inner\",\n  \"count\": 7\n}");
}

TEST(JsonSerializer, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    // The null for zeta leaves its default, and the partial inner object changes count to 3 while
    // name stays "inner".
    auto o = eng::JsonSerializer::FromJson<Outer>(
        R"({"alpha":5,"unknown":{"x":[1,2]},"inner":{"count":3},"rows":[{"name":"a"}],"colour":2,"zeta":null})");
    EXPECT_EQ(o.alpha, 5);
    EXPECT_EQ(o.zeta, "");
    EXPECT_FLOAT_EQ(o.ratio, 0.1f);
    EXPECT_TRUE(o.flag);
    EXPECT_EQ(o.colour, Colour::Blue);
    EXPECT_EQ(o.inner.name, "inner");
    EXPECT_EQ(o.inner.count, 3);
    ASSERT_EQ(o.rows.size(), 1u);
    EXPECT_EQ(o.rows[0].name, "a");
    EXPECT_EQ(o.rows[0].count, 7);
}

TEST(JsonSerializer, RoundTripsWhatItWrites) {
    Outer o;
    o.zeta = "quote \" and \\ backslash";
    o.ratio = 24.6f;
    o.shared = std::make_shared<Inner>();
    o.shared->count = 42;
    std::string text = eng::JsonSerializer::ToJson(o);
    // Outer has no equality operator, so the test writes the decoded record again and compares
    // texts. A count of 42 rather than the default 7 exposes a lost shared object.
    EXPECT_EQ(eng::JsonSerializer::ToJson(eng::JsonSerializer::FromJson<Outer>(text)), text);
}

TEST(JsonSerializer, UnreadableTextsAreErrorsAndLeaveTheRecordAlone) {
    // The cases run from empty and malformed text through wrong root kinds to members of the wrong
    // type. 1.5 must not be truncated into an int, nor 1 taken as a bool.
    for (const char* text : {"", "not json", "[1,2]", "\"text\"", R"({"alpha":"five"})", R"({"alpha":1.5})",
                             R"({"flag":1})", R"({"inner":[]})", R"({"numbers":{}})"}) {
        Outer o;
        // 99 differs from the default -1, so resetting the record before failing would show as
        // well.
        o.alpha = 99;
        EXPECT_THROW(eng::JsonSerializer::FromJsonOverwrite(text, o), eng::JsonReadError) << text;
        EXPECT_EQ(o.alpha, 99) << text;
    }
}

namespace {
struct WithCallbacks {
    std::vector<int> stored;
    int live = 0;
    int loads = 0;
    // live is not described, so it reaches the text only by being copied into stored here.
    // OnAfterLoad takes the way back, with -1 for an empty list.
    void OnBeforeStore() { stored = {live}; }
    void OnAfterLoad() {
        live = stored.empty() ? -1 : stored[0];
        ++loads;
    }
    template <typename F>
    static void DescribeFields(F& field) {
        field("stored", &WithCallbacks::stored);
    }
};
}  // namespace

TEST(JsonSerializer, CallsStoreAndLoadCallbacks) {
    WithCallbacks w;
    w.live = 5;
    EXPECT_EQ(eng::JsonSerializer::ToJson(w), R"({"stored":[5]})");
    auto back = eng::JsonSerializer::FromJson<WithCallbacks>(R"({"stored":[8]})");
    EXPECT_EQ(back.live, 8);
    // loads starts at 0 and is not described either, so 1 means exactly one callback for the load.
    EXPECT_EQ(back.loads, 1);
}
