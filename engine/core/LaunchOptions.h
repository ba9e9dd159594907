#pragma once

#include <optional>
#include <string>
#include <vector>

namespace eng {

/// The command line of the executable, parsed. Every module reads the flags it serves from here.
struct LaunchOptions {
    bool Headless = false;            ///< --headless: no window, no audio device, fixed time step
    std::optional<long long> Frames;  ///< --frames N: stop after N frames
    std::optional<double> Seconds;    ///< --seconds S: stop after S seconds of unscaled time
    std::optional<double> FixedDt;    ///< --fixed-dt S: headless frame length (default 1/60)
    std::optional<unsigned> Seed;     ///< --seed N: random seed
    std::string DataDir;              ///< --data-dir DIR: persistent-data folder (empty: the default)
    std::string ContentDir;           ///< --content DIR: content folder (empty: found automatically)
    std::string LogFile;              ///< --log FILE: also write the log there
    std::optional<int> ScreenWidth;   ///< --screen WxH[:L,T,R,B]: screen size in pixels
    std::optional<int> ScreenHeight;
    std::optional<std::string> SafeArea;  ///< the safe-area override after ':' of --screen, as given
    std::string InputFile;                ///< --input FILE: scripted touches and keys
    /// --drive: lockstep runs driven from outside: commands on stdin, reports on stdout, and no frame
    /// runs until a command asks for it.
    bool Drive = false;
    std::string RecordFile;  ///< --record FILE: calls received by the outside-SDK stand-ins
    std::vector<std::pair<double, std::string>> Screenshots;  ///< --screenshot T:FILE (repeatable)
    /// With no DataDir: a fresh folder of the application's own under the temporary folder, removed
    /// with it (test runs, so that parallel ones never share or leave data behind).
    bool TemporaryDataDir = false;

    /// Parses argv (argv[0] is skipped). Throws std::invalid_argument with a readable message on an unknown
    /// flag, a missing value or a malformed number.
    static LaunchOptions Parse(int argc, const char* const* argv);
    /// Parses a list of arguments (no program name).
    static LaunchOptions Parse(const std::vector<std::string>& args);
    /// One line per flag, for --help.
    static const char* Usage();
};

}  // namespace eng
