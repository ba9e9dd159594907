#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/serial/nrbf/NrbfType.h"

namespace eng::nrbf {

/// Whole-graph encoding and decoding of records described by ClassInfo (see NrbfType for the
/// supported field types). Encoding gives the bytes the platform's own writer gives for the same
/// graph with its default settings; decoding accepts any valid stream and binds it by class and
/// member names, keeping shared records shared.
class NrbfCodec {
public:
    /// Encodes the graph under `root` (which must not be null).
    template <typename R>
    static std::vector<std::uint8_t> Encode(const std::shared_ptr<R>& root) {
        if (!root) {
            throw std::invalid_argument("cannot encode a null root");
        }
        std::vector<std::uint8_t> out;
        NrbfWriter writer(out);
        bool isNew = false;
        std::int32_t rootId = writer.ReferenceId(root.get(), isNew);
        writer.WriteHeader(rootId);
        writer.Enqueue(&detail::WriteRecord<R>, root.get(), rootId);
        writer.Drain();
        writer.WriteMessageEnd();
        writer.Finish();
        return out;
    }

    /// Decodes a stream whose root is a record of class R; throws NrbfError for any fault,
    /// including a root of another class.
    template <typename R>
    static std::shared_ptr<R> Decode(std::span<const std::uint8_t> bytes) {
        NrbfDocument document = NrbfDocument::Parse(bytes);
        NrbfReader reader(document);
        NrbfValue root;
        root.ValueKind = NrbfValue::Kind::Reference;
        root.Number = document.Root().Id;
        std::shared_ptr<R> record;
        NrbfType<std::shared_ptr<R>>::Read(reader, root, record);
        return record;
    }
};

}  // namespace eng::nrbf
