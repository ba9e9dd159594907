/*
 * Checks the typewriter hint: how its characters are spread over time, and how its content fades
 * in on Play and out on Stop. Play takes the label's current text as the text to type, clears the
 * label and adds characters as frames pass. The tests therefore set text, time and mode first,
 * call Play, then advance frames and read the label. All timings are counted in frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "frame/uikit/hints/Tutorial_TypeText.h"

namespace {

struct HintFixture : ::testing::Test {
    eng::Application app{eng::Application::HeadlessOptions()};
    Tutorial_TypeText* hint = nullptr;
    int done = 0;  // frames run since Play was first called
    void SetUp() override {
        app.Boot();
        eng::Canvas* canvas = eng::UiFactory::CreateCanvas("Hints", 1);
        hint = canvas->GetGameObject().AddComponent<Tutorial_TypeText>();
        eng::RectTransform* content = eng::UiFactory::CreateRect("Content", &canvas->GetTransform());
        hint->content = content->GetGameObject().AddComponent<eng::CanvasGroup>();
        hint->text = eng::UiFactory::CreateLabel("Text", content, "", 30);
        app.RunFrame();
    }
    // Frames until the label's length changes, at 1/60 s each.
    std::vector<int> LengthsAt(std::initializer_list<int> frames) {
        // The frame numbers are absolute, counted from the first Play, and only the difference to
        // done is run, so they must rise, also across calls in one test. size() counts bytes,
        // which equals characters for the plain ASCII texts used with it.
        std::vector<int> lengths;
        for (int f : frames) {
            app.RunFrames(f - done);
            done = f;
            lengths.push_back(static_cast<int>(hint->text->GetText().size()));
        }
        return lengths;
    }
};

}  // namespace

// 2.0 s over 20 characters is 0.1 s each. Most samples lie one frame past a multiple of 6, so a
// small rounding error in the summed time does not matter: at frame 31 five characters are due, at
// 121 all twenty.
TEST_F(HintFixture, FullTimeSpreadsTheCharactersOverTheTime) {
    hint->text->SetText("abcdefghijklmnopqrst");  // 20 characters
    hint->time = 2.0f;
    hint->timeType = Tutorial_TypeText::TimeType::FullTime;
    hint->Play();
    EXPECT_EQ(hint->text->GetText(), "");
    // One every 0.1 s (6 frames), the first after 0.1 s.
    EXPECT_EQ(LengthsAt({5, 7, 31, 121, 130}), (std::vector<int>{0, 1, 5, 20, 20}));
    EXPECT_EQ(hint->text->GetText(), "abcdefghijklmnopqrst");
}

// timeType keeps its default here, and time is the wait for one character. The second Play comes
// at frame 130, so frame 140 is 10 frames into it: one character is out and the next is due after
// 12.
TEST_F(HintFixture, TimeForEachCharWaitsBeforeEveryCharacterAndRetypesOnPlay) {
    hint->text->SetText("abcdefghijklmnopqrst");
    hint->time = 0.1f;
    hint->Play();
    EXPECT_EQ(LengthsAt({61, 121, 130}), (std::vector<int>{10, 20, 20}));
    hint->Play();  // the label's text is typed again
    EXPECT_EQ(LengthsAt({140}), (std::vector<int>{1}));
}

// With no characters there is nothing to divide the time by, so this mode has to cope with a count
// of zero.
TEST_F(HintFixture, EmptyLabelTypesNothing) {
    hint->timeType = Tutorial_TypeText::TimeType::FullTime;
    hint->Play();
    app.RunFrames(30);
    EXPECT_EQ(hint->text->GetText(), "");
}

TEST_F(HintFixture, PlayFadesInAndStopFadesOutThenDeactivates) {
    hint->Play();
    EXPECT_TRUE(hint->content->GetGameObject().ActiveSelf());
    // The fade in is complete after 31 frames. On the way out the content is still active and
    // partly visible at 15 frames, and is deactivated by frame 31, since switching it off sooner
    // would cut the fade short.
    app.RunFrames(31);
    EXPECT_FLOAT_EQ(hint->content->GetAlpha(), 1.0f);
    hint->Stop();
    app.RunFrames(15);
    EXPECT_GT(hint->content->GetAlpha(), 0.0f);
    EXPECT_TRUE(hint->content->GetGameObject().ActiveSelf());
    app.RunFrames(16);
    EXPECT_FALSE(hint->content->GetGameObject().ActiveSelf());
    hint->Stop();  // already hidden: nothing becomes visible
    app.RunFrames(40);
    EXPECT_FALSE(hint->content->GetGameObject().ActiveSelf());
}

// An accent belongs to the letter before it, so the e and its mark must appear together. The
// literals are split after \x81 because a and b are hex digits and would be read as part of the
// escape.
TEST_F(HintFixture, TypesWholeCharactersAndTimesThemByCharacterCount) {
    // Five characters in 11 bytes: two Cyrillic letters, an e with a combining accent, a, b.
    const std::string word =
        "дe\xCC\x81"
        "ab"
        "я";
    struct Case {
        Tutorial_TypeText::TimeType type;
        float time;
    };
    // Both cases come to 0.1 s a character: 0.5 s / 5, and 0.1 s directly. Counting the accent as
    // its own character would make it 0.5 / 6 in the first case and type too fast.
    for (const Case& c : {Case{Tutorial_TypeText::TimeType::FullTime, 0.5f},
                          Case{Tutorial_TypeText::TimeType::TimeForEachChar, 0.1f}}) {
        hint->text->SetText(word);
        hint->time = c.time;
        hint->timeType = c.type;
        hint->Play();
        // Either way one character every 0.1 s (6 frames); each shown prefix is whole.
        const std::vector<std::string> prefixes = {"д", "дe\xCC\x81",
                                                   "дe\xCC\x81"
                                                   "a",
                                                   "дe\xCC\x81"
                                                   "ab",
                                                   word};
        for (std::size_t i = 0; i < prefixes.size(); ++i) {
            // The check falls on the very frame a character is due, so one that comes a frame late
            // fails here.
            app.RunFrames(6);
            EXPECT_EQ(hint->text->GetText(), prefixes[i]) << static_cast<int>(c.type) << " " << i;
        }
        app.RunFrames(30);
        EXPECT_EQ(hint->text->GetText(), word);
    }
}
