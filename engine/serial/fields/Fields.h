#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>
#include <utility>

namespace eng {

/// One description of a record's fields, shared by every reader and writer of records (the binary
/// save codec, the JSON record serializer, the content loader). A record describes its fields, in
/// the order they are stored, with a static member function:
///
///     class GameAreaConfig {
///     public:
///         std::string AreaName;
///         EnvironmentType EnvironmentType = EnvironmentType::Forest;
///         template <typename F> static void DescribeFields(F& field) {
///             field("AreaName", &GameAreaConfig::AreaName);
///             field("EnvironmentType", &GameAreaConfig::EnvironmentType);
///         }
///     };
///
/// Each entry is (stored name, member). A field's default is its value in a default-constructed
/// record (its member initializer): readers leave a field that a file lacks, or holds wrongly, at
/// the value it has. Private members may be described too (the function is a member), and so may
/// members inherited from a base class. A type that cannot be edited can be described from
/// outside by specializing FieldDescription.
template <typename T>
struct FieldDescription {
    template <typename F>
    requires requires(F& field) { T::DescribeFields(field); }
    static void Describe(F& field) { T::DescribeFields(field); }
};

namespace detail {
// Accepts any member pointer: a member inherited from a base class has the base's pointer type.
template <typename T>
struct FieldProbe {
    template <typename P>
    void operator()(std::string_view, P) {}
};
}  // namespace detail

/// A type with a field description (its own DescribeFields or a FieldDescription specialization).
template <typename T>
concept DescribedRecord = std::is_class_v<T> && requires(detail::FieldProbe<T>& probe) {
    FieldDescription<T>::Describe(probe);
};

/// Calls `each(name, member)` for every described field of T, in order; `member` is a pointer to
/// data member of T.
template <typename T, typename Each>
void ForEachField(Each&& each) {
    FieldDescription<T>::Describe(each);
}

/// Calls `each(name, field)` with a reference to every described field of `record`, in order;
/// const when `record` is const.
template <typename T, typename Each>
void ForEachField(T& record, Each&& each) {
    using Record = std::remove_const_t<T>;
    auto bound = [&](std::string_view name, auto member) { each(name, record.*member); };
    FieldDescription<Record>::Describe(bound);
}

}  // namespace eng
