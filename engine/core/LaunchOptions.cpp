/*
 * Turns command-line arguments into a LaunchOptions value in one left-to-right pass: a flag either
 * sets a boolean or consumes the argument after it, and two strict helpers convert the numeric
 * values. Bad input ends the pass with std::invalid_argument, so a caller gets a complete result
 * or none. File and folder values are stored as given, without being opened or checked here.
 */
#include "engine/core/LaunchOptions.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace eng {

namespace {

double ParseNumber(const std::string& flag, const std::string& text) {
    char* end = nullptr;
    // strtod signals a range error through errno but does not reset it on success, so a stale
    // error would otherwise reject a good number.
    errno = 0;
    double value = std::strtod(text.c_str(), &end);
    // Parsing must reach the end of the text: "1.5s" stops at the 's' and is refused. Empty text
    // needs its own test, because there the end pointer equals both the start and the end.
    if (text.empty() || errno != 0 || end != text.c_str() + text.size())
        throw std::invalid_argument(flag + ": not a number: '" + text + "'");
    return value;
}

long long ParseInteger(const std::string& flag, const std::string& text, long long min) {
    char* end = nullptr;
    errno = 0;
    long long value = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || errno != 0 || end != text.c_str() + text.size())
        throw std::invalid_argument(flag + ": not an integer: '" + text + "'");
    if (value < min) throw std::invalid_argument(flag + ": must be at least " + std::to_string(min));
    return value;
}

}  // namespace

const char* LaunchOptions::Usage() {
    return "wallwatch [options]\n"
           "  --headless          no window, no audio device, fixed time step\n"
           "  --frames N          stop after N frames\n"
           "  --seconds S         stop after S seconds\n"
           "  --fixed-dt S        headless frame length in seconds (default 1/60)\n"
           "  --seed N            random seed\n"
           "  --data-dir DIR      persistent-data folder\n"
           "  --content DIR       content folder\n"
           "  --log FILE          also write the log to FILE\n"
           "  --screen WxH[:L,T,R,B]  screen size (and safe-area insets)\n"
           "  --input FILE        scripted touches and keys\n"
           "  --drive             lockstep (with --headless): commands on stdin, a report on stdout after "
           "each run\n"
           "  --record FILE       record the calls the outside services receive (JSON lines)\n"
           "  --screenshot T:FILE save a screenshot at T seconds (repeatable)\n";
}

LaunchOptions LaunchOptions::Parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args);
}

LaunchOptions LaunchOptions::Parse(const std::vector<std::string>& args) {
    LaunchOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Consumes the next argument by advancing the loop index, so the loop resumes after it;
        // call it once per flag. The reference `flag` still names the option afterwards. The
        // argument is taken whatever it looks like: "--log --drive" makes "--drive" the file name.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(flag + ": missing value");
            return args[++i];
        };
        if (flag == "--headless") {
            o.Headless = true;
        } else if (flag == "--frames") {
            o.Frames = ParseInteger(flag, value(), 0);
        } else if (flag == "--seconds") {
            double s = ParseNumber(flag, value());
            if (s < 0) throw std::invalid_argument("--seconds: must not be negative");
            o.Seconds = s;
        } else if (flag == "--fixed-dt") {
            double s = ParseNumber(flag, value());
            // Written as !(s > 0) so that NaN, which strtod accepts as "nan" and which fails every
            // ordered comparison, is refused along with zero and negatives.
            if (!(s > 0) || s > 1) throw std::invalid_argument("--fixed-dt: must be in (0, 1]");
            o.FixedDt = s;
        } else if (flag == "--seed") {
            long long seed = ParseInteger(flag, value(), 0);
            // Checked while still a long long, since the cast below would silently wrap:
            // 4294967296 would become seed 0 with a 32-bit unsigned.
            if (seed > 0xFFFFFFFFLL) throw std::invalid_argument("--seed: too large");
            o.Seed = static_cast<unsigned>(seed);
        } else if (flag == "--data-dir") {
            o.DataDir = value();
        } else if (flag == "--content") {
            o.ContentDir = value();
        } else if (flag == "--log") {
            o.LogFile = value();
        } else if (flag == "--screen") {
            std::string text = value();
            // "800x600:0,20,0,10" splits into size "800x600" and safe area "0,20,0,10"; the insets
            // stay unparsed text. Without a colon the whole text is the size and SafeArea is left
            // untouched.
            std::string size = text;
            auto colon = text.find(':');
            if (colon != std::string::npos) {
                size = text.substr(0, colon);
                o.SafeArea = text.substr(colon + 1);
            }
            auto x = size.find('x');
            if (x == std::string::npos)
                throw std::invalid_argument("--screen: expected WxH, got '" + text + "'");
            // A missing side, as in "800x", reaches ParseInteger as empty text and throws there.
            o.ScreenWidth = static_cast<int>(ParseInteger(flag, size.substr(0, x), 1));
            o.ScreenHeight = static_cast<int>(ParseInteger(flag, size.substr(x + 1), 1));
        } else if (flag == "--input") {
            o.InputFile = value();
        } else if (flag == "--drive") {
            o.Drive = true;
        } else if (flag == "--record") {
            o.RecordFile = value();
        } else if (flag == "--screenshot") {
            std::string text = value();
            // Only the first colon separates, so the file name may contain others: "2.5:C:/a.png"
            // gives 2.5 and "C:/a.png". An empty time is refused by ParseNumber.
            auto colon = text.find(':');
            if (colon == std::string::npos || colon + 1 >= text.size())
                throw std::invalid_argument("--screenshot: expected T:FILE, got '" + text + "'");
            o.Screenshots.emplace_back(ParseNumber(flag, text.substr(0, colon)), text.substr(colon + 1));
        } else {
            throw std::invalid_argument("Unknown option '" + flag + "'");
        }
    }
    return o;
}

}  // namespace eng
