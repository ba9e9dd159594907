// Entry point of the game: parses the command line, sets up the engine, hands it to the game's
// composition root and runs the frame loop until the game quits or a --frames/--seconds limit is reached.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputModule.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdk/CallRecorder.h"
#include "engine/ui/UiSystem.h"

#if __has_include("app/GameMain.h")
#include "app/GameMain.h"
#define WW_HAS_GAME_MAIN 1
#endif

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
            std::fputs(eng::LaunchOptions::Usage(), stdout);
            return 0;
        }
    }
    eng::LaunchOptions options;
    try {
        options = eng::LaunchOptions::Parse(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n%s", e.what(), eng::LaunchOptions::Usage());
        return 2;
    }
    // The soak and other unattended runs collect the error lines of every run in one file.
    if (const char* errorLog = std::getenv("WW_ERROR_LOG");
        errorLog && *errorLog && !eng::Log::SetErrorFile(errorLog))
        std::fprintf(stderr, "Cannot open the error log '%s'\n", errorLog);
    try {
        eng::Application app(options);
        if (!options.RecordFile.empty()) eng::CallRecorder::OpenFile(options.RecordFile);
        // Window and drawing, input, the UI. Where each runs inside a frame phase is named by PhaseOrder,
        // not by this order.
        eng::RenderSystem::Install(app);
        eng::InputModule::Install(app);
        eng::UiSystem::Install(app);
#ifdef WW_HAS_GAME_MAIN
        GameMain::Register(app);
#else
        // No game registered yet: an empty boot scene keeps the loop honest.
        eng::SceneManager::RegisterScene(0, "Boot", [](eng::Scene&) {});
#endif
        return app.Run();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Fatal: ") + e.what());
        return 1;
    }
}
