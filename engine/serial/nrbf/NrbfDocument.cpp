/*
 * Turns a byte stream into flat tables of objects, values and class metadata, then answers lookups
 * on them by id or by index. Parse copies the bytes into the document and runs a single-pass
 * parser that fills the tables; names and texts stay views into that copy. Objects point at their
 * members or elements as a range of the shared value table. References are stored as ids while
 * reading and checked once the stream has ended, because a target may come after its first use. A
 * memory budget and a depth limit bound what a stream can cost.
 */
#include "engine/serial/nrbf/NrbfDocument.h"

#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <unordered_map>

#include "engine/serial/nrbf/NrbfError.h"

namespace eng::nrbf {

namespace {

// Ids up to this are looked up in a flat table; a standard writer numbers objects from 1.
constexpr std::int32_t DENSE_ID_LIMIT = 1 << 16;

// The decoded records may take this many bytes per stream byte (plus a floor for small streams);
// real saves use a few, and a stream built to cost more is refused rather than decoded.
constexpr std::size_t MEMORY_PER_STREAM_BYTE = 12;
constexpr std::size_t MEMORY_FLOOR = 64 * 1024;

// The salt is drawn once per process, so which ids share a bucket differs between runs. It has to
// stay fixed afterwards, since the tables find an id again by hashing it the same way.
std::uint64_t IdSalt() {
    static const std::uint64_t salt = [] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }();
    return salt;
}

}  // namespace

std::size_t NrbfIdHash::operator()(std::int32_t id) const noexcept {
    // splitmix64's finaliser over the salted id.
    std::uint64_t x = static_cast<std::uint64_t>(static_cast<std::uint32_t>(id)) ^ IdSalt();
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return static_cast<std::size_t>(x ^ (x >> 31));
}

// The hint is the position where the caller expects the name. A right hint costs one comparison,
// and a wrong or negative one falls back to a scan that returns the first match.
int NrbfClassMeta::IndexOf(std::string_view name, int hint) const {
    if (hint >= 0 && static_cast<std::size_t>(hint) < MemberNames.size() &&
        MemberNames[static_cast<std::size_t>(hint)] == name) {
        return hint;
    }
    for (std::size_t i = 0; i < MemberNames.size(); ++i) {
        if (MemberNames[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const NrbfObject& NrbfDocument::Root() const {
    return ById(_rootId);
}

const NrbfObject& NrbfDocument::ById(std::int32_t id) const {
    // An id is in one table or the other; the dense table may have grown past the ids it holds.
    if (id > 0 && id < static_cast<std::int32_t>(_denseIds.size())) {
        // A negative slot marks an id that was never registered. Such an id also misses in the
        // sparse table and ends in the throw.
        std::int32_t index = _denseIds[static_cast<std::size_t>(id)];
        if (index >= 0) {
            return _objects[static_cast<std::size_t>(index)];
        }
    }
    if (auto it = _sparseIds.find(id); it != _sparseIds.end()) {
        return _objects[it->second];
    }
    throw NrbfError("reference to unknown object id " + std::to_string(id));
}

// A Reference carries an object id and goes through the id tables. An Object carries a direct
// index into the object table, because inline class records are not registered under their ids.
const NrbfObject& NrbfDocument::Target(const NrbfValue& value) const {
    switch (value.ValueKind) {
        case NrbfValue::Kind::Reference:
            return ById(value.Number);
        case NrbfValue::Kind::Object:
            return _objects.at(static_cast<std::size_t>(value.Number));
        default:
            throw NrbfError("value is not an object");
    }
}

// For a decimal, Bits is not the number itself but the position of its text in the decimal table,
// as ReadPrimitive stored it.
std::string_view NrbfDocument::DecimalText(const NrbfValue& value) const {
    if (value.ValueKind != NrbfValue::Kind::Primitive || value.Type != PrimitiveType::Decimal) {
        throw NrbfError("value is not a decimal");
    }
    return _decimals.at(value.Bits);
}

// Reads one stream into a document. Every read checks the bytes left; nested records count depth.
class NrbfParser {
public:
    // The document's bytes must be in place before this runs, because the budget is computed from
    // their size. A stream of 1,000 bytes gets 65,536 + 12,000 = 77,536 bytes.
    explicit NrbfParser(NrbfDocument& doc)
        : _bytes(doc._bytes),
          _doc(doc),
          _memoryLeft(MEMORY_FLOOR + MEMORY_PER_STREAM_BYTE * doc._bytes.size()) {}

    void Run() {
        // These are guesses from the stream size that spare early regrowth; the tables still grow
        // past them when needed.
        _doc._objects.reserve(_bytes.size() / 48 + 8);
        _doc._values.reserve(_bytes.size() / 4 + 16);
        _references.reserve(_bytes.size() / 16 + 8);
        _metaById.reserve(64);
        if (ReadRecordType() != RecordType::SerializedStreamHeader) {
            throw NrbfError("stream does not start with a header");
        }
        _doc._rootId = ReadInt32();
        ReadInt32();  // header id
        std::int32_t major = ReadInt32();
        std::int32_t minor = ReadInt32();
        if (major != 1 || minor != 0) {
            throw NrbfError("unsupported format version");
        }
        // Top-level records are read until the end marker. Bytes after the marker are left unread,
        // and the position reached becomes the stream size.
        for (;;) {
            RecordType type = ReadRecordType();
            if (type == RecordType::MessageEnd) {
                break;
            }
            if (type == RecordType::BinaryLibrary) {
                ReadLibrary();
                continue;
            }
            ReadObjectRecord(type, 0, true);
        }
        _doc._streamSize = _pos;
        // Forward references are legal, so targets can be checked only now that all objects are
        // registered. The root id gets the same check, which lets Root() succeed on a parsed
        // document.
        for (std::int32_t id : _references) {
            _doc.ById(id);  // throws for a dangling reference
        }
        _doc.ById(_doc._rootId);
    }

private:
    std::size_t Left() const { return _bytes.size() - _pos; }

    // Takes `count` records of `each` bytes from the memory budget before they are made.
    void Charge(std::size_t count, std::size_t each) {
        // Dividing the budget instead of multiplying the request avoids overflow. With 100 bytes
        // left and records of 40, two fit (100 / 2 = 50) and three do not (100 / 3 = 33).
        if (count != 0 && each > _memoryLeft / count) {
            throw NrbfError("stream needs more memory than its size allows");
        }
        _memoryLeft -= count * each;
    }

    void Need(std::size_t count) const {
        // Comparing with the bytes left, rather than adding to the position, cannot overflow
        // however large the count is.
        if (count > Left()) {
            throw NrbfError("stream truncated");
        }
    }

    std::uint8_t ReadByte() {
        Need(1);
        return _bytes[_pos++];
    }

    std::int32_t ReadInt32() {
        Need(4);
        // Each byte is widened to unsigned before the shift, since a plain byte would promote to
        // int and the top one could shift into its sign bit.
        std::uint32_t v = static_cast<std::uint32_t>(_bytes[_pos]) |
                          static_cast<std::uint32_t>(_bytes[_pos + 1]) << 8 |
                          static_cast<std::uint32_t>(_bytes[_pos + 2]) << 16 |
                          static_cast<std::uint32_t>(_bytes[_pos + 3]) << 24;
        _pos += 4;
        return static_cast<std::int32_t>(v);
    }

    std::uint64_t ReadLittle(std::size_t size) {
        Need(size);
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < size; ++i) {
            v |= static_cast<std::uint64_t>(_bytes[_pos + i]) << (8 * i);
        }
        _pos += size;
        return v;
    }

    RecordType ReadRecordType() {
        std::uint8_t b = ReadByte();
        // Only the upper bound is checked here. A value within it that a caller has no case for is
        // refused by the switch in ReadObjectRecord.
        if (b > static_cast<std::uint8_t>(RecordType::ArraySingleString)) {
            throw NrbfError("unsupported record type " + std::to_string(b));
        }
        return static_cast<RecordType>(b);
    }

    // The length comes first, seven bits per byte with the lowest group first, and a set high bit
    // means another byte follows. The bytes AC 02 give 0x2C + (2 << 7) = 300. At most five bytes
    // are accepted. The result is a view into the document's buffer, not a copy.
    std::string_view ReadString() {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) {
                throw NrbfError("bad string length");
            }
            std::uint8_t b = ReadByte();
            length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) {
                break;
            }
        }
        Need(length);
        std::string_view text(reinterpret_cast<const char*>(_bytes.data() + _pos), length);
        _pos += length;
        return text;
    }

    std::int32_t ReadCount() {
        std::int32_t count = ReadInt32();
        // Callers convert counts to size_t, where a negative one would turn into a huge size.
        if (count < 0) {
            throw NrbfError("negative count");
        }
        return count;
    }

    PrimitiveType ReadPrimitiveType() {
        std::uint8_t b = ReadByte();
        switch (static_cast<PrimitiveType>(b)) {
            case PrimitiveType::Boolean:
            case PrimitiveType::Byte:
            case PrimitiveType::Char:
            case PrimitiveType::Decimal:
            case PrimitiveType::Double:
            case PrimitiveType::Int16:
            case PrimitiveType::Int32:
            case PrimitiveType::Int64:
            case PrimitiveType::SByte:
            case PrimitiveType::Single:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime:
            case PrimitiveType::UInt16:
            case PrimitiveType::UInt32:
            case PrimitiveType::UInt64:
                return static_cast<PrimitiveType>(b);
            default:
                throw NrbfError("unsupported primitive type " + std::to_string(b));
        }
    }

    // ReadPrimitive uses this as the exact width of fixed-size types, while ReadArray uses it as
    // the least an element can take, which is why the two variable-length types may share the
    // default.
    static std::size_t PrimitiveSize(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Int16:
            case PrimitiveType::UInt16:
                return 2;
            case PrimitiveType::Int32:
            case PrimitiveType::UInt32:
            case PrimitiveType::Single:
                return 4;
            case PrimitiveType::Double:
            case PrimitiveType::Int64:
            case PrimitiveType::UInt64:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime:
                return 8;
            default:
                return 1;  // Boolean, Byte, SByte; Char and Decimal take at least one byte
        }
    }

    // Bits holds the raw pattern, zero-extended. An Int32 of -1 is stored as 0xFFFFFFFF in the low
    // half with the high half zero, so a reader of the value must narrow it to its type before
    // using the sign.
    NrbfValue ReadPrimitive(PrimitiveType type) {
        NrbfValue value;
        value.ValueKind = NrbfValue::Kind::Primitive;
        value.Type = type;
        if (type == PrimitiveType::Int32) {
            value.Bits = static_cast<std::uint32_t>(ReadInt32());
        } else if (type == PrimitiveType::Decimal) {
            // The index is taken before the push, so it names the entry about to be added.
            value.Bits = _doc._decimals.size();
            _doc._decimals.push_back(ReadString());
        } else if (type == PrimitiveType::Char) {
            value.Bits = ReadUtf8Char();
        } else {
            value.Bits = ReadLittle(PrimitiveSize(type));
        }
        return value;
    }

    // The lead byte tells how many continuation bytes follow, and the mask keeps its payload bits.
    // For E2 82 AC, two bytes follow and the lead gives 2; then 2 << 6 | 0x02 is 130, and 130 << 6
    // | 0x2C is 8364, or U+20AC.
    std::uint32_t ReadUtf8Char() {
        std::uint8_t lead = ReadByte();
        int extra = lead < 0x80           ? 0
                    : (lead >> 5) == 0x6  ? 1
                    : (lead >> 4) == 0xE  ? 2
                    : (lead >> 3) == 0x1E ? 3
                                          : -1;
        if (extra < 0) {
            throw NrbfError("bad character");
        }
        std::uint32_t code = extra == 0 ? lead : lead & (0x3Fu >> extra);
        for (int i = 0; i < extra; ++i) {
            std::uint8_t b = ReadByte();
            if ((b & 0xC0) != 0x80) {
                throw NrbfError("bad character");
            }
            code = code << 6 | (b & 0x3F);
        }
        return code;
    }

    void ReadLibrary() {
        std::int32_t id = ReadInt32();
        std::string_view name = ReadString();
        // emplace leaves an existing entry alone and reports it, which is how a repeated id is
        // caught. A library has to be declared before a type that names it, since LibraryName
        // looks it up at once.
        if (!_libraries.emplace(id, name).second) {
            throw NrbfError("library id declared twice");
        }
    }

    std::string_view LibraryName(std::int32_t id) const {
        if (auto it = _libraries.find(id); it != _libraries.end()) {
            return it->second;
        }
        throw NrbfError("unknown library id " + std::to_string(id));
    }

    // Reads the extra data that follows a type code: a primitive type byte, a class name, or a
    // class name and library id. The remaining codes have none, so nothing is consumed for them.
    NrbfMemberType ReadTypeInfo(BinaryType binary) {
        NrbfMemberType type;
        type.Binary = binary;
        switch (binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                type.Primitive = ReadPrimitiveType();
                break;
            case BinaryType::SystemClass:
                type.ClassName = ReadString();
                break;
            case BinaryType::Class:
                type.ClassName = ReadString();
                type.Library = LibraryName(ReadInt32());
                break;
            default:
                break;
        }
        return type;
    }

    BinaryType ReadBinaryType() {
        std::uint8_t b = ReadByte();
        if (b > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
            throw NrbfError("unsupported member type " + std::to_string(b));
        }
        return static_cast<BinaryType>(b);
    }

    // Registers an object that others may refer to by id.
    void Register(std::int32_t id, std::size_t index) {
        bool fresh;
        if (id > 0 && id < DENSE_ID_LIMIT) {
            auto& dense = _doc._denseIds;
            if (static_cast<std::size_t>(id) >= dense.size()) {
                // Growing at least twofold keeps ids numbered in sequence from causing a resize
                // each time. Starting empty, id 1 makes two slots and id 2 makes four; growth
                // stops at the limit. New slots hold -1, meaning free.
                dense.resize(std::min<std::size_t>(
                                 std::max<std::size_t>(static_cast<std::size_t>(id) + 1, dense.size() * 2),
                                 DENSE_ID_LIMIT),
                             -1);
            }
            fresh = dense[static_cast<std::size_t>(id)] < 0;
            if (fresh) {
                dense[static_cast<std::size_t>(id)] = static_cast<std::int32_t>(index);
            }
        } else {
            // Large and negative ids go to the hash table. Id 0 is never accepted, so it ends in
            // the throw below.
            fresh = id != 0 && _doc._sparseIds.emplace(id, index).second;
        }
        if (!fresh) {
            throw NrbfError("object id " + std::to_string(id) + " declared twice or invalid");
        }
    }

    std::size_t NewObject(NrbfObject::Kind kind, std::int32_t id) {
        // Each object costs at least one byte of input, so this stays bounded by the stream size.
        Charge(1, sizeof(NrbfObject));
        // Callers get an index rather than a reference, because reading nested records appends to
        // this table and can move its elements.
        std::size_t index = _doc._objects.size();
        _doc._objects.emplace_back();
        _doc._objects.back().ObjectKind = kind;
        _doc._objects.back().Id = id;
        return index;
    }

    const NrbfClassMeta* MetaById(std::int32_t id) const {
        if (auto it = _metaById.find(id); it != _metaById.end()) {
            return it->second;
        }
        throw NrbfError("unknown metadata id " + std::to_string(id));
    }

    // Reads an object record (class, array or string); returns its index. Top-level objects and
    // strings can be referred to by id; inline class records (value types) cannot.
    std::size_t ReadObjectRecord(RecordType type, int depth, bool topLevel) {
        // Nesting is handled by recursion, and each level passes through here, so this check
        // bounds the call stack.
        if (depth > NrbfDocument::MAX_DEPTH) {
            throw NrbfError("records nested too deep");
        }
        switch (type) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                return ReadClass(type, depth, topLevel);
            case RecordType::BinaryObjectString: {
                std::int32_t id = ReadInt32();
                std::string_view text = ReadString();
                std::size_t index = NewObject(NrbfObject::Kind::String, id);
                _doc._objects[index].Text = text;
                // Strings are registered whatever topLevel says; ReadArray does the same for
                // arrays. The flag matters to class records alone.
                Register(id, index);
                return index;
            }
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                return ReadArray(type, depth);
            default:
                throw NrbfError("unexpected record type " + std::to_string(static_cast<int>(type)));
        }
    }

    // A record either names the metadata of an earlier one by id or brings its own. Own metadata
    // is laid out as class name, member count, names, type information if the record type has it,
    // and then a library id for non-system classes.
    std::size_t ReadClass(RecordType type, int depth, bool topLevel) {
        std::int32_t id = ReadInt32();
        const NrbfClassMeta* meta = nullptr;
        if (type == RecordType::ClassWithId) {
            meta = MetaById(ReadInt32());
        } else {
            // Objects and the metadata map keep pointers to this entry while later classes are
            // added, so the container must not move its elements as it grows.
            NrbfClassMeta& owned = _doc._metas.emplace_back();
            owned.Name = ReadString();
            std::int32_t count = ReadCount();
            Need(static_cast<std::size_t>(count));  // every member name takes at least a byte
            Charge(static_cast<std::size_t>(count), sizeof(std::string_view));
            owned.MemberNames.reserve(static_cast<std::size_t>(count));
            for (std::int32_t i = 0; i < count; ++i) {
                owned.MemberNames.push_back(ReadString());
            }
            if (type == RecordType::SystemClassWithMembersAndTypes ||
                type == RecordType::ClassWithMembersAndTypes) {
                Need(static_cast<std::size_t>(count));
                Charge(static_cast<std::size_t>(count), sizeof(NrbfMemberType));
                // The type codes of all members come first as one block, followed by the extra
                // data of those that need it, in member order. The position skips the block so
                // that ReadTypeInfo reads the extra data, while the codes are fetched by index.
                // For a primitive and a class member that is two codes, then a primitive type
                // byte, then a class name and library id.
                std::size_t typesAt = _pos;
                _pos += static_cast<std::size_t>(count);
                owned.MemberTypes.reserve(static_cast<std::size_t>(count));
                for (std::int32_t i = 0; i < count; ++i) {
                    std::uint8_t b = _bytes[typesAt + static_cast<std::size_t>(i)];
                    if (b > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
                        throw NrbfError("unsupported member type " + std::to_string(b));
                    }
                    owned.MemberTypes.push_back(ReadTypeInfo(static_cast<BinaryType>(b)));
                }
            }
            owned.IsSystem = type == RecordType::SystemClassWithMembers ||
                             type == RecordType::SystemClassWithMembersAndTypes;
            if (!owned.IsSystem) {
                owned.Library = LibraryName(ReadInt32());
            }
            meta = &owned;
            // Metadata is filed under the record's id even for an inline record, so later records
            // can reuse its layout although the object itself cannot be referenced.
            _metaById[id] = meta;
        }
        std::size_t index = NewObject(NrbfObject::Kind::Class, id);
        if (topLevel) {
            Register(id, index);
        }
        // The member slots are taken first; inline records read meanwhile append after them.
        std::size_t count = meta->MemberNames.size();
        Need(count);  // every member value takes at least a byte
        // The charge is made per record, not per class: a nine-byte record that reuses metadata
        // still takes a slot for each member the metadata names.
        Charge(count, sizeof(NrbfValue));
        // With 10 values in the table and three members, this object owns slots 10 to 12, and an
        // inline record's members start at 13.
        auto begin = static_cast<std::uint32_t>(_doc._values.size());
        _doc._values.resize(_doc._values.size() + count);
        // This reference is good only until the loop below, where nested records may grow the
        // object table and move its elements.
        NrbfObject& object = _doc._objects[index];
        object.Meta = meta;
        object.ValuesBegin = begin;
        object.ValuesCount = static_cast<std::uint32_t>(count);
        // The type list is empty when the record carried no type information, and each member is
        // then read as a record of its own.
        bool typed = !meta->MemberTypes.empty();
        for (std::size_t i = 0; i < count; ++i) {
            // The value is read into a local and stored by index afterwards, because a nested read
            // can reallocate the value table.
            NrbfValue value;
            if (typed && meta->MemberTypes[i].Binary == BinaryType::Primitive) {
                // A member declared primitive has no record byte in front; its raw value follows
                // directly.
                value = ReadPrimitive(meta->MemberTypes[i].Primitive);
            } else {
                value = ReadValueRecord(depth + 1, false);
            }
            _doc._values[begin + i] = value;
        }
        return index;
    }

    // A member or element recorded as a record of its own.
    NrbfValue ReadValueRecord(int depth, bool inArray) {
        RecordType type = ReadRecordType();
        // Library declarations may stand in front of a nested record, so they are taken in until
        // the real one appears.
        while (type == RecordType::BinaryLibrary) {
            ReadLibrary();
            type = ReadRecordType();
        }
        NrbfValue value;
        switch (type) {
            case RecordType::ObjectNull:
                // The untouched default value stands for null.
                return value;
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                // A run covers several positions, while a member is exactly one, so runs make
                // sense only among array elements.
                if (!inArray) {
                    throw NrbfError("null run outside an array");
                }
                std::int32_t count = type == RecordType::ObjectNullMultiple ? ReadInt32() : ReadByte();
                // A zero or negative run would leave ReadArray's fill count standing still or
                // moving backwards.
                if (count <= 0) {
                    throw NrbfError("empty null run");
                }
                value.ValueKind = NrbfValue::Kind::NullRun;
                value.Number = count;
                return value;
            }
            case RecordType::MemberReference: {
                value.ValueKind = NrbfValue::Kind::Reference;
                value.Number = ReadInt32();
                // The target may not have been read yet, so the id is noted for the check at the
                // end of Run.
                _references.push_back(value.Number);
                return value;
            }
            case RecordType::MemberPrimitiveTyped:
                // Here the type is not known from the class, so the type byte comes first and the
                // value after it.
                return ReadPrimitive(ReadPrimitiveType());
            case RecordType::BinaryObjectString: {
                // A string in place is an object of its own that others may refer to.
                std::size_t index = ReadObjectRecord(type, depth, true);
                value.ValueKind = NrbfValue::Kind::Reference;
                value.Number = _doc._objects[index].Id;
                return value;
            }
            default: {
                std::size_t index = ReadObjectRecord(type, depth, false);
                // The index is stored instead of the id, since an inline class record is not in
                // the id tables. An array in place is also held by index, though it is registered
                // too.
                value.ValueKind = NrbfValue::Kind::Object;
                value.Number = static_cast<std::int32_t>(index);
                return value;
            }
        }
    }

    // Rectangular arrays are flattened: the dimensions are multiplied into one length, so 3 by 4
    // becomes 12 elements in stream order. Primitive elements are stored one value each, while
    // others may include null runs.
    std::size_t ReadArray(RecordType type, int depth) {
        std::int32_t id = ReadInt32();
        NrbfMemberType elementType;
        std::int64_t length = 0;
        if (type == RecordType::BinaryArray) {
            std::uint8_t shape = ReadByte();
            if (shape > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset)) {
                throw NrbfError("unsupported array shape");
            }
            std::int32_t rank = ReadInt32();
            if (rank < 1 || rank > 32) {
                throw NrbfError("bad array rank");
            }
            length = 1;
            for (std::int32_t i = 0; i < rank; ++i) {
                length *= ReadCount();
                // Checking after each factor keeps both operands within 31 bits, so the 64-bit
                // product cannot overflow.
                if (length > std::numeric_limits<std::int32_t>::max()) {
                    throw NrbfError("array too long");
                }
            }
            auto arrayShape = static_cast<BinaryArrayType>(shape);
            if (arrayShape == BinaryArrayType::SingleOffset || arrayShape == BinaryArrayType::JaggedOffset ||
                arrayShape == BinaryArrayType::RectangularOffset) {
                for (std::int32_t i = 0; i < rank; ++i) {
                    ReadInt32();  // lower bounds do not change the elements' order
                }
            }
            elementType = ReadTypeInfo(ReadBinaryType());
        } else {
            length = ReadCount();
            if (type == RecordType::ArraySinglePrimitive) {
                elementType.Binary = BinaryType::Primitive;
                elementType.Primitive = ReadPrimitiveType();
            } else {
                elementType.Binary =
                    type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
            }
        }
        std::size_t index = NewObject(NrbfObject::Kind::Array, id);
        Register(id, index);
        _doc._objects[index].Length = length;
        _doc._objects[index].ElementType = elementType;
        if (elementType.Binary == BinaryType::Primitive) {
            // Primitive elements are packed without record bytes, so a length the remaining bytes
            // cannot hold is refused before the table is enlarged.
            Need(static_cast<std::size_t>(length) * PrimitiveSize(elementType.Primitive));
            Charge(static_cast<std::size_t>(length), sizeof(NrbfValue));
            auto begin = static_cast<std::uint32_t>(_doc._values.size());
            _doc._values.resize(_doc._values.size() + static_cast<std::size_t>(length));
            for (std::int64_t i = 0; i < length; ++i) {
                _doc._values[begin + static_cast<std::size_t>(i)] = ReadPrimitive(elementType.Primitive);
            }
            _doc._objects[index].ValuesBegin = begin;
            _doc._objects[index].ValuesCount = static_cast<std::uint32_t>(length);
            return index;
        }
        // Elements are gathered aside (inline ones append their members meanwhile), then stored.
        std::vector<NrbfValue> elements;
        // This counts array positions, not stored entries. For a length of 10 made of a string, a
        // run of 8 nulls and a reference, it reaches 10 with three entries, so ValuesCount is 3
        // while Length is 10. Whoever walks the values has to expand the runs.
        std::int64_t filled = 0;
        while (filled < length) {
            NrbfValue value = ReadValueRecord(depth + 1, true);
            std::int64_t count = value.ValueKind == NrbfValue::Kind::NullRun ? value.Number : 1;
            if (filled + count > length) {
                throw NrbfError("null run past the end of an array");
            }
            filled += count;
            // Gathered aside, then copied in: each element is held twice for a moment.
            Charge(2, sizeof(NrbfValue));
            elements.push_back(value);
        }
        auto begin = static_cast<std::uint32_t>(_doc._values.size());
        _doc._values.insert(_doc._values.end(), elements.begin(), elements.end());
        // The object is looked up again by index, as the element reads may have moved the table.
        _doc._objects[index].ValuesBegin = begin;
        _doc._objects[index].ValuesCount = static_cast<std::uint32_t>(elements.size());
        return index;
    }

    // This refers to the document's own copy, which is what keeps the string views valid after the
    // parser is gone.
    const std::vector<std::uint8_t>& _bytes;
    std::size_t _pos = 0;
    NrbfDocument& _doc;
    std::unordered_map<std::int32_t, std::string_view, NrbfIdHash> _libraries;
    std::unordered_map<std::int32_t, const NrbfClassMeta*, NrbfIdHash> _metaById;
    std::vector<std::int32_t> _references;
    std::size_t _memoryLeft;
};

NrbfDocument NrbfDocument::Parse(std::span<const std::uint8_t> bytes) {
    NrbfDocument doc;
    // The copy has to come before the parser is made, which sizes its budget from it. The caller's
    // bytes are not needed after this, and returning the document does not relocate the vector's
    // storage, so views into it stay valid.
    doc._bytes.assign(bytes.begin(), bytes.end());
    NrbfParser parser(doc);
    parser.Run();
    return doc;
}

}  // namespace eng::nrbf
