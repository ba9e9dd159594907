#include "frame/uikit/hints/Tutorial_TypeText.h"

#include <memory>
#include <vector>

#include "engine/io/UnicodeText.h"
#include "frame/animation/CoroutineTemplate.h"

void Tutorial_TypeText::Play() {
    TutorialItem::Play();
    if (!text) return;
    auto chars = std::make_shared<std::string>(text->GetText());
    text->SetText("");
    if (chars->empty()) return;
    // Typed by characters, not bytes: a letter of several UTF-8 bytes (or with its accents)
    // appears whole in one tick and counts once toward the full time.
    auto ends = std::make_shared<std::vector<std::size_t>>(eng::UnicodeText::CharacterEnds(*chars));
    const auto count = static_cast<std::int32_t>(ends->size());
    float wait = time;
    if (timeType == TimeType::FullTime) wait = time / static_cast<float>(count);
    eng::Ref<eng::Label> label = text;
    CoroutineTemplate::RepeatCoroutine(this, count, wait, [label, chars, ends](std::int32_t i) {
        const auto index = static_cast<std::size_t>(i);
        const std::size_t begin = index == 0 ? 0 : (*ends)[index - 1];
        if (label) label->SetText(label->GetText() + chars->substr(begin, (*ends)[index] - begin));
    });
}
