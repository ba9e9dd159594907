#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/serial/nrbf/NrbfFormat.h"

namespace eng::nrbf {

/// Hash of object and metadata ids: mixed with a salt drawn once per process, so a file cannot
/// choose ids that all land in one bucket (identity hashing would make every look-up linear).
struct NrbfIdHash {
    std::size_t operator()(std::int32_t id) const noexcept;
};

/// How a member or an array element was recorded. Names point into the document's copy of the stream.
struct NrbfMemberType {
    BinaryType Binary = BinaryType::Object;
    PrimitiveType Primitive = PrimitiveType::None;  // for Primitive and PrimitiveArray
    std::string_view ClassName;                     // for SystemClass and Class
    std::string_view Library;                       // for Class: the library's identity string
};

/// The shared description of a class: its name, library and members (with their types when recorded).
struct NrbfClassMeta {
    std::string_view Name;
    std::string_view Library;  // empty for system classes
    std::vector<std::string_view> MemberNames;
    std::vector<NrbfMemberType> MemberTypes;  // empty when the record carried no types
    bool IsSystem = false;

    /// Position of the member called `name`, or -1; `hint` is where it is expected (checked first).
    int IndexOf(std::string_view name, int hint = -1) const;
};

/// One value: a member of a class or an element of an array.
struct NrbfValue {
    enum class Kind : std::uint8_t { Null, NullRun, Primitive, Reference, Object };
    Kind ValueKind = Kind::Null;
    PrimitiveType Type = PrimitiveType::None;
    std::int32_t Number = 0;  // NullRun: its length; Reference: the object id; Object: the object index
    std::uint64_t Bits = 0;  // Primitive: the little-endian value (Char: its code point; Decimal: text index)
};

/// One object of the graph: a class instance, an array or a string.
struct NrbfObject {
    enum class Kind : std::uint8_t { Class, Array, String };
    Kind ObjectKind = Kind::Class;
    std::int32_t Id = 0;
    const NrbfClassMeta* Meta = nullptr;  // Class
    std::uint32_t ValuesBegin = 0;        // members in record order, or elements (null runs kept as runs)
    std::uint32_t ValuesCount = 0;
    std::int64_t Length = 0;     // Array: number of elements
    NrbfMemberType ElementType;  // Array
    std::string_view Text;       // String
};

/// A whole decoded stream, held as plain records: the reader of typed graphs binds from it.
/// Parsing treats its input as hostile: every count and length is bounded by the bytes left,
/// nesting of inline records by a depth limit, and anything unknown or inconsistent is an NrbfError.
/// The document keeps its own copy of the stream.
class NrbfDocument {
public:
    /// Deepest nesting of inline records accepted.
    static constexpr int MAX_DEPTH = 64;

    /// An empty document (no root); use Parse.
    NrbfDocument() = default;
    /// Documents move (the views stay valid: they point into the moved buffer) and do not copy.
    NrbfDocument(NrbfDocument&&) noexcept = default;
    NrbfDocument& operator=(NrbfDocument&&) noexcept = default;
    NrbfDocument(const NrbfDocument&) = delete;
    NrbfDocument& operator=(const NrbfDocument&) = delete;

    /// Parses one stream (header to message end); throws NrbfError on any fault. Bytes after the
    /// message end are ignored.
    static NrbfDocument Parse(std::span<const std::uint8_t> bytes);

    /// The root object named by the header.
    const NrbfObject& Root() const;
    /// The object a Reference value names; throws NrbfError for an unknown id.
    const NrbfObject& ById(std::int32_t id) const;
    /// The object an Object value holds, or a Reference value names; throws NrbfError for other kinds.
    const NrbfObject& Target(const NrbfValue& value) const;
    /// The members or elements of an object.
    std::span<const NrbfValue> Values(const NrbfObject& object) const {
        return {_values.data() + object.ValuesBegin, object.ValuesCount};
    }
    /// Every object in stream order (inline ones included).
    const std::vector<NrbfObject>& Objects() const { return _objects; }
    /// Position of `object` in Objects().
    std::size_t IndexOf(const NrbfObject& object) const {
        return static_cast<std::size_t>(&object - _objects.data());
    }
    /// Size in bytes of the parsed stream.
    std::size_t StreamSize() const { return _streamSize; }
    /// Text of a Decimal primitive value (recorded as text).
    std::string_view DecimalText(const NrbfValue& value) const;

private:
    friend class NrbfParser;

    std::vector<std::uint8_t> _bytes;
    std::vector<NrbfObject> _objects;
    std::vector<NrbfValue> _values;
    std::deque<NrbfClassMeta> _metas;
    std::vector<std::string_view> _decimals;
    std::vector<std::int32_t> _denseIds;  // object index by id, for small positive ids (-1: none)
    std::unordered_map<std::int32_t, std::size_t, NrbfIdHash> _sparseIds;
    std::int32_t _rootId = 0;
    std::size_t _streamSize = 0;
};

}  // namespace eng::nrbf
