#pragma once

#include <array>

// The declared values of an enumeration, for EnumHelper. An enumeration opts in with a
// specialisation listing its values (a value declared under two names is listed twice):
//   template <> struct EnumValues<RarityType> {
//       static constexpr std::array Values{RarityType::Common, RarityType::Uncommon, ...};
//   };
template <typename T>
struct EnumValues;
