/*
 * Animates the fill over fillDuration while the label changes at once, either from a fraction
 * shown as a percentage or from a count shown as two numbers.
 */
#include "frame/uikit/ProgressBar.h"

#include <charconv>

#include "engine/ui/UiTweens.h"
#include "frame/uikit/TextFormat.h"

namespace {

// Gives the fewest digits that read back as the same float, so a progress of 0.5 prints as 50, not
// 50.000000.
std::string Shortest(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

}  // namespace

void ProgressBar::SetProgress(float progress) {
    if (bar) eng::UiTweens::FillAmount(*bar, progress, fillDuration);
    if (text) text->SetText(TextFormat::Format(format, {Shortest(progress * 100.0f)}));
}

void ProgressBar::SetProgress(int current, int count) {
    // Nothing to count gives an empty bar rather than 0/0.
    const float fill = count > 0 ? static_cast<float>(current) / static_cast<float>(count) : 0.0f;
    if (bar) eng::UiTweens::FillAmount(*bar, fill, fillDuration);
    if (text) text->SetText(TextFormat::Format(format, {std::to_string(current), std::to_string(count)}));
}
