#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/serial/nrbf/NrbfDocument.h"

namespace eng::nrbf {

/// Binds a parsed document onto typed records (see NrbfType). Objects are matched by class name and
/// members by name: a member the file lacks keeps the record's default, a member the record lacks
/// is skipped. An object named twice is bound once and shared. Items materialised from arrays are
/// bounded by the stream's size, record nesting by a depth limit; faults are NrbfError.
class NrbfReader {
public:
    /// Deepest nesting of records accepted while binding.
    static constexpr int MAX_DEPTH = 64;

    /// Binds from `document`, which must outlive the reader.
    explicit NrbfReader(const NrbfDocument& document);

    /// The document being bound.
    const NrbfDocument& Document() const { return _document; }
    /// The class object `value` holds or names; throws unless it is a class called `name`.
    const NrbfObject& ClassObject(const NrbfValue& value, std::string_view name) const;
    /// The class object `value` holds or names; throws unless its name starts with `generic`
    /// followed by its type arguments (libraries of the arguments are not compared).
    const NrbfObject& GenericObject(const NrbfValue& value, std::string_view generic) const;
    /// The array object `value` holds or names, or null for a null value.
    const NrbfObject* ArrayObject(const NrbfValue& value) const;
    /// The member called `name` of a class object, or null when the object has none; `hint` is the
    /// position where it is expected.
    const NrbfValue* Member(const NrbfObject& object, std::string_view name, int hint = -1) const;
    /// The member called `name`; throws when the object has none.
    const NrbfValue& RequiredMember(const NrbfObject& object, std::string_view name, int hint = -1) const;
    /// A 32-bit signed primitive; throws for any other value.
    static std::int32_t Int32(const NrbfValue& value);
    /// A boolean primitive (any non-zero byte is true); throws for any other value.
    static bool Boolean(const NrbfValue& value);

    /// Counts `count` items against the budget; throws when the stream could not justify them.
    void Spend(std::int64_t count);
    /// The record already bound for `object` with `typeKey`, or null; throws when it was bound as another
    /// type.
    std::shared_ptr<void> Known(const NrbfObject& object, const void* typeKey) const;
    /// Records that `object` was bound to `record` of `typeKey`.
    void Remember(const NrbfObject& object, std::shared_ptr<void> record, const void* typeKey);
    /// Enters one level of record nesting; throws past MAX_DEPTH.
    void Enter();
    /// Leaves one level of record nesting.
    void Leave() { --_depth; }

private:
    const NrbfDocument& _document;
    std::vector<std::pair<std::shared_ptr<void>, const void*>> _bound;  // by object index
    std::int64_t _budget;
    int _depth = 0;
};

}  // namespace eng::nrbf
