/*
 * Picks the folder for saved data from the environment and looks for the content folder near the
 * running executable, each through a chain of fallbacks.
 */
#include "engine/io/DataPaths.h"

#include <unistd.h>

#include <cstdlib>

namespace eng {

namespace fs = std::filesystem;

fs::path DataPaths::DefaultPersistentDataPath() {
    // The XDG rules say to ignore a relative path, so one falls through to HOME like an unset or
    // empty variable.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / GAME_FOLDER;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / GAME_FOLDER;
    return fs::current_path() / "wallwatch-data";
}

fs::path DataPaths::ExecutablePath() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe;
}

fs::path DataPaths::FindContentPath() {
    std::error_code ec;
    fs::path exe = ExecutablePath();
    if (!exe.empty()) {
        fs::path dir = exe.parent_path();
        // For /opt/game/build/bin/app this tries bin, build and game. The counter ends the climb,
        // since the parent of the root is the root itself.
        for (int up = 0; up < 3 && !dir.empty(); ++up) {
            if (fs::is_directory(dir / "content", ec)) return dir / "content";
            dir = dir.parent_path();
        }
    }
#ifdef WW_SOURCE_DIR
    return fs::path(WW_SOURCE_DIR) / "content";
#else
    return fs::current_path() / "content";
#endif
}

}  // namespace eng
