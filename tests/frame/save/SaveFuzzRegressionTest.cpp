#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/File.h"
#include "fuzz/SaveCodecFuzzCheck.h"

// Every input the fuzzer ever crashed on, and the reference files, pass the fuzzer's check.
TEST(SaveFuzzRegression, KeptInputsPassTheFuzzersCheck) {
    int files = 0;
    for (const char* folder : {"/tests/fuzz/regressions", "/tests/nrbf-reference/data"}) {
        for (const auto& entry : std::filesystem::directory_iterator(std::string(WW_SOURCE_DIR) + folder)) {
            if (entry.path().extension() == ".md") {
                continue;
            }
            std::vector<std::uint8_t> bytes = eng::File::ReadAllBytes(entry.path());
            save_fuzz::Check(bytes);
            ++files;
        }
    }
    EXPECT_GT(files, 0);
}
