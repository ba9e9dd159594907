// libFuzzer entry: hostile bytes through the save codec (see SaveCodecFuzzCheck.h).

#include <cstddef>
#include <cstdint>

#include "SaveCodecFuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    save_fuzz::Check(std::span<const std::uint8_t>(data, size));
    return 0;
}
