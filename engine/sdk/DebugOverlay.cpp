/*
 * Draws an ImGui panel over the game and turns its triangles into UI batch geometry. Once
 * installed, the render system calls back on its overlay pass: the engine pointer is fed in, the
 * widgets are built, and the resulting draw lists are copied into the batch. Two flags, one for
 * the code prompt and one for the panel, decide whether anything is built, and they are never both
 * set. The overlay owns a separate ImGui context, so the frame and pointer methods make it current
 * and then put back the one that was active before.
 */
#include "engine/sdk/DebugOverlay.h"

#include <imgui.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/UiBatch.h"
#include "engine/sdk/CallRecorder.h"

namespace eng {

DebugOverlay& DebugOverlay::Instance() {
    return Application::System<DebugOverlay>();
}

DebugOverlay::DebugOverlay() {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    _context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing written beside the game
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    // The UI batch takes one colour per triangle, so edges are drawn without fringes.
    ImGuiStyle& style = ImGui::GetStyle();
    style.AntiAliasedLines = false;
    style.AntiAliasedLinesUseTex = false;
    style.AntiAliasedFill = false;
    io.Fonts->AddFontDefault();
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);  // the GL hook uploads it; headless frames need it built
    if (previous) ImGui::SetCurrentContext(previous);
}

DebugOverlay::~DebugOverlay() {
    // The log callback captures this object, so the subscription has to end before the members it
    // writes to are destroyed.
    if (_logSubscription) Log::Unsubscribe(_logSubscription);
    if (_context) ImGui::DestroyContext(_context);
}

// The prompt appears only when a code is both requested and set. With code "1234" and true the
// prompt opens; with an empty code, or with false, the panel opens at once.
void DebugOverlay::ShowDebugPanel(bool requireEntryCode) {
    CallRecorder::Record(SERVICE, "ShowDebugPanel", nlohmann::ordered_json::array({requireEntryCode}));
    if (requireEntryCode && !_entryCode.empty()) {
        _promptVisible = true;
        _panelVisible = false;
        // Empties the input buffer so an earlier attempt is not still there when the prompt
        // returns.
        _typed[0] = '\0';
        return;
    }
    _promptVisible = false;
    _panelVisible = true;
}

void DebugOverlay::HideDebugPanel() {
    CallRecorder::Record(SERVICE, "HideDebugPanel", nlohmann::ordered_json::array());
    _panelVisible = false;
    _promptVisible = false;
}

// Works only while the prompt is up, so a correct code sent at another time opens nothing. A wrong
// code leaves the prompt open for another try.
bool DebugOverlay::SubmitEntryCode(const std::string& code) {
    if (!_promptVisible || code != _entryCode) return false;
    _promptVisible = false;
    _panelVisible = true;
    return true;
}

int DebugOverlay::AddSection(std::string title, std::function<void()> draw) {
    // Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer
    // section.
    const int id = _nextSectionId++;
    _sections.push_back({id, std::move(title), std::move(draw)});
    return id;
}

// DrawPanel walks this vector while it runs the draw callbacks, so sections must not be added or
// removed from inside one.
void DebugOverlay::RemoveSection(int id) {
    std::erase_if(_sections, [id](const Section& s) { return s.Id == id; });
}

bool DebugOverlay::Button(const char* label) {
    return ImGui::Button(label);
}

void DebugOverlay::Text(const std::string& text) {
    ImGui::TextUnformatted(text.c_str());
}

void DebugOverlay::AttachLog() {
    // A non-zero subscription id marks the log as attached; a second subscription would show each
    // message twice.
    if (_logSubscription) return;
    _logSubscription = Log::Subscribe([this](LogType type, const std::string& message) {
        const char* prefix = type == LogType::Error || type == LogType::Exception ? "[E] "
                             : type == LogType::Warning                           ? "[W] "
                                                                                  : "[I] ";
        // The new line goes in first and the oldest are then dropped, so the 201st message pushes
        // out the first.
        _console.push_back(prefix + message);
        while (_console.size() > MAX_CONSOLE_LINES) _console.pop_front();
    });
}

// Writes straight into the ImGui input state, which the next NewFrame reads, so it must run before
// BuildFrame to count for that frame.
void DebugOverlay::SetPointer(float x, float y, bool down) {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = ImVec2(x, y);
    io.MouseDown[0] = down;
    ImGui::SetCurrentContext(previous ? previous : _context);
}

bool DebugOverlay::WantsPointer() const {
    if (!_panelVisible && !_promptVisible) return false;
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(_context);
    // ImGui updates this flag in NewFrame, so the answer reflects the last built frame, not a
    // pointer position set since then.
    const bool wants = ImGui::GetIO().WantCaptureMouse;
    ImGui::SetCurrentContext(previous ? previous : _context);
    return wants;
}

// The returned data belongs to the overlay's context and holds until its next NewFrame, so use it
// before building again. Text scale follows the shorter side: 1080 x 1920 gives 1080 / 540 = 2,
// and anything below 540 stays at 1.
ImDrawData* DebugOverlay::BuildFrame(int width, int height, float deltaTime) {
    if (!_panelVisible && !_promptVisible) return nullptr;
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1)));
    // ImGui needs a positive time step, so a zero or negative delta counts as one sixtieth of a
    // second.
    io.DeltaTime = deltaTime > 0.0f ? deltaTime : 1.0f / 60.0f;
    // Phones are dense: scale the overlay with the display so it stays readable.
    io.FontGlobalScale = std::clamp(static_cast<float>(std::min(width, height)) / 540.0f, 1.0f, 3.0f);
    ImGui::NewFrame();
    // The prompt is drawn first because accepting a code there sets the panel flag, and the panel
    // then appears in this same frame.
    if (_promptVisible) DrawPrompt();
    if (_panelVisible) DrawPanel();
    ImGui::Render();
    ++_builtFrames;
    ImDrawData* data = ImGui::GetDrawData();
    if (previous) ImGui::SetCurrentContext(previous);
    return data;
}

void DebugOverlay::DrawPrompt() {
    const ImGuiIO& io = ImGui::GetIO();
    // The 0.5 pivot places the window's centre, not its corner, at half the width and 40% of the
    // height.
    ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x * 0.5f, io.DisplaySize.y * 0.4f), ImGuiCond_Always,
                            ImVec2(0.5f, 0.5f));
    ImGui::Begin("Debug overlay", nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoCollapse);
    ImGui::TextUnformatted("Entry code");
    // The 16-byte buffer includes the terminator, so at most 15 bytes can be typed.
    ImGui::InputText("##code", _typed, sizeof(_typed), ImGuiInputTextFlags_Password);
    if (ImGui::Button("Enter")) SubmitEntryCode(_typed);
    ImGui::SameLine();
    if (ImGui::Button("Cancel")) _promptVisible = false;
    ImGui::End();
}

void DebugOverlay::DrawPanel() {
    const ImGuiIO& io = ImGui::GetIO();
    // Position and size are set again each frame, so the panel follows display changes and cannot
    // be dragged away. A 4% left margin plus 92% width leaves 4% on the right.
    ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x * 0.04f, io.DisplaySize.y * 0.05f), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(io.DisplaySize.x * 0.92f, io.DisplaySize.y * 0.55f), ImGuiCond_Always);
    bool open = true;
    ImGui::Begin("Debug overlay", &open, ImGuiWindowFlags_NoCollapse);
    if (ImGui::BeginTabBar("tabs")) {
        if (ImGui::BeginTabItem("System")) {
            ImGui::Text("Frame rate: %.1f", io.Framerate);
            if (_systemInfo)
                for (const std::string& line : _systemInfo()) ImGui::TextUnformatted(line.c_str());
            ImGui::EndTabItem();
        }
        if (ImGui::BeginTabItem("Console")) {
            if (ImGui::Button("Clear")) _console.clear();
            // The lines sit in a child region that scrolls by itself, keeping the Clear button in
            // view.
            ImGui::BeginChild("lines");
            for (const std::string& line : _console) ImGui::TextUnformatted(line.c_str());
            ImGui::EndChild();
            ImGui::EndTabItem();
        }
        for (Section& section : _sections) {
            // The title is also the tab's ImGui id, so titles should be distinct. Only the
            // selected tab returns true, so only its callback runs.
            if (ImGui::BeginTabItem(section.Title.c_str())) {
                if (section.Draw) section.Draw();
                ImGui::EndTabItem();
            }
        }
        ImGui::EndTabBar();
    }
    ImGui::End();
    // The close button clears the local flag. Hiding waits until End so that Begin and End stay
    // paired, and it is recorded like any other hide request.
    if (!open) HideDebugPanel();
}

namespace {

constexpr const char* FONT_SPRITE = "DebugOverlayFont";

}  // namespace

void DebugOverlay::Install() {
    RenderSystem* render = RenderSystem::Instance();
    // An id of 0 means not installed, so a call made before the render system exists can simply be
    // repeated later.
    if (_overlayId != 0 || !render) return;
    _overlayId = render->AddOverlay(1000000, [this](UiBatch& batch) {
        AppendTo(batch, Screen::Width(), Screen::Height(), Time::UnscaledDeltaTime());
    });
}

void DebugOverlay::AppendTo(UiBatch& batch, int width, int height, float deltaTime) {
    if (!_panelVisible && !_promptVisible) return;
    const glm::vec3 mouse = Input::MousePosition();
    // The engine's pointer has its origin at the bottom, ImGui's at the top: at height 1080, a
    // mouse y of 1000 becomes 80.
    SetPointer(mouse.x, static_cast<float>(height) - mouse.y, Input::GetMouseButton(0));
    ImDrawData* data = BuildFrame(width, height, deltaTime);
    if (!data) return;

    // ImGui's font texture lives in the UI atlas as one sprite, so its draw lists join the UI pass.
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(_context);
    const Sprite* font = SpriteLibrary::Instance().Get(FONT_SPRITE);
    // The font pixels are registered the first time they are needed, at four bytes per pixel;
    // later frames find the sprite by name.
    if (!font) {
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        font = SpriteLibrary::Instance().Register(FONT_SPRITE, w, h,
                                                  std::vector<uint8_t>(pixels, pixels + w * h * 4));
    }
    if (previous) ImGui::SetCurrentContext(previous);
    if (!font) return;

    // Bottom is the height and top is 0, so y grows downward in pixels as in ImGui's vertices.
    batch.SetMatrix(
        glm::ortho(0.0f, static_cast<float>(width), static_cast<float>(height), 0.0f, -1.0f, 1.0f));
    const glm::vec4 uv = font->Uv;
    std::vector<glm::vec3> points(3);
    std::vector<glm::vec2> uvs(3);
    for (int l = 0; l < data->CmdListsCount; ++l) {
        const ImDrawList* list = data->CmdLists[l];
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback) continue;
            // Steps through whole triangles, three indices at a time. Each index is offset by the
            // command's first index, and the vertex it names by the command's base vertex.
            for (unsigned int i = 0; i + 2 < cmd.ElemCount + 0u; i += 3) {
                const ImDrawVert* v[3];
                for (int k = 0; k < 3; ++k)
                    v[k] = &list->VtxBuffer[cmd.VtxOffset + list->IdxBuffer[cmd.IdxOffset + i + k]];
                for (int k = 0; k < 3; ++k) {
                    points[k] = glm::vec3(v[k]->pos.x, v[k]->pos.y, 0.0f);
                    // Maps ImGui's 0 to 1 font coordinates into the sprite's atlas rectangle: with
                    // edges at 0.25 and 0.5, a coordinate of 0.5 becomes 0.375.
                    uvs[k] = glm::vec2(uv.x + v[k]->uv.x * (uv.z - uv.x), uv.y + v[k]->uv.y * (uv.w - uv.y));
                }
                // The first vertex's colour stands for the whole triangle.
                const ImVec4 c = ImGui::ColorConvertU32ToFloat4(v[0]->col);
                batch.AddFan(points, uvs, glm::vec4(c.x, c.y, c.z, c.w));
            }
        }
    }
}

}  // namespace eng
