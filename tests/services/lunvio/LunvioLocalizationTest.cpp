/*
 * Feeds a small table of texts to the localization code and checks which language is chosen, what
 * a lookup returns and what a text component shows. Setup both takes the rows and picks the
 * current language from the device, so the device overrides have to be in place before it is
 * called. The last tests reach the same table through a configuration file and through a component
 * whose lookup runs in its first frame.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "services/lunvio/LunvioLocalization.h"
#include "services/lunvio/LunvioLocalizationText.h"
#include "support/LunvioTestFixture.h"

using namespace lunviotest;
using LunvioSpace::LocalizationData;
using LunvioSpace::LunvioLocalization;

namespace {

// The doubled backslashes put a backslash and a letter into the text, as two characters, which a
// lookup has to turn into a real newline or tab. The code "tab" comes twice with different English
// texts, to show which row is kept, and has no German text.
std::vector<LocalizationData> Rows() {
    LocalizationData greet;
    greet.code = "greet";
    greet.en = "Hi {1}\\n{2}{1}";
    greet.de = "Hallo {1}";
    greet.hi = "Namaste {1}";
    greet.zh = "Ni hao";
    LocalizationData tab;
    tab.code = "tab";
    tab.en = "a\\tb";
    LocalizationData again = tab;
    again.en = "replaced";
    return {greet, tab, again};
}

}  // namespace

class LunvioLocalizationTest : public LunvioTest {};

// The device language decides first. Polish is known but has no table language, so it falls back
// to English with a warning. Unknown hands over to the locale code, where "hi" gives Hindi and
// "xx" gives English without this warning.
TEST_F(LunvioLocalizationTest, LanguageFromTheSystemWithFallbacks) {
    struct Case {
        eng::SystemLanguage system;
        const char* locale;
        LunvioLanguages language;
        bool warned;
    };
    for (auto c :
         {Case{eng::SystemLanguage::German, "de", LunvioLanguages::German, false},
          Case{eng::SystemLanguage::Polish, "pl", LunvioLanguages::English, true},
          Case{eng::SystemLanguage::Unknown, "hi", LunvioLanguages::Hindi, false},
          Case{eng::SystemLanguage::Unknown, "xx", LunvioLanguages::English, false},
          Case{eng::SystemLanguage::ChineseSimplified, "zh", LunvioLanguages::ChineseSimplified, false}}) {
        SCOPED_TRACE(LunvioLanguageName(c.language));
        eng::DeviceInfo::OverrideLanguage(c.system);
        eng::DeviceInfo::OverrideDefaultLocaleLanguage(c.locale);
        eng::LogCapture log;
        LunvioLocalization::Setup(Rows());
        EXPECT_EQ(LunvioLocalization::currentLanguage, c.language);
        // The same Polish line is looked for in every round, letter for letter, so it may turn up
        // only in the Polish one.
        EXPECT_EQ(
            log.Contains(eng::LogType::Warning, "Lanugage: Polish is not supported! Changing to English!"),
            c.warned);
    }
    eng::DeviceInfo::OverrideLanguage(eng::SystemLanguage::German);
    LunvioLocalization::Setup(Rows());
    EXPECT_EQ(LunvioLocalization::GetLocalizedText("greet", "Ann"), "Hallo Ann");
    EXPECT_EQ(LunvioLocalization::GetLocalizedText("tab"), "");  // German row present but empty
}

TEST_F(LunvioLocalizationTest, LookupsReplaceValuesAndEscapes) {
    eng::DeviceInfo::OverrideLanguage(eng::SystemLanguage::English);
    LunvioLocalization::Setup(Rows());
    // Both places marked {1} take the first value, while {2} stays as written because no second
    // value was passed.
    EXPECT_EQ(LunvioLocalization::GetLocalizedText("greet", "Ann"), "Hi Ann\n{2}Ann");
    // The flag tells about the latest lookup: still false after a hit here, true after the miss on
    // "title" below.
    EXPECT_FALSE(LunvioLocalization::keyNotFound);
    EXPECT_EQ(LunvioLocalization::GetLocalizedText("greet", "Ann", "Bo"), "Hi Ann\nBoAnn");
    EXPECT_EQ(LunvioLocalization::GetLocalizedText("tab"), "replaced");  // a later row wins
    EXPECT_EQ(LunvioLocalization::GetLocalizedText("title"), "NOT FOUND[title]");
    EXPECT_TRUE(LunvioLocalization::keyNotFound);
    EXPECT_TRUE(LunvioLocalization::NoLocalizationKey("title"));
    // Traditional Chinese is served from the same zh text as simplified Chinese.
    LunvioLocalization::OverrideLanguage(LunvioLanguages::ChineseTraditional);
    EXPECT_EQ(LunvioLocalization::GetLocalizedText("greet"), "Ni hao");
    LunvioLocalization::OverrideLanguage(LunvioLanguages::Greek);  // no entry: English
    EXPECT_EQ(LunvioLocalization::GetLocalizedText("greet", "X"), "Hi X\n{2}X");
    // A new Setup replaces the table and also drops the Greek override: the language goes back to
    // the device's English and "greet" is no longer known.
    LunvioLocalization::Setup({});
    EXPECT_EQ(LunvioLocalization::currentLanguage, LunvioLanguages::English);
    EXPECT_TRUE(LunvioLocalization::NoLocalizationKey("greet"));
}

TEST_F(LunvioLocalizationTest, TheRemoteConfigurationFillsTheTable) {
    // The file has to be there before StartApp, which reads it during start-up. JSON turns the
    // doubled backslash into a single one, so the table holds a backslash and a "t" and the lookup
    // makes the tab.
    std::ofstream(dir / "content" / "text" / CacheName())
        << R"({"localization":[{"code":"hello","en":"Hello\\tthere","de":"Hallo"}]})";
    StartApp("");
    ASSERT_TRUE(RunUntilReady());
    EXPECT_EQ(LunvioSpace::LunvioManager::GetLocalizedText("hello"), "Hello\tthere");
}

TEST_F(LunvioLocalizationTest, TextComponentShowsTheTableTextOrKeepsItsOwn) {
    StartApp("");
    LunvioLocalization::Setup(Rows());
    struct Case {
        const char* key;
        TextTransformation casing;
        const char* shown;
    };
    // Without values the placeholders stay visible. A missing key keeps the label's own text, not
    // the NOT FOUND marker, and the casing is still applied to it.
    for (auto [key, casing, shown] : {Case{"greet", TextTransformation::AsIs, "Hi {1}\n{2}{1}"},
                                      Case{"tab", TextTransformation::ToUpper, "REPLACED"},
                                      Case{"missing", TextTransformation::ToUpper, "OLD TEXT"},
                                      Case{"missing", TextTransformation::ToLower, "old text"}}) {
        eng::Label* label = eng::UiFactory::CreateLabel("Text", nullptr, "Old Text", 20);
        auto* text = label->GetGameObject().AddComponent<LunvioLocalizationText>();
        // Key and casing are set before the frame runs, because the lookup happens once the
        // component starts.
        text->key = key;
        text->textTransformation = casing;
        app->RunFrame();  // Start runs the lookup
        EXPECT_EQ(label->GetText(), shown) << key;
        EXPECT_EQ(text->TextComponent(), label);
    }
    // Case mapping reaches every script, not only ASCII bytes.
    for (auto [own, casing, shown] :
         {Case{"Привет, Ünïcode", TextTransformation::ToUpper, "ПРИВЕТ, ÜNÏCODE"},
          Case{"ÉCOLE ΣΟΦΟΣ Straße", TextTransformation::ToLower, "école σοφος straße"}}) {
        eng::Label* label = eng::UiFactory::CreateLabel("Text", nullptr, own, 20);
        auto* text = label->GetGameObject().AddComponent<LunvioLocalizationText>();
        // An unknown key sends the label's own text through the case mapping. The lower-case row
        // also expects the word-final form of sigma and an unchanged ß.
        text->key = "missing";
        text->textTransformation = casing;
        app->RunFrame();
        EXPECT_EQ(label->GetText(), shown) << own;
    }
    eng::LogCapture log;
    // An object without a label must end in a logged error when the component starts, not in a
    // crash.
    auto* bare = eng::GameObject::Create("NoText")->AddComponent<LunvioLocalizationText>();
    bare->key = "greet";
    app->RunFrame();
    EXPECT_TRUE(log.Contains(eng::LogType::Error, "No Text component attached!!"));
}
