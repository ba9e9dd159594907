#pragma once

namespace eng::nrbf {

/// How a record type is recorded; specialize it for each record the codec writes or reads:
///
///     template <> struct eng::nrbf::ClassInfo<MyRecord> {
///         static constexpr std::string_view Name = "MyNamespace.MyRecord";   // recorded class name
///         static constexpr std::string_view Library = "MyLibrary, Version=...";  // identity string
///     };
///
/// Its members are the record's field description (engine/serial/fields/Fields.h), in order.
/// Records are held by std::shared_ptr and must be default-constructible; a default record is what
/// a member missing from a file leaves in place.
template <typename T>
struct ClassInfo;

/// How an enumeration is recorded: specialize with `Name` and `Library` (as for ClassInfo). Its
/// values are recorded by number, so values without a name survive a round trip.
template <typename T>
struct EnumInfo;

}  // namespace eng::nrbf
