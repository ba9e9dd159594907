/*
 * Checks a dictionary that keeps its pairs in an ordered list, which is what gets saved, next to a
 * map for lookup and an index from each key to its list position. Most tests change it in one way
 * and then compare these views, since they must agree after each add, set or remove. Loading is
 * the exception: a repeated or missing key stays in the list, is left out of the lookup and raises
 * the collision flag.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/serial/json/JsonSerializer.h"
#include "frame/toolkits/dictionaries/GenericDictionary.h"

namespace {

using Dictionary = GenericDictionary<std::string, int>;

// Reads the keys in list order, which the lookup alone could not show.
std::vector<std::string> ListKeys(const Dictionary& dictionary) {
    std::vector<std::string> keys;
    for (const auto& entry : dictionary.List()) keys.push_back(entry.Key);
    return keys;
}

// Stored and loaded by the record serializer, which runs the callbacks itself.
Dictionary RoundTrip(const Dictionary& dictionary) {
    return eng::JsonSerializer::FromJson<Dictionary>(eng::JsonSerializer::ToJson(dictionary));
}

}  // namespace

TEST(GenericDictionary, RoundTripKeepsPairsAndListOrder) {
    Dictionary dictionary;
    dictionary.Add("b", 2);
    dictionary.Add("a", 1);
    dictionary["c"] = 3;
    Dictionary loaded = RoundTrip(dictionary);
    EXPECT_EQ(ListKeys(loaded), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(loaded.Count(), 3);
    EXPECT_EQ(loaded["c"], 3);
    // The position follows the order of adding and not of the keys: "b" came first, so "a" is at
    // 1.
    EXPECT_EQ(loaded.IndexByKey().at("a"), 1);
    EXPECT_FALSE(loaded.KeyCollision());
}

TEST(GenericDictionary, RepeatedKeyOnLoadIsFlaggedAndSkippedFirstEntryWins) {
    eng::LogCapture log;
    Dictionary loaded = eng::JsonSerializer::FromJson<Dictionary>(
        R"({"list":[{"Key":"a","Value":1},{"Key":"b","Value":2},{"Key":"a","Value":3},{"Key":"c","Value":4}]})");
    EXPECT_TRUE(loaded.KeyCollision());
    EXPECT_EQ(loaded.Count(), 3);
    EXPECT_EQ(loaded["a"], 1);
    EXPECT_EQ(loaded["c"], 4);
    EXPECT_EQ(loaded.IndexByKey().at("a"), 0);
    EXPECT_EQ(loaded.IndexByKey().at("b"), 1);
    // Positions count list entries, including the skipped one at 2, so "c" is at 3 although only
    // three keys are loaded.
    EXPECT_EQ(loaded.IndexByKey().at("c"), 3);
    // The repeated entry is kept in the list, so Count() and the list size differ while there is a
    // collision.
    EXPECT_EQ(loaded.List().size(), 4u);
    EXPECT_TRUE(log.Contains(eng::LogType::Warning,
                             "GenericDictionary: skipped entry 2, its key is already present"));

    // A clean rebuild clears the flag again.
    loaded.List().erase(loaded.List().begin() + 2);
    loaded.OnAfterLoad();
    EXPECT_FALSE(loaded.KeyCollision());
}

TEST(GenericDictionary, MissingKeyOnLoadIsFlaggedAndLeftOut) {
    // An optional key type makes it possible to have an entry with no key, which a plain string
    // cannot express.
    GenericDictionary<std::optional<std::string>, int> loaded;
    loaded.List() = {{std::string("a"), 1}, {std::nullopt, 2}, {std::string("b"), 3}};
    loaded.OnAfterLoad();
    EXPECT_TRUE(loaded.KeyCollision());
    EXPECT_EQ(loaded.Count(), 2);
    EXPECT_FALSE(loaded.ContainsKey(std::nullopt));
    // As with a repeated key, the entry left out keeps its place, so "b" stays at 2.
    EXPECT_EQ(loaded.IndexByKey().at(std::string("b")), 2);
    EXPECT_THROW(loaded.Add(std::nullopt, 5), std::invalid_argument);
}

TEST(GenericDictionary, RemoveShiftsThePositionsBehind) {
    Dictionary dictionary;
    dictionary.Add("a", 1);
    dictionary.Add("b", 2);
    dictionary.Add("c", 3);
    EXPECT_TRUE(dictionary.Remove("b"));
    EXPECT_EQ(ListKeys(dictionary), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(dictionary.IndexByKey().at("a"), 0);
    // "c" moved from 2 to 1 when the entry before it was taken out.
    EXPECT_EQ(dictionary.IndexByKey().at("c"), 1);
    EXPECT_FALSE(dictionary.Remove("b"));
    // Writing through the shifted position shows that it points at the right entry; the old 2
    // would now be past the end of the list.
    dictionary["c"] = 30;
    EXPECT_EQ(dictionary.List()[1].Value, 30);
}

TEST(GenericDictionary, SetReplacesInPlaceAndAppendsNewKeys) {
    Dictionary dictionary;
    dictionary.Add("a", 1);
    dictionary.Add("b", 2);
    // A set on a present key overwrites the value where it stands, so "a" stays first; the new key
    // "z" goes to the end.
    dictionary["a"] = 10;
    dictionary["z"] = 26;
    EXPECT_EQ(ListKeys(dictionary), (std::vector<std::string>{"a", "b", "z"}));
    EXPECT_EQ(dictionary.List()[0].Value, 10);
    EXPECT_EQ(dictionary.IndexByKey().at("z"), 2);
    EXPECT_THROW(dictionary.Get("missing"), std::out_of_range);
}

TEST(GenericDictionary, AddOfPresentKeyChangesNothing) {
    Dictionary dictionary;
    dictionary.Add("a", 1);
    // The check comes before the first change, so value, list and index are all as they were after
    // the throw.
    EXPECT_THROW(dictionary.Add("a", 2), std::invalid_argument);
    EXPECT_EQ(dictionary["a"], 1);
    EXPECT_EQ(dictionary.List().size(), 1u);
    EXPECT_EQ(dictionary.IndexByKey().size(), 1u);
}

TEST(GenericDictionary, PairOperationsCompareTheValue) {
    Dictionary dictionary;
    dictionary.Add({"a", 1});
    EXPECT_FALSE(dictionary.Contains({"a", 2}));
    // The type is spelled out because Remove also takes a key, and a braced text and number can
    // build a std::string as well.
    EXPECT_FALSE(dictionary.Remove(Dictionary::Pair{"a", 2}));
    EXPECT_EQ(dictionary.Count(), 1);
    EXPECT_TRUE(dictionary.Contains({"a", 1}));
    EXPECT_TRUE(dictionary.Remove(Dictionary::Pair{"a", 1}));
    EXPECT_EQ(dictionary.Count(), 0);
}

TEST(GenericDictionary, CopyToChecksItsArguments) {
    Dictionary dictionary;
    dictionary.Add("a", 1);
    dictionary.Add("b", 2);
    dictionary.Add("c", 3);
    std::vector<std::pair<std::string, int>> array(5);
    struct Case {
        std::vector<std::pair<std::string, int>>* array;
        int index;
        const char* message;
    };
    // In the last case the array has 5 places and copying starts at 3, which leaves 2 for 3 pairs.
    for (const Case& c : {Case{nullptr, 0, "The array cannot be null."},
                          Case{&array, -1, "The starting array index cannot be negative."},
                          Case{&array, 3, "The destination array has fewer elements than the collection."}}) {
        try {
            dictionary.CopyTo(c.array, c.index);
            // Reached only when CopyTo did not throw; without it a missing error would pass
            // unnoticed.
            ADD_FAILURE() << c.message;
        } catch (const std::exception& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    EXPECT_THROW(dictionary.CopyTo(&array, -1), std::out_of_range);
    dictionary.CopyTo(&array, 2);
    // Places before the start index are left alone.
    EXPECT_EQ(array[0].first, "");
    int sum = 0;
    for (int i = 2; i < 5; ++i) sum += array[static_cast<size_t>(i)].second;
    // The sum 1 + 2 + 3 shows that the three values arrived in places 2 to 4, without relying on
    // their order.
    EXPECT_EQ(sum, 6);
}

TEST(GenericDictionary, ClearEmptiesEverything) {
    Dictionary dictionary;
    dictionary.Add("a", 1);
    dictionary.Clear();
    EXPECT_EQ(dictionary.Count(), 0);
    EXPECT_TRUE(dictionary.List().empty());
    // The index must be emptied too, or a key added later would meet old positions.
    EXPECT_TRUE(dictionary.IndexByKey().empty());
}
