/*
 * Checks a map that is saved as a list of key and value pairs. Before storing, the map is copied
 * to the list; after loading, the map is rebuilt from it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/LogCapture.h"
#include "engine/serial/json/JsonSerializer.h"
#include "frame/toolkits/dictionaries/DictionarySerializable.h"

using Dictionary = DictionarySerializable<std::string, int>;

TEST(DictionarySerializable, RoundTripThroughTheStoredList) {
    Dictionary dictionary;
    dictionary["a"] = 1;
    dictionary["b"] = 2;
    dictionary.OnBeforeStore();
    // Storing twice must refill the list and not add to it, or it would hold 4 entries.
    dictionary.OnBeforeStore();
    EXPECT_EQ(dictionary.KeyValues().size(), 2u);

    Dictionary loaded = eng::JsonSerializer::FromJson<Dictionary>(eng::JsonSerializer::ToJson(dictionary));
    EXPECT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded.at("a"), 1);
    EXPECT_EQ(loaded.at("b"), 2);
}

TEST(DictionarySerializable, RepeatedKeyOnLoadIsLoggedAndTheRestStillLoads) {
    eng::LogCapture log;
    Dictionary loaded = eng::JsonSerializer::FromJson<Dictionary>(
        R"({"keyValues":[{"Key":"a","Value":1},{"Key":"a","Value":3},{"Key":"b","Value":2}]})");
    EXPECT_EQ(loaded.size(), 2u);
    // The first entry for a key wins, so the later 3 is dropped.
    EXPECT_EQ(loaded.at("a"), 1);
    EXPECT_EQ(loaded.at("b"), 2);
    // A rebuild replaces whatever the map held.
    loaded["stale"] = 9;
    // The key was added to the map alone and not to the list, so the rebuild loses it.
    loaded.OnAfterLoad();
    EXPECT_EQ(loaded.count("stale"), 0u);
    EXPECT_TRUE(log.Contains(eng::LogType::Warning,
                             "DictionarySerializable: skipped entry 1, its key is already present"));
}
