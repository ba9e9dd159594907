/*
 * Reads and writes sound handler configs as JSON, where a clip stands as its name. One test loads
 * a file with two bad sounds and checks both the report and what was still loaded; the other
 * writes a config, reads it back and writes it again.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/LogCapture.h"
#include "engine/serial/json/ContentLoader.h"
#include "engine/serial/json/JsonSerializer.h"
#include "frame/audio/GameSoundsLibrary.h"
#include "frame/audio/SoundHandlerConfig.h"
#include "support/TempFolder.h"

// Sounds are named in content; a name the library cannot make is a bad value like any other.
TEST(SoundContent, AnUnknownSoundNameIsReportedWithItsPathAndLeavesNoClip) {
    TempFolder folder;
    const auto file = folder.Write("SoundHandlerConfig.json", R"({
        "AttackSounds": ["attack_general", "no-such-sound"],
        "AttacksByType": [{"WeaponType": "Bow", "AttackSounds": [7]}],
        "DeathSounds": ["death"]})");
    eng::LogCapture capture;
    eng::ContentReport report;
    const auto config = eng::ContentLoader::Load<SoundHandlerConfig>(file, &report);
    // Loading goes on past the first bad value, so both are reported: an unknown name, and the
    // number 7 where a name belongs.
    ASSERT_EQ(report.Errors.size(), 2u);
    EXPECT_EQ(report.Errors[0].Path, "$.AttackSounds[1]");
    EXPECT_NE(report.Errors[0].Message.find("no sound named \"no-such-sound\""), std::string::npos);
    EXPECT_EQ(report.Errors[1].Path, "$.AttacksByType[0].AttackSounds[0]");
    ASSERT_EQ(config->AttackSounds.size(), 2u);
    EXPECT_EQ(config->AttackSounds[0], GameSoundsLibrary::GetClip("attack_general"));
    // A bad entry keeps its slot as null, so the list still has two elements and the good clip
    // stays at index 0.
    EXPECT_EQ(config->AttackSounds[1], nullptr);
    ASSERT_EQ(config->AttacksByType.size(), 1u);
    EXPECT_EQ(config->AttacksByType[0].WeaponType, WeaponType::Bow);
    EXPECT_EQ(config->AttacksByType[0].AttackSounds, std::vector<eng::AudioClipPtr>{nullptr});
    EXPECT_EQ(config->DeathSounds, std::vector<eng::AudioClipPtr>{GameSoundsLibrary::GetClip("death")});
}

TEST(SoundContent, ClipsAreWrittenByTheirNames) {
    SoundHandlerConfig config;
    config.DeathSounds = {GameSoundsLibrary::GetClip("death"), nullptr};
    config.AttacksByType = {{WeaponType::Gun, {GameSoundsLibrary::GetClip("hit_gun")}}};
    const std::string text = eng::JsonSerializer::ToJson(config);
    EXPECT_EQ(text, R"({"AttackSounds":[],"AttacksByType":[{"WeaponType":"Gun","AttackSounds":["hit_gun"]}],)"
                    R"("HitSounds":[],"DeathSounds":["death",null]})");
    // The round trip is compared as text, which also shows that the null clip survives being read
    // back.
    const auto back = eng::JsonSerializer::FromJson<SoundHandlerConfig>(text);
    EXPECT_EQ(eng::JsonSerializer::ToJson(back), text);
}
