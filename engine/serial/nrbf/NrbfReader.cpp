/*
 * Gives the typed bindings checked access to a parsed document and holds the state of one binding
 * pass. Look-ups resolve a value through the document, then test its kind and class name, so a
 * mismatch ends in an NrbfError before a caller uses the object. The bound records, the item
 * budget and the nesting depth are shared by the whole pass. A record binding asks Known first,
 * then calls Remember and Enter before it reads members, and Leave afterwards.
 */
#include "engine/serial/nrbf/NrbfReader.h"

#include <string>

#include "engine/serial/nrbf/NrbfError.h"

namespace eng::nrbf {

namespace {

// A list of a million null items may take five bytes; binding gives every stream byte room for a
// few items, plus a floor for small files.
constexpr std::int64_t ITEMS_PER_BYTE = 8;
constexpr std::int64_t MIN_BUDGET = 4096;

}  // namespace

// The table gets one slot per object up front, so an object's index in the document addresses it
// directly. A 100-byte stream may bind 4096 + 8 * 100 = 4896 items.
NrbfReader::NrbfReader(const NrbfDocument& document)
    : _document(document),
      _bound(document.Objects().size()),
      _budget(MIN_BUDGET + ITEMS_PER_BYTE * static_cast<std::int64_t>(document.StreamSize())) {}

const NrbfObject& NrbfReader::ClassObject(const NrbfValue& value, std::string_view name) const {
    const NrbfObject& object = _document.Target(value);
    if (object.ObjectKind != NrbfObject::Kind::Class || object.Meta->Name != name) {
        throw NrbfError("expected an object of class " + std::string(name));
    }
    return object;
}

const NrbfObject& NrbfReader::GenericObject(const NrbfValue& value, std::string_view generic) const {
    const NrbfObject& object = _document.Target(value);
    if (object.ObjectKind != NrbfObject::Kind::Class) {
        throw NrbfError("expected an object of class " + std::string(generic));
    }
    std::string_view name = object.Meta->Name;
    // The length test comes first because it keeps the index at generic.size() inside the name.
    // Requiring '[' there stops a longer name that merely shares the prefix: "List`1" accepts
    // "List`1[[...]]" but not "List`10[[...]]".
    if (name.size() <= generic.size() || name.substr(0, generic.size()) != generic ||
        name[generic.size()] != '[') {
        throw NrbfError("expected an object of class " + std::string(generic));
    }
    return object;
}

const NrbfObject* NrbfReader::ArrayObject(const NrbfValue& value) const {
    if (value.ValueKind == NrbfValue::Kind::Null) {
        return nullptr;
    }
    const NrbfObject& object = _document.Target(value);
    if (object.ObjectKind != NrbfObject::Kind::Array) {
        throw NrbfError("expected an array");
    }
    return &object;
}

const NrbfValue* NrbfReader::Member(const NrbfObject& object, std::string_view name, int hint) const {
    int index = object.Meta->IndexOf(name, hint);
    return index < 0 ? nullptr : &_document.Values(object)[static_cast<std::size_t>(index)];
}

const NrbfValue& NrbfReader::RequiredMember(const NrbfObject& object, std::string_view name, int hint) const {
    const NrbfValue* value = Member(object, name, hint);
    if (value == nullptr) {
        throw NrbfError("member " + std::string(name) + " missing in " + std::string(object.Meta->Name));
    }
    return *value;
}

std::int32_t NrbfReader::Int32(const NrbfValue& value) {
    if (value.ValueKind != NrbfValue::Kind::Primitive || value.Type != PrimitiveType::Int32) {
        throw NrbfError("expected an Int32");
    }
    // Narrowing to 32 unsigned bits first keeps the bit pattern, so 0xFFFFFFFF becomes -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value.Bits));
}

bool NrbfReader::Boolean(const NrbfValue& value) {
    if (value.ValueKind != NrbfValue::Kind::Primitive || value.Type != PrimitiveType::Boolean) {
        throw NrbfError("expected a Boolean");
    }
    return value.Bits != 0;
}

void NrbfReader::Spend(std::int64_t count) {
    // Comparing before subtracting keeps the budget from going below zero, and a refused count
    // leaves it unchanged.
    if (count < 0 || count > _budget) {
        throw NrbfError("more items than the stream can hold");
    }
    _budget -= count;
}

std::shared_ptr<void> NrbfReader::Known(const NrbfObject& object, const void* typeKey) const {
    const auto& bound = _bound[_document.IndexOf(object)];
    if (!bound.first) {
        return nullptr;
    }
    if (bound.second != typeKey) {
        throw NrbfError("object bound as two different types");
    }
    return bound.first;
}

void NrbfReader::Remember(const NrbfObject& object, std::shared_ptr<void> record, const void* typeKey) {
    _bound[_document.IndexOf(object)] = {std::move(record), typeKey};
}

void NrbfReader::Enter() {
    // Level 64 is accepted and level 65 throws.
    if (++_depth > MAX_DEPTH) {
        throw NrbfError("records nested too deep");
    }
}

}  // namespace eng::nrbf
