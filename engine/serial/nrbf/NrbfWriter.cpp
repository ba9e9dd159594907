/*
 * Builds a stream of binary records in a byte vector. A caller writes the header, gets ids from
 * ReferenceId and queues objects with Enqueue; Drain then runs each queued callback, which may
 * queue more. Bytes go in at `_size`, and the vector stays larger than the data until Finish trims
 * it. Ids, libraries and written layouts are remembered for the writer's lifetime, so one writer
 * serves one stream.
 */
#include "engine/serial/nrbf/NrbfWriter.h"

namespace eng::nrbf {

namespace {

std::size_t Hash(const void* object) {
    auto v = reinterpret_cast<std::uintptr_t>(object);
    return static_cast<std::size_t>((v >> 4) * 0x9E3779B97F4A7C15ull >> 16);
}

}  // namespace

// The id table's size must be a power of two, because probing masks the hash with size - 1; growth
// by doubling keeps it so.
NrbfWriter::NrbfWriter(std::vector<std::uint8_t>& out) : _out(out), _ids(64) {
    _out.resize(16384);
    _metadata.reserve(64);
    _queue.reserve(128);
}

void NrbfWriter::WriteHeader(std::int32_t rootId) {
    WriteByte(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
    WriteInt32(rootId);
    WriteInt32(-1);
    WriteInt32(1);
    WriteInt32(0);
}

void NrbfWriter::Drain() {
    // Writing an object may queue more; indices stay valid while the vector grows.
    while (_next < _queue.size()) {
        // Taken by copy: the callback may enqueue, and a reallocation would leave a reference into
        // the vector dangling.
        Pending pending = _queue[_next++];
        pending.Write(*this, pending.Object, pending.Id);
    }
}

void NrbfWriter::WriteString(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    // The byte length goes out in groups of seven bits, lowest first, with the high bit set while
    // more follow: 300 becomes 0xAC, 0x02.
    while (length >= 0x80) {
        WriteByte(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    WriteByte(static_cast<std::uint8_t>(length));
    Reserve(text.size());
    std::copy(text.begin(), text.end(), _out.begin() + static_cast<std::ptrdiff_t>(_size));
    _size += text.size();
}

void NrbfWriter::WriteNullRun(std::int32_t count) {
    if (count <= 0) {
        return;
    }
    if (count == 1) {
        WriteNull();
    } else if (count < 256) {
        WriteByte(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256));
        WriteByte(static_cast<std::uint8_t>(count));
    } else {
        WriteByte(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple));
        WriteInt32(count);
    }
}

std::int32_t NrbfWriter::ReferenceId(const void* object, bool& isNew) {
    isNew = false;
    if (object == _previous) {
        return _previousId;
    }
    _previous = object;
    // Growing at half full leaves an empty slot to end each probe. With 64 slots, the lookup after
    // 32 stored objects doubles the table. `object` must not be null, since null marks an empty
    // slot.
    if (2 * (_idCount + 1) > _ids.size()) {
        std::vector<IdSlot> old(_ids.size() * 2);
        old.swap(_ids);
        for (const IdSlot& slot : old) {
            if (slot.Object != nullptr) {
                // The mask has changed with the size, so each entry is placed afresh.
                std::size_t i = Hash(slot.Object) & (_ids.size() - 1);
                while (_ids[i].Object != nullptr) {
                    i = (i + 1) & (_ids.size() - 1);
                }
                _ids[i] = slot;
            }
        }
    }
    std::size_t i = Hash(object) & (_ids.size() - 1);
    while (_ids[i].Object != nullptr && _ids[i].Object != object) {
        i = (i + 1) & (_ids.size() - 1);
    }
    // A known object still uses up an id, as the platform's writer counts every lookup.
    std::int32_t next = TakeId();
    // Referring to A, B, A and then C gives ids 1, 2, 1 and 4 in a new stream with a step of 1:
    // the second A used up 3.
    if (_ids[i].Object == nullptr) {
        _ids[i] = IdSlot{object, next};
        ++_idCount;
        isNew = true;
    }
    _previousId = _ids[i].Id;
    return _previousId;
}

// A new library's record is written at once, so a first call must not fall inside another record.
std::int32_t NrbfWriter::Library(std::string_view identity) {
    for (const auto& [name, id] : _libraries) {
        if (name == identity) {
            return id;
        }
    }
    std::int32_t id = NewId();
    _libraries.emplace_back(std::string(identity), id);
    WriteByte(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
    WriteInt32(id);
    WriteString(identity);
    return id;
}

void NrbfWriter::WriteTypeInfo(const LayoutMemberType& type) {
    switch (type.Binary) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            WriteByte(static_cast<std::uint8_t>(type.Primitive));
            break;
        case BinaryType::SystemClass:
            WriteString(type.ClassName);
            break;
        case BinaryType::Class:
            WriteString(type.ClassName);
            WriteInt32(Library(type.Library));  // declared before the record by WriteClassHead
            break;
        default:
            break;
    }
}

void NrbfWriter::WriteClassHead(const ClassLayout& layout, std::int32_t id) {
    // Layouts are matched by the `Key` pointer, not by name; the id written second is that of the
    // object which carried the full description.
    if (auto it = _metadata.find(layout.Key); it != _metadata.end()) {
        WriteByte(static_cast<std::uint8_t>(RecordType::ClassWithId));
        WriteInt32(id);
        WriteInt32(it->second);
        return;
    }
    bool system = layout.Library.empty();
    std::int32_t libraryId = system ? 0 : Library(layout.Library);
    // Declares member libraries before the record's first byte, so that WriteTypeInfo later finds
    // their ids without writing a record in the middle of this one.
    for (const LayoutMemberType& type : layout.MemberTypes) {
        if (type.Binary == BinaryType::Class) {
            Library(type.Library);
        }
    }
    WriteByte(static_cast<std::uint8_t>(system ? RecordType::SystemClassWithMembersAndTypes
                                               : RecordType::ClassWithMembersAndTypes));
    WriteInt32(id);
    WriteString(layout.Name);
    WriteInt32(static_cast<std::int32_t>(layout.MemberNames.size()));
    for (const std::string& name : layout.MemberNames) {
        WriteString(name);
    }
    // All kind bytes come first, then the extra details in the same order. Names and types must
    // match in number, as only the name count is written.
    for (const LayoutMemberType& type : layout.MemberTypes) {
        WriteByte(static_cast<std::uint8_t>(type.Binary));
    }
    for (const LayoutMemberType& type : layout.MemberTypes) {
        WriteTypeInfo(type);
    }
    if (!system) {
        WriteInt32(libraryId);
    }
    _metadata.emplace(layout.Key, id);
}

}  // namespace eng::nrbf
