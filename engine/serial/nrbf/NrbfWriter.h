#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/serial/nrbf/NrbfFormat.h"

namespace eng::nrbf {

/// How a member or an array element is described in a record we write.
struct LayoutMemberType {
    BinaryType Binary = BinaryType::Object;
    PrimitiveType Primitive = PrimitiveType::None;  // for Primitive and PrimitiveArray
    std::string ClassName;                          // for SystemClass and Class
    std::string Library;                            // for Class
};

/// The recorded shape of one class: built once per type, shared by every object of it.
struct ClassLayout {
    const void* Key = nullptr;  // identifies the shape within a stream
    std::string Name;
    std::string Library;  // empty for system classes
    std::vector<std::string> MemberNames;
    std::vector<LayoutMemberType> MemberTypes;
};

/// Writes one stream in the order the platform's own writer uses: the header, then objects
/// breadth-first from the root (each object's id given when it is first referred to, value-typed
/// members inline with negative ids), a class's full description once and ClassWithId after it,
/// each library just before the first record that needs it, null runs in arrays, the message end.
class NrbfWriter {
public:
    /// Writes an object queued earlier: (writer, object, its id).
    using WriteFn = void (*)(NrbfWriter&, const void*, std::int32_t);

    /// Writes the stream into `out` (replacing its contents); call Finish() when done.
    explicit NrbfWriter(std::vector<std::uint8_t>& out);
    /// Trims `out` to the bytes written.
    void Finish() { _out.resize(_size); }

    /// Writes the header naming `rootId` as the root.
    void WriteHeader(std::int32_t rootId);
    /// Writes queued objects (and those they queue) until none is left.
    void Drain();
    /// Writes the message-end record.
    void WriteMessageEnd() { WriteByte(static_cast<std::uint8_t>(RecordType::MessageEnd)); }

    /// Appends one byte.
    void WriteByte(std::uint8_t value) {
        Reserve(1);
        _out[_size++] = value;
    }
    /// Appends a little-endian 32-bit value.
    void WriteInt32(std::int32_t value) {
        Reserve(4);
        auto v = static_cast<std::uint32_t>(value);
        std::uint8_t* at = _out.data() + _size;
        at[0] = static_cast<std::uint8_t>(v);
        at[1] = static_cast<std::uint8_t>(v >> 8);
        at[2] = static_cast<std::uint8_t>(v >> 16);
        at[3] = static_cast<std::uint8_t>(v >> 24);
        _size += 4;
    }
    /// Appends a length-prefixed UTF-8 string.
    void WriteString(std::string_view text);
    /// Appends a member reference to `id`.
    void WriteReference(std::int32_t id) {
        WriteByte(static_cast<std::uint8_t>(RecordType::MemberReference));
        WriteInt32(id);
    }
    /// Appends a null record.
    void WriteNull() { WriteByte(static_cast<std::uint8_t>(RecordType::ObjectNull)); }
    /// Appends a run of `count` null array elements in the shortest form (nothing for 0).
    void WriteNullRun(std::int32_t count);

    /// Step between consecutive ids: 1, as the platform's writer counts. Hostile test files (ids a
    /// reader's table could crowd into one bucket) are written with another step.
    static inline std::int32_t IdStride = 1;

    /// A new id for an inline (value-type) record; ids rise by one per record, inline ones included.
    std::int32_t NewId() { return TakeId(); }
    /// The id for a reference to `object`, as the platform's writer gives it: a new id (`isNew`)
    /// the first time; the same id again later, where a reference to a known object other than
    /// the one referred to just before still uses up an id.
    std::int32_t ReferenceId(const void* object, bool& isNew);
    /// The id for a reference to an object that nothing else refers to (a list, its array...).
    std::int32_t FreshId() {
        _previous = nullptr;
        _previousId = _nextId;
        return TakeId();
    }
    /// Queues `object` (with `id`) to be written after those queued before it.
    void Enqueue(WriteFn write, const void* object, std::int32_t id) {
        _queue.push_back(Pending{write, object, id});
    }

    /// The id of the library `identity`, writing its record first if the stream has none yet.
    std::int32_t Library(std::string_view identity);
    /// Writes the head of a class record for object `id`: ClassWithId when the layout was written
    /// before, else the full description (libraries first). Member values follow from the caller.
    void WriteClassHead(const ClassLayout& layout, std::int32_t id);

private:
    std::int32_t TakeId() {
        const std::int32_t id = _nextId;
        _nextId += IdStride;
        return id;
    }

    struct Pending {
        WriteFn Write;
        const void* Object;
        std::int32_t Id;
    };

    void WriteTypeInfo(const LayoutMemberType& type);
    // Makes room for `count` more bytes (the vector is kept at its capacity while writing).
    void Reserve(std::size_t count) {
        if (_size + count > _out.size()) {
            _out.resize(std::max(_out.size() * 2, _size + count + 4096));
        }
    }

    std::vector<std::uint8_t>& _out;
    std::size_t _size = 0;
    std::int32_t _nextId = 1;
    // Ids of objects referred to so far: open addressing on the object's address.
    struct IdSlot {
        const void* Object = nullptr;
        std::int32_t Id = 0;
    };
    std::vector<IdSlot> _ids;
    std::size_t _idCount = 0;
    const void* _previous = nullptr;
    std::int32_t _previousId = 0;
    std::unordered_map<const void*, std::int32_t> _metadata;
    std::vector<std::pair<std::string, std::int32_t>> _libraries;
    std::vector<Pending> _queue;
    std::size_t _next = 0;
};

}  // namespace eng::nrbf
