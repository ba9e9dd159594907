/*
 * Maps C++ field types to their recorded form and back, with the NrbfType specialization picked at
 * compile time from the field's type. ForEachField drives the record visitors: one collects the
 * layout, one writes the fields and one reads them by name. Numbers, booleans and enumerations are
 * written in place, while records, lists and dictionaries leave a reference there and pass their
 * body to the writer's Enqueue. Reading recurses directly instead and relies on the reader's
 * budget, depth count and table of bound records. Each layout must list its members in the order
 * in which the matching write function emits the values.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/serial/fields/Fields.h"
#include "engine/serial/nrbf/ClassInfo.h"
#include "engine/serial/nrbf/Dictionary.h"
#include "engine/serial/nrbf/List.h"
#include "engine/serial/nrbf/NrbfError.h"
#include "engine/serial/nrbf/NrbfReader.h"
#include "engine/serial/nrbf/NrbfWriter.h"

namespace eng::nrbf {

/// How one C++ field type is recorded. Each specialization gives:
///  - `MemberType()`: the member type description in a class record;
///  - `FullName()`: the type's name with its library, as a generic argument;
///  - `Write(writer, value)`: the value in a member or element position;
///  - `Read(reader, value, out)`: binds a recorded value into `out`;
///  - `VALUE_TYPE`: whether array slots past a list's size hold default values (else nulls);
///  - `NULLABLE`: whether a value may be null (written as a null run in arrays).
/// Supported: std::int32_t, bool, enumerations with EnumInfo, std::shared_ptr of records with
/// ClassInfo, List<T> and Dictionary<K, V> of those.
template <typename T, typename Enable = void>
struct NrbfType;

namespace detail {

// A key per C++ type (and shape), unique within the program.
template <typename T, int SHAPE = 0>
inline const char TYPE_KEY = 0;

// Each argument gets its own brackets because a full name contains a comma itself: "D`2" with "A,
// x" and "B, y" gives "D`2[[A, x],[B, y]]". Readers match only the part before the first bracket,
// but the writer records the whole string.
inline std::string GenericName(std::string_view generic, std::initializer_list<std::string> arguments) {
    std::string name(generic);
    name += '[';
    bool first = true;
    for (const std::string& argument : arguments) {
        name += first ? "[" : ",[";
        name += argument;
        name += ']';
        first = false;
    }
    name += ']';
    return name;
}

// Parts a kind does not use keep their defaults: no primitive type and empty names.
inline LayoutMemberType MakeType(BinaryType binary, PrimitiveType primitive = PrimitiveType::None,
                                 std::string className = {}, std::string library = {}) {
    LayoutMemberType type;
    type.Binary = binary;
    type.Primitive = primitive;
    type.ClassName = std::move(className);
    type.Library = std::move(library);
    return type;
}

// The type description of an array of T, as a member holding one.
template <typename T>
LayoutMemberType ArrayOf() {
    // The array's description follows from the element's: Int32 becomes a primitive array of
    // Int32, and a class "N" becomes the class "N[]" in the same library. A system class has no
    // library to carry over. Other element kinds have no mapping here and throw when the layout is
    // first built.
    LayoutMemberType element = NrbfType<T>::MemberType();
    switch (element.Binary) {
        case BinaryType::Primitive:
            return MakeType(BinaryType::PrimitiveArray, element.Primitive);
        case BinaryType::Class:
            return MakeType(BinaryType::Class, PrimitiveType::None, element.ClassName + "[]",
                            element.Library);
        case BinaryType::SystemClass:
            return MakeType(BinaryType::SystemClass, PrimitiveType::None, element.ClassName + "[]");
        default:
            throw std::logic_error("unsupported array element type");
    }
}

// Collects a record's layout from its member list.
struct LayoutVisitor {
    // Held by reference because the visitor is passed as a temporary; what it collects must end up
    // in the caller's layout.
    ClassLayout& Layout;
    template <typename F>
    void operator()(std::string_view name, const F&) {
        Layout.MemberNames.emplace_back(name);
        Layout.MemberTypes.push_back(NrbfType<F>::MemberType());
    }
};

// Ignores the names, since in the stream a value belongs to a member by its position alone. That
// holds as long as this visit runs in the same order as the one that built the layout.
struct WriteVisitor {
    NrbfWriter& Writer;
    template <typename F>
    void operator()(std::string_view, const F& field) {
        NrbfType<F>::Write(Writer, field);
    }
};

// Walks the record's fields, not the file's members, so extra members in the file are never asked
// for.
struct ReadVisitor {
    NrbfReader& Reader;
    const NrbfObject& Object;
    int Position = 0;  // files written from the same record hold the members in this order
    template <typename F>
    void operator()(std::string_view name, F& field) {
        // The position advances even when the member is absent, so it is only a hint. If the file
        // holds A and C and the record A, B and C, then C is asked for at position 2 and still
        // found by name at 1. B is left untouched and keeps its default.
        if (const NrbfValue* value = Reader.Member(Object, name, Position++)) {
            NrbfType<F>::Read(Reader, *value, field);
        }
    }
};

template <typename R>
const ClassLayout& RecordLayout() {
    // Built once per record type on first use and then shared by every instance written. The key
    // is the address of a per-type constant, which tells two types apart without comparing names.
    static const ClassLayout layout = [] {
        ClassLayout built;
        built.Key = &TYPE_KEY<R>;
        built.Name = std::string(ClassInfo<R>::Name);
        built.Library = std::string(ClassInfo<R>::Library);
        // The field list can only be walked on an object, so a default-constructed one stands in;
        // R must therefore be default-constructible. Describing a pointer field needs just the
        // names from ClassInfo, so a record that points to its own type does not recurse here.
        const R sample{};
        ForEachField(sample, LayoutVisitor{built});
        return built;
    }();
    return layout;
}

template <typename R>
void WriteRecord(NrbfWriter& writer, const void* object, std::int32_t id) {
    // The head comes first and the values follow directly in layout order. The object arrives as
    // an untyped pointer so that records of every type share one function signature for Enqueue;
    // the cast is valid because each caller pairs WriteRecord<R> with a pointer to an R.
    writer.WriteClassHead(RecordLayout<R>(), id);
    ForEachField(*static_cast<const R*>(object), WriteVisitor{writer});
}

// Calls `each(value)` for the first `count` items of an array, null runs expanded; the caller has
// spent `count` from the reader's budget.
template <typename F>
void ForItems(const NrbfDocument& document, const NrbfObject& array, std::int64_t count, F&& each) {
    // Counts items handed out, not recorded values, as one null run stands for many items. With a
    // count of 5 and the values x and a run of 10, `each` gets x and then four nulls, and the rest
    // of the run is dropped. This lets a list stop at its size without walking its spare slots.
    std::int64_t done = 0;
    NrbfValue null;
    for (const NrbfValue& value : document.Values(array)) {
        if (done >= count) {
            return;
        }
        if (value.ValueKind == NrbfValue::Kind::NullRun) {
            for (std::int32_t i = 0; i < value.Number && done < count; ++i, ++done) {
                each(null);
            }
        } else {
            each(value);
            ++done;
        }
    }
}

}  // namespace detail

template <>
struct NrbfType<std::int32_t> {
    static constexpr bool VALUE_TYPE = true;
    static constexpr bool NULLABLE = false;
    static LayoutMemberType MemberType() {
        return detail::MakeType(BinaryType::Primitive, PrimitiveType::Int32);
    }
    static std::string FullName() { return "System.Int32, " + std::string(CORE_LIBRARY); }
    // Names the comparer that a dictionary with this key type records. A key type needs this
    // function, because the dictionary's layout calls it.
    static std::string ComparerName() {
        return detail::GenericName("System.Collections.Generic.GenericEqualityComparer`1", {FullName()});
    }
    static void Write(NrbfWriter& writer, std::int32_t value) { writer.WriteInt32(value); }
    static void Read(NrbfReader&, const NrbfValue& value, std::int32_t& out) {
        out = NrbfReader::Int32(value);
    }
};

// Recorded as a single byte, 1 or 0. There is no ComparerName, so bool can be a dictionary value
// or a list item but not a key.
template <>
struct NrbfType<bool> {
    static constexpr bool VALUE_TYPE = true;
    static constexpr bool NULLABLE = false;
    static LayoutMemberType MemberType() {
        return detail::MakeType(BinaryType::Primitive, PrimitiveType::Boolean);
    }
    static std::string FullName() { return "System.Boolean, " + std::string(CORE_LIBRARY); }
    static void Write(NrbfWriter& writer, bool value) { writer.WriteByte(value ? 1 : 0); }
    static void Read(NrbfReader&, const NrbfValue& value, bool& out) { out = NrbfReader::Boolean(value); }
};

// An enumeration is recorded as a small class with the single member "value__", which holds the
// number. In arrays each element is therefore a record of its own, not a raw integer.
template <typename E>
struct NrbfType<E, std::enable_if_t<std::is_enum_v<E>>> {
    static_assert(sizeof(E) == 4, "recorded enumerations are 32-bit");
    static constexpr bool VALUE_TYPE = true;
    static constexpr bool NULLABLE = false;
    static LayoutMemberType MemberType() {
        return detail::MakeType(BinaryType::Class, PrimitiveType::None, std::string(EnumInfo<E>::Name),
                                std::string(EnumInfo<E>::Library));
    }
    static std::string FullName() {
        return std::string(EnumInfo<E>::Name) + ", " + std::string(EnumInfo<E>::Library);
    }
    static std::string ComparerName() {
        // Enumerations use a different comparer class from integers, so the name cannot be shared
        // with the Int32 specialization.
        return detail::GenericName("System.Collections.Generic.EnumEqualityComparer`1", {FullName()});
    }
    static const ClassLayout& Layout() {
        static const ClassLayout layout = [] {
            ClassLayout built;
            built.Key = &detail::TYPE_KEY<E>;
            built.Name = std::string(EnumInfo<E>::Name);
            built.Library = std::string(EnumInfo<E>::Library);
            built.MemberNames = {"value__"};
            built.MemberTypes = {detail::MakeType(BinaryType::Primitive, PrimitiveType::Int32)};
            return built;
        }();
        return layout;
    }
    // A boxed value type: inline, with a negative id.
    static void Write(NrbfWriter& writer, E value) {
        // The number must follow the head at once, since it is the record's only member. Each
        // write takes a new id, so equal values are not shared.
        writer.WriteClassHead(Layout(), -writer.NewId());
        writer.WriteInt32(static_cast<std::int32_t>(value));
    }
    static void Read(NrbfReader& reader, const NrbfValue& value, E& out) {
        // Accepts the value both inline and through a reference, as ClassObject resolves either
        // form before it checks the name.
        const NrbfObject& object = reader.ClassObject(value, EnumInfo<E>::Name);
        out = static_cast<E>(NrbfReader::Int32(reader.RequiredMember(object, "value__", 0)));
    }
};

// Records have identity: several pointers to one object are written as references to one id and
// are read back as pointers to one object.
template <typename R>
struct NrbfType<std::shared_ptr<R>> {
    static constexpr bool VALUE_TYPE = false;
    static constexpr bool NULLABLE = true;
    static LayoutMemberType MemberType() {
        return detail::MakeType(BinaryType::Class, PrimitiveType::None, std::string(ClassInfo<R>::Name),
                                std::string(ClassInfo<R>::Library));
    }
    static std::string FullName() {
        return std::string(ClassInfo<R>::Name) + ", " + std::string(ClassInfo<R>::Library);
    }
    static void Write(NrbfWriter& writer, const std::shared_ptr<R>& value) {
        if (!value) {
            writer.WriteNull();
            return;
        }
        bool isNew = false;
        // The id is looked up by address, and the body is enqueued only the first time an address
        // turns up. A shared or cyclic record is thus written once, and later uses cost just a
        // reference. The object must stay alive until its body has been written, because only its
        // raw pointer is passed on.
        std::int32_t id = writer.ReferenceId(value.get(), isNew);
        if (isNew) {
            writer.Enqueue(&detail::WriteRecord<R>, value.get(), id);
        }
        writer.WriteReference(id);
    }
    static void Read(NrbfReader& reader, const NrbfValue& value, std::shared_ptr<R>& out) {
        if (value.ValueKind == NrbfValue::Kind::Null) {
            out = nullptr;
            return;
        }
        const NrbfObject& object = reader.ClassObject(value, ClassInfo<R>::Name);
        // Comes before Enter, so a repeated reference costs no depth. The type key guards the
        // static cast: Known throws if the object was bound as another type.
        if (std::shared_ptr<void> known = reader.Known(object, &detail::TYPE_KEY<R>)) {
            out = std::static_pointer_cast<R>(known);
            return;
        }
        auto record = std::make_shared<R>();
        // Must come before the members are read. If A points to B and B back to A, the inner
        // look-up then finds A's unfinished record; otherwise the two would be bound over and over
        // until the depth limit threw.
        reader.Remember(object, record, &detail::TYPE_KEY<R>);
        reader.Enter();
        ForEachField(*record, detail::ReadVisitor{reader, object});
        reader.Leave();
        // Assigned last, so `out` keeps its old value when a member fails to bind.
        out = std::move(record);
    }
};

/// Longest array the platform's runtime makes; a list's backing array is never longer.
inline constexpr std::int64_t LIST_MAX_ARRAY_LENGTH = 0x7FFFFFC7;
/// Free slots a read list may have past twice its size (a cleared list keeps its capacity).
inline constexpr std::int64_t LIST_CAPACITY_SLACK = 4096;

// Lists are treated as values held by their owner, not as shared objects. A null reads as an empty
// list, and a list object named twice is read separately for each place that names it.
template <typename T>
struct NrbfType<List<T>> {
    static constexpr bool VALUE_TYPE = false;
    static constexpr bool NULLABLE = false;
    static constexpr std::string_view GENERIC = "System.Collections.Generic.List`1";

    static std::string ClassName() { return detail::GenericName(GENERIC, {NrbfType<T>::FullName()}); }
    static LayoutMemberType MemberType() {
        return detail::MakeType(BinaryType::SystemClass, PrimitiveType::None, ClassName());
    }
    static std::string FullName() { return ClassName() + ", " + std::string(CORE_LIBRARY); }

    // The class is a system class, so the library stays empty. The items member depends on T, for
    // example a primitive array for Int32 and a class array for records.
    static const ClassLayout& Layout() {
        static const ClassLayout layout = [] {
            ClassLayout built;
            built.Key = &detail::TYPE_KEY<List<T>>;
            built.Name = ClassName();
            built.MemberNames = {"_items", "_size", "_version"};
            built.MemberTypes = {detail::ArrayOf<T>(), NrbfType<std::int32_t>::MemberType(),
                                 NrbfType<std::int32_t>::MemberType()};
            return built;
        }();
        return layout;
    }

    static void Write(NrbfWriter& writer, const List<T>& list) {
        // Takes a fresh id without looking up the address, so each list field yields its own
        // object. The list's address goes to the writer, so the list must stay in place and
        // unchanged until WriteList and WriteItems have run.
        std::int32_t id = writer.FreshId();
        writer.Enqueue(&WriteList, &list, id);
        writer.WriteReference(id);
    }

    static void WriteList(NrbfWriter& writer, const void* object, std::int32_t id) {
        const auto& list = *static_cast<const List<T>*>(object);
        writer.WriteClassHead(Layout(), id);
        // Repeats the same step one level down: the backing array is an object of its own, and the
        // list holds a reference to it. The three values written here match "_items", "_size" and
        // "_version" in the layout.
        std::int32_t itemsId = writer.FreshId();
        writer.Enqueue(&WriteItems, object, itemsId);
        writer.WriteReference(itemsId);
        writer.WriteInt32(list.Count());
        writer.WriteInt32(list.Version());
    }

    // The backing array, as long as the capacity; slots past the size hold defaults or nulls.
    static void WriteItems(NrbfWriter& writer, const void* object, std::int32_t id) {
        const auto& list = *static_cast<const List<T>*>(object);
        static const LayoutMemberType element = NrbfType<T>::MemberType();
        // Primitive items use the compact array record: id, length and primitive type, then the
        // bare values without a head for each. The length is the capacity, so exactly that many
        // values must follow, which is why the spare slots are filled with T{}.
        if (element.Binary == BinaryType::Primitive) {
            writer.WriteByte(static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive));
            writer.WriteInt32(id);
            writer.WriteInt32(list.Capacity());
            writer.WriteByte(static_cast<std::uint8_t>(element.Primitive));
            for (const T& item : list) {
                NrbfType<T>::Write(writer, item);
            }
            for (int i = list.Count(); i < list.Capacity(); ++i) {
                NrbfType<T>::Write(writer, T{});
            }
            return;
        }
        // Fetched before the record's first byte, so anything the writer may emit for the library
        // cannot land inside the array record.
        std::int32_t libraryId = element.Binary == BinaryType::Class ? writer.Library(element.Library) : 0;
        writer.WriteByte(static_cast<std::uint8_t>(RecordType::BinaryArray));
        writer.WriteInt32(id);
        writer.WriteByte(static_cast<std::uint8_t>(BinaryArrayType::Single));
        // The rank, followed by the length of that one dimension.
        writer.WriteInt32(1);
        writer.WriteInt32(list.Capacity());
        writer.WriteByte(static_cast<std::uint8_t>(element.Binary));
        writer.WriteString(element.ClassName);
        if (element.Binary == BinaryType::Class) {
            writer.WriteInt32(libraryId);
        }
        // Nulls are gathered and written as one run before the next real item. For a, null, null,
        // b with capacity 8, the order is a run of 0, a, a run of 2, b and, after the loop, a run
        // of 4 for the spare slots. Items and runs together must add up to the capacity.
        std::int32_t nulls = 0;
        for (const T& item : list) {
            if constexpr (NrbfType<T>::NULLABLE) {
                if (!item) {
                    ++nulls;
                    continue;
                }
            }
            writer.WriteNullRun(nulls);
            nulls = 0;
            NrbfType<T>::Write(writer, item);
        }
        if constexpr (NrbfType<T>::VALUE_TYPE) {
            // Value types cannot be null, so each spare slot gets a full default element.
            for (int i = list.Count(); i < list.Capacity(); ++i) {
                NrbfType<T>::Write(writer, T{});
            }
        } else {
            // Adds to nulls still pending from the end of the list, so both go out as one run: a,
            // null with capacity 4 ends in a run of 3.
            nulls += list.Capacity() - list.Count();
        }
        writer.WriteNullRun(nulls);
    }

    static void Read(NrbfReader& reader, const NrbfValue& value, List<T>& out) {
        if (value.ValueKind == NrbfValue::Kind::Null) {
            out = List<T>();
            return;
        }
        const NrbfObject& object = reader.GenericObject(value, GENERIC);
        std::int32_t size = NrbfReader::Int32(reader.RequiredMember(object, "_size", 1));
        std::int32_t version = NrbfReader::Int32(reader.RequiredMember(object, "_version", 2));
        const NrbfObject* array = reader.ArrayObject(reader.RequiredMember(object, "_items", 0));
        // A missing backing array counts as capacity 0, so the check below accepts it only with a
        // size of 0.
        std::int64_t capacity = array == nullptr ? 0 : array->Length;
        if (size < 0 || size > capacity) {
            throw NrbfError("list size outside its capacity");
        }
        // Every slot is written back on the next save: a capacity no list of this size can have
        // grown to (nor any array can have) would make that write unbounded.
        if (capacity > LIST_MAX_ARRAY_LENGTH ||
            capacity >
                std::max<std::int64_t>(2LL * size, static_cast<std::int64_t>(size) + LIST_CAPACITY_SLACK)) {
            // At size 10 the limit is max(20, 10 + 4096) = 4106 slots, and at size 5000 it is
            // max(10000, 9096) = 10000. The slack governs small lists and doubling governs large
            // ones.
            throw NrbfError("list capacity " + std::to_string(capacity) + " too large for its " +
                            std::to_string(size) + " items");
        }
        std::vector<T> items;
        if (array != nullptr) {
            // Must precede the reserve, because a short null run can claim a huge size and the
            // allocation would follow it. Only the size is charged, as spare slots are not
            // materialised. An array reached through several references is charged each time.
            reader.Spend(size);
            items.reserve(static_cast<std::size_t>(size));
            // Lists count towards the depth as well as records: a record holding a list of records
            // uses three levels.
            reader.Enter();
            detail::ForItems(reader.Document(), *array, size, [&](const NrbfValue& item) {
                T bound{};
                NrbfType<T>::Read(reader, item, bound);
                items.push_back(std::move(bound));
            });
            reader.Leave();
        }
        // The capacity fits an int because it was checked against the maximum array length.
        // Capacity and version are restored so that the next save can write them back.
        out = List<T>::Restore(std::move(items), static_cast<int>(capacity), version);
    }
};

// Like a list, a dictionary belongs to its owner and a null reads as an empty one. Its pairs go
// into a separate array object, and its comparer is an object shared by key type.
template <typename K, typename V>
struct NrbfType<Dictionary<K, V>> {
    static constexpr bool VALUE_TYPE = false;
    static constexpr bool NULLABLE = false;
    static constexpr std::string_view GENERIC = "System.Collections.Generic.Dictionary`2";
    static constexpr std::string_view PAIR = "System.Collections.Generic.KeyValuePair`2";

    static std::string ClassName() {
        return detail::GenericName(GENERIC, {NrbfType<K>::FullName(), NrbfType<V>::FullName()});
    }
    static std::string PairName() {
        return detail::GenericName(PAIR, {NrbfType<K>::FullName(), NrbfType<V>::FullName()});
    }
    static LayoutMemberType MemberType() {
        return detail::MakeType(BinaryType::SystemClass, PrimitiveType::None, ClassName());
    }
    static std::string FullName() { return ClassName() + ", " + std::string(CORE_LIBRARY); }

    // A dictionary without buckets records three members, one with buckets adds its pairs.
    template <int SHAPE>
    static const ClassLayout& Layout() {
        static const ClassLayout layout = [] {
            ClassLayout built;
            // The shape is part of the key because the two layouts share a class name but differ
            // in their members. With one key for both they could not be told apart.
            built.Key = &detail::TYPE_KEY<Dictionary<K, V>, SHAPE>;
            built.Name = ClassName();
            built.MemberNames = {"Version", "Comparer", "HashSize"};
            built.MemberTypes = {
                NrbfType<std::int32_t>::MemberType(),
                detail::MakeType(BinaryType::SystemClass, PrimitiveType::None, NrbfType<K>::ComparerName()),
                NrbfType<std::int32_t>::MemberType()};
            if (SHAPE == 1) {
                built.MemberNames.push_back("KeyValuePairs");
                built.MemberTypes.push_back(
                    detail::MakeType(BinaryType::SystemClass, PrimitiveType::None, PairName() + "[]"));
            }
            return built;
        }();
        return layout;
    }
    static const ClassLayout& ComparerLayout() {
        static const ClassLayout layout = [] {
            ClassLayout built;
            // Keyed by K alone, so dictionaries with the same key type but different values have
            // one comparer layout. The number 2 keeps it apart from the key type's own layout.
            built.Key = &detail::TYPE_KEY<K, 2>;
            built.Name = NrbfType<K>::ComparerName();
            return built;
        }();
        return layout;
    }
    static const ClassLayout& PairLayout() {
        static const ClassLayout layout = [] {
            ClassLayout built;
            built.Key = &detail::TYPE_KEY<Dictionary<K, V>, 3>;
            built.Name = PairName();
            built.MemberNames = {"key", "value"};
            built.MemberTypes = {NrbfType<K>::MemberType(), NrbfType<V>::MemberType()};
            return built;
        }();
        return layout;
    }

    static void Write(NrbfWriter& writer, const Dictionary<K, V>& dictionary) {
        // As with lists, the dictionary must stay in place and unchanged until its queued bodies
        // have been written.
        std::int32_t id = writer.FreshId();
        writer.Enqueue(&WriteDictionary, &dictionary, id);
        writer.WriteReference(id);
    }

    static void WriteDictionary(NrbfWriter& writer, const void* object, std::int32_t id) {
        const auto& dictionary = *static_cast<const Dictionary<K, V>*>(object);
        // Chosen once and used twice: the layout with "KeyValuePairs" and the reference at the end
        // must go together, or the values would not match the announced members.
        bool hasBuckets = dictionary.HashSize() != 0;
        writer.WriteClassHead(hasBuckets ? Layout<1>() : Layout<0>(), id);
        writer.WriteInt32(dictionary.Version());
        // The key type's default comparer is one object however many dictionaries use it.
        const void* comparer = &detail::TYPE_KEY<K, 2>;
        // The address of the key constant stands for the comparer, since no C++ object exists for
        // it. The first dictionary with this key type enqueues the body, and later ones get the
        // same id.
        bool isNew = false;
        std::int32_t comparerId = writer.ReferenceId(comparer, isNew);
        if (isNew) {
            writer.Enqueue(&WriteComparer, comparer, comparerId);
        }
        writer.WriteReference(comparerId);
        writer.WriteInt32(dictionary.HashSize());
        if (hasBuckets) {
            std::int32_t pairsId = writer.FreshId();
            writer.Enqueue(&WritePairs, object, pairsId);
            writer.WriteReference(pairsId);
        }
    }

    static void WriteComparer(NrbfWriter& writer, const void*, std::int32_t id) {
        // The comparer has no members, so the head is the whole record.
        writer.WriteClassHead(ComparerLayout(), id);
    }

    static void WritePairs(NrbfWriter& writer, const void* object, std::int32_t id) {
        const auto& dictionary = *static_cast<const Dictionary<K, V>*>(object);
        writer.WriteByte(static_cast<std::uint8_t>(RecordType::BinaryArray));
        writer.WriteInt32(id);
        writer.WriteByte(static_cast<std::uint8_t>(BinaryArrayType::Single));
        writer.WriteInt32(1);
        // Must equal the number of pairs that ForEach visits, since the array has no other end
        // mark.
        writer.WriteInt32(dictionary.Count());
        writer.WriteByte(static_cast<std::uint8_t>(BinaryType::SystemClass));
        static const std::string pairName = PairName();
        writer.WriteString(pairName);
        dictionary.ForEach([&](const K& key, const V& value) {
            // Pairs are written inline as value types with negative ids, like boxed enumerations.
            // Key and value follow in the order of PairLayout.
            writer.WriteClassHead(PairLayout(), -writer.NewId());
            NrbfType<K>::Write(writer, key);
            NrbfType<V>::Write(writer, value);
        });
    }

    static void Read(NrbfReader& reader, const NrbfValue& value, Dictionary<K, V>& out) {
        if (value.ValueKind == NrbfValue::Kind::Null) {
            out = Dictionary<K, V>();
            return;
        }
        // The comparer is not read: the key type already determines it, and it is written anew on
        // saving.
        const NrbfObject& object = reader.GenericObject(value, GENERIC);
        std::int32_t version = NrbfReader::Int32(reader.RequiredMember(object, "Version", 0));
        std::int32_t hashSize = NrbfReader::Int32(reader.RequiredMember(object, "HashSize", 2));
        std::vector<typename Dictionary<K, V>::Pair> pairs;
        // Looked up as optional because a dictionary without buckets has no such member. A
        // non-zero hash size without pairs is rejected just below.
        const NrbfValue* pairsValue = reader.Member(object, "KeyValuePairs", 3);
        const NrbfObject* array = pairsValue == nullptr ? nullptr : reader.ArrayObject(*pairsValue);
        if (hashSize != 0 && array == nullptr) {
            throw NrbfError("dictionary without its pairs");
        }
        if (array != nullptr) {
            // Charged before the reserve, so the claimed length is bounded by the budget before
            // memory is taken. Here the full length counts, as every element must be a pair.
            reader.Spend(array->Length);
            pairs.reserve(static_cast<std::size_t>(array->Length));
            reader.Enter();
            detail::ForItems(reader.Document(), *array, array->Length, [&](const NrbfValue& item) {
                // A null element fails here, since a null resolves to no object. Key and value are
                // bound into a fresh pair, and the pairs keep their array order for Restore.
                const NrbfObject& pair = reader.GenericObject(item, PAIR);
                typename Dictionary<K, V>::Pair bound{};
                NrbfType<K>::Read(reader, reader.RequiredMember(pair, "key", 0), bound.Key);
                NrbfType<V>::Read(reader, reader.RequiredMember(pair, "value", 1), bound.Value);
                pairs.push_back(std::move(bound));
            });
            reader.Leave();
        }
        // Restore reports data it rejects as std::invalid_argument. It is turned into an NrbfError
        // so that callers handle one error type for a bad stream.
        try {
            out = Dictionary<K, V>::Restore(version, hashSize, pairs);
        } catch (const std::invalid_argument& error) {
            throw NrbfError(error.what());
        }
    }
};

}  // namespace eng::nrbf
