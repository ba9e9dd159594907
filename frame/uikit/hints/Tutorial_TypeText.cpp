#include "frame/uikit/hints/Tutorial_TypeText.h"

#include <memory>

#include "frame/animation/CoroutineTemplate.h"

void Tutorial_TypeText::Play() {
    TutorialItem::Play();
    if (!text) return;
    auto chars = std::make_shared<std::string>(text->GetText());
    text->SetText("");
    if (chars->empty()) return;
    float wait = time;
    if (timeType == TimeType::FullTime) wait = time / static_cast<float>(chars->size());
    eng::Ref<eng::Label> label = text;
    CoroutineTemplate::RepeatCoroutine(
        this, static_cast<std::int32_t>(chars->size()), wait, [label, chars](std::int32_t i) {
            if (label) label->SetText(label->GetText() + (*chars)[static_cast<std::size_t>(i)]);
        });
}
