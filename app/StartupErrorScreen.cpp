/*
 * Builds a full-screen message out of one canvas with four children: a backdrop, a title, the
 * failure text and a hint. Everything is created in a single call from engine UI primitives,
 * without the application container, so it does not depend on the start-up step that failed. The
 * class keeps no pointer to what it builds.
 */
#include "app/StartupErrorScreen.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

void StartupErrorScreen::Show(const std::string& fatalLine) {
    eng::Canvas* canvas = eng::UiFactory::CreateCanvas("StartupErrorScreen", SORTING_ORDER);
    eng::GameObject& root = canvas->GetGameObject();
    // Marking the root is enough, as the children live and die with it.
    eng::SceneManager::DontDestroyOnLoad(&root);
    eng::Transform* parent = &root.GetTransform();

    // Alpha 1 makes the backdrop opaque, so a half-built scene does not show through.
    eng::Image* shade =
        eng::UiFactory::CreateImage("Shade", parent, "", glm::vec4(0.07f, 0.07f, 0.09f, 1.0f));
    // Anchors from 0 to 1 with zero offset and size stretch the backdrop over the whole canvas at
    // any resolution.
    eng::UiFactory::Place(*shade->GetComponent<eng::RectTransform>(), glm::vec2(0.0f), glm::vec2(1.0f),
                          glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(0.0f));

    eng::Label* title = eng::UiFactory::CreateLabel(
        "Title", parent, TITLE, 64.0f, glm::vec4(1.0f, 0.45f, 0.4f, 1.0f), glm::vec2(960.0f, 120.0f));
    title->SetAlignment(eng::TextAnchor::MiddleCenter);
    // Centred 220 above the middle and 120 high, the title covers 160 to 280.
    eng::UiFactory::Place(*title->GetComponent<eng::RectTransform>(), glm::vec2(0.5f), glm::vec2(0.5f),
                          glm::vec2(0.5f), glm::vec2(0.0f, 220.0f), glm::vec2(960.0f, 120.0f));

    eng::Label* line =
        eng::UiFactory::CreateLabel("FatalLine", parent, fatalLine, 40.0f,
                                    glm::vec4(0.92f, 0.92f, 0.92f, 1.0f), glm::vec2(960.0f, 600.0f));
    line->SetAlignment(eng::TextAnchor::UpperCenter);
    // The fatal line can hold a long path or exception text, so it wraps within its 960 width.
    line->SetWrap(true);
    // Centred at -160 and 600 high, the box ends at 140, which leaves 20 units below the title.
    // Upper alignment makes the text start there and grow downwards.
    eng::UiFactory::Place(*line->GetComponent<eng::RectTransform>(), glm::vec2(0.5f), glm::vec2(0.5f),
                          glm::vec2(0.5f), glm::vec2(0.0f, -160.0f), glm::vec2(960.0f, 600.0f));

    eng::Label* hint =
        eng::UiFactory::CreateLabel("Hint", parent, "Close the window to quit.", 32.0f,
                                    glm::vec4(0.6f, 0.6f, 0.6f, 1.0f), glm::vec2(960.0f, 80.0f));
    hint->SetAlignment(eng::TextAnchor::MiddleCenter);
    // Anchor and pivot both sit on the bottom edge, so the hint stays 160 above it whatever the
    // canvas height.
    eng::UiFactory::Place(*hint->GetComponent<eng::RectTransform>(), glm::vec2(0.5f, 0.0f),
                          glm::vec2(0.5f, 0.0f), glm::vec2(0.5f, 0.0f), glm::vec2(0.0f, 160.0f),
                          glm::vec2(960.0f, 80.0f));
}
