#include "engine/serial/nrbf/NrbfWriter.h"

namespace eng::nrbf {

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
        Pending pending = _queue[_next++];
        pending.Write(*this, pending.Object, pending.Id);
    }
}

void NrbfWriter::WriteString(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    while (length >= 0x80) {
        WriteByte(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    WriteByte(static_cast<std::uint8_t>(length));
    _out.insert(_out.end(), text.begin(), text.end());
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
    auto [it, inserted] = _ids.emplace(object, _nextId);
    ++_nextId;
    isNew = inserted;
    _previousId = it->second;
    return it->second;
}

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

void NrbfWriter::WriteTypeInfo(const NrbfMemberType& type) {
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
    for (const auto& [key, metadataId] : _metadata) {
        if (key == layout.Key) {
            WriteByte(static_cast<std::uint8_t>(RecordType::ClassWithId));
            WriteInt32(id);
            WriteInt32(metadataId);
            return;
        }
    }
    bool system = layout.Library.empty();
    std::int32_t libraryId = system ? 0 : Library(layout.Library);
    for (const NrbfMemberType& type : layout.MemberTypes) {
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
    for (const NrbfMemberType& type : layout.MemberTypes) {
        WriteByte(static_cast<std::uint8_t>(type.Binary));
    }
    for (const NrbfMemberType& type : layout.MemberTypes) {
        WriteTypeInfo(type);
    }
    if (!system) {
        WriteInt32(libraryId);
    }
    _metadata.emplace_back(layout.Key, id);
}

}  // namespace eng::nrbf
