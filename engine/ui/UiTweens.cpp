/*
 * Builds ready-made tweens for UI objects. Each function hands Make a getter, a setter, an end
 * value and a duration, and Make creates the tween and ties it to the object's lifetime. No start
 * value is passed in: the tween gets at the current one through the getter. The callbacks hold
 * plain pointers, so the link set in Make is what stands between a running tween and a destroyed
 * object.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

// T is the tweened value and O the object's own type, so the Ref in the link tracks exactly the
// object that the callbacks write to.
template <typename T, typename O>
std::shared_ptr<ValueTween<T>> Make(O& object, std::function<T()> get, std::function<void(const T&)> set,
                                    const T& end, float duration) {
    auto tween = Tweens::To<T>(std::move(get), std::move(set), end, duration);
    Ref<O> ref(&object);
    tween->SetTarget(&object);
    // The lambda keeps its own copy of the Ref, which turns false once the object is gone. Without
    // this link the getter and setter would go on using a dangling pointer.
    tween->SetLink([ref] { return static_cast<bool>(ref); });
    return tween;
}

}  // namespace

std::shared_ptr<ValueTween<float>> UiTweens::Fade(CanvasGroup& group, float alpha, float duration) {
    CanvasGroup* g = &group;
    return Make<float>(
        group, [g] { return g->GetAlpha(); }, [g](const float& a) { g->SetAlpha(a); }, alpha, duration);
}

std::shared_ptr<ValueTween<float>> UiTweens::Fade(Graphic& graphic, float alpha, float duration) {
    Graphic* g = &graphic;
    return Make<float>(
        graphic, [g] { return g->GetColor().a; },
        [g](const float& a) {
            // The colour is read again at each step and only its alpha replaced, so red, green and
            // blue changed elsewhere during the fade are kept.
            glm::vec4 c = g->GetColor();
            c.a = a;
            g->SetColor(c);
        },
        alpha, duration);
}

std::shared_ptr<ValueTween<glm::vec4>> UiTweens::Color(Graphic& graphic, const glm::vec4& color,
                                                       float duration) {
    Graphic* g = &graphic;
    return Make<glm::vec4>(
        graphic, [g] { return g->GetColor(); }, [g](const glm::vec4& c) { g->SetColor(c); }, color, duration);
}

std::shared_ptr<ValueTween<float>> UiTweens::FillAmount(Image& image, float amount, float duration) {
    Image* i = &image;
    return Make<float>(
        image, [i] { return i->GetFillAmount(); }, [i](const float& f) { i->SetFillAmount(f); }, amount,
        duration);
}

std::shared_ptr<ValueTween<glm::vec2>> UiTweens::AnchorPos(RectTransform& rect, glm::vec2 position,
                                                           float duration) {
    RectTransform* r = &rect;
    return Make<glm::vec2>(
        rect, [r] { return r->GetAnchoredPosition(); },
        [r](const glm::vec2& p) { r->SetAnchoredPosition(p); }, position, duration);
}

std::shared_ptr<ValueTween<float>> UiTweens::AnchorPosX(RectTransform& rect, float x, float duration) {
    RectTransform* r = &rect;
    return Make<float>(
        rect, [r] { return r->GetAnchoredPosition().x; },
        [r](const float& v) {
            // Y is taken from the rectangle at each write, so an AnchorPosY tween can run at the
            // same time. At (10, 20) a step to 15 writes (15, 20).
            r->SetAnchoredPosition({v, r->GetAnchoredPosition().y});
        },
        x, duration);
}

std::shared_ptr<ValueTween<float>> UiTweens::AnchorPosY(RectTransform& rect, float y, float duration) {
    RectTransform* r = &rect;
    return Make<float>(
        rect, [r] { return r->GetAnchoredPosition().y; },
        [r](const float& v) {
            r->SetAnchoredPosition({r->GetAnchoredPosition().x, v});
        },
        y, duration);
}

std::shared_ptr<ValueTween<glm::vec2>> UiTweens::SizeDelta(RectTransform& rect, glm::vec2 size,
                                                           float duration) {
    RectTransform* r = &rect;
    return Make<glm::vec2>(
        rect, [r] { return r->GetSizeDelta(); }, [r](const glm::vec2& s) { r->SetSizeDelta(s); }, size,
        duration);
}

}  // namespace eng
