#pragma once

// What the fuzzer asks of every input, and the regression test replays: decoding either save
// root either succeeds or throws NrbfError (nothing else, no crash), and a graph that decoded
// encodes to bytes that decode again and encode to the same bytes.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "engine/serial/nrbf/NrbfCodec.h"
#include "frame/save/SaveData.h"
#include "frame/save/SettingsData.h"

namespace save_fuzz {

template <typename R>
void CheckOne(std::span<const std::uint8_t> bytes) {
    std::shared_ptr<R> decoded;
    try {
        decoded = eng::nrbf::NrbfCodec::Decode<R>(bytes);
    } catch (const eng::nrbf::NrbfError&) {
        return;
    }
    std::vector<std::uint8_t> encoded = eng::nrbf::NrbfCodec::Encode(decoded);
    std::vector<std::uint8_t> again = eng::nrbf::NrbfCodec::Encode(eng::nrbf::NrbfCodec::Decode<R>(encoded));
    if (again != encoded) {
        std::abort();
    }
}

inline void Check(std::span<const std::uint8_t> bytes) {
    CheckOne<SaveLoadSystem::SaveData>(bytes);
    CheckOne<SaveLoadSystem::SettingsData>(bytes);
}

}  // namespace save_fuzz
