/*
 * Supplies the records, the sample graph and the file loader that the codec tests share. Each
 * record describes its members through DescribeFields, while the ClassInfo and EnumInfo
 * specialisations at the end tie the C++ types to class and library names. Sample() must encode to
 * exactly the bytes of Holder.dat, so changing a value, a field call or the order of its Add calls
 * breaks that test.
 */
#pragma once

// Mirrors of the codec's own reference classes (tests/nrbf-reference/Generator.cs: Holder).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/File.h"
#include "engine/serial/nrbf/ClassInfo.h"
#include "engine/serial/nrbf/Dictionary.h"
#include "engine/serial/nrbf/List.h"

namespace nrbf_test {

// Also written by hand into a stream with a one-byte length in the codec tests, so it must stay
// under 128 characters.
inline constexpr std::string_view LIBRARY =
    "NrbfReference, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The fixed underlying type makes values without an enumerator, such as static_cast<Colour>(7),
// well defined.
enum class Colour : std::int32_t { Red = 0, Green = 1, Blue = 2 };

// Built with positional braces, as in Node{1, Colour::Green, true}, so reordering the members
// changes what those initialisers mean.
struct Node {
    int Value = 0;
    Colour Tint = Colour::Red;
    bool Flag = false;

    template <typename F>
    static void DescribeFields(F& field) {
        field("Value", &Node::Value);
        field("Tint", &Node::Tint);
        field("Flag", &Node::Flag);
    }
};

struct Holder {
    std::shared_ptr<Node> A, B, N, C;
    Colour E = Colour::Red;
    eng::nrbf::List<std::shared_ptr<Node>> Nodes;
    eng::nrbf::List<Colour> Tints;
    eng::nrbf::List<std::int32_t> Numbers;
    eng::nrbf::Dictionary<Colour, int> Counts;
    eng::nrbf::Dictionary<Colour, int> More;
    eng::nrbf::Dictionary<int, int> ByNumber;

    template <typename F>
    static void DescribeFields(F& field) {
        // The calls put E between A and B although it is declared after all four pointers. Keep
        // this order, not the declaration's, when editing.
        field("A", &Holder::A);
        field("E", &Holder::E);
        field("B", &Holder::B);
        field("N", &Holder::N);
        field("C", &Holder::C);
        field("Nodes", &Holder::Nodes);
        field("Tints", &Holder::Tints);
        field("Numbers", &Holder::Numbers);
        field("Counts", &Holder::Counts);
        field("More", &Holder::More);
        field("ByNumber", &Holder::ByNumber);
    }
};

// Same class name as Node, fewer members: what an older file holds.
struct NodeWithValueOnly {
    int Value = 0;

    template <typename F>
    static void DescribeFields(F& field) {
        field("Value", &NodeWithValueOnly::Value);
    }
};

// Same class name as Node, one member more: what a newer file holds.
struct NodeWithExtra {
    int Value = 0;
    Colour Tint = Colour::Red;
    bool Flag = false;
    int Extra = 0;

    template <typename F>
    static void DescribeFields(F& field) {
        field("Value", &NodeWithExtra::Value);
        // Described between Value and Tint rather than last, so a reader going by position would
        // take Extra's 77 for the Tint.
        field("Extra", &NodeWithExtra::Extra);
        field("Tint", &NodeWithExtra::Tint);
        field("Flag", &NodeWithExtra::Flag);
    }
};

// Builds a graph with deliberate sharing: x is reached through A, B and three entries of Nodes, y
// through C and one entry. N stays null.
inline std::shared_ptr<Holder> Sample() {
    auto x = std::make_shared<Node>(Node{1, Colour::Green, true});
    auto y = std::make_shared<Node>(Node{-2, static_cast<Colour>(7), false});
    auto h = std::make_shared<Holder>();
    h->A = x;
    h->E = Colour::Blue;
    h->B = x;
    h->C = y;
    // Copies of the shared pointers still own the same nodes. The fifth entry is null, which puts
    // an empty slot at the end of the list.
    for (auto& node : {x, y, x, x, std::shared_ptr<Node>()}) {
        h->Nodes.Add(node);
    }
    h->Tints.Add(Colour::Red);
    h->Tints.Add(Colour::Blue);
    h->Numbers = {3, -4, 5};
    h->Counts.Set(Colour::Green, 2);
    h->More.Set(Colour::Red, 1);
    h->More.Set(Colour::Blue, 3);
    h->ByNumber.Set(10, 100);
    return h;
}

// WW_SOURCE_DIR has to be defined by the build. The file is read again on each call, so callers
// may alter the bytes they get.
inline std::vector<std::uint8_t> Reference(const std::string& name) {
    return eng::File::ReadAllBytes(std::string(WW_SOURCE_DIR) + "/tests/nrbf-reference/data/" + name);
}

}  // namespace nrbf_test

// Specialisations must stand after the types they name and before any use that would instantiate
// the primary template.
template <>
struct eng::nrbf::EnumInfo<nrbf_test::Colour> {
    static constexpr std::string_view Name = "Colour";
    static constexpr std::string_view Library = nrbf_test::LIBRARY;
};

template <>
struct eng::nrbf::ClassInfo<nrbf_test::Node> {
    static constexpr std::string_view Name = "Node";
    static constexpr std::string_view Library = nrbf_test::LIBRARY;
};

template <>
struct eng::nrbf::ClassInfo<nrbf_test::NodeWithValueOnly> {
    static constexpr std::string_view Name = "Node";
    static constexpr std::string_view Library = nrbf_test::LIBRARY;
};

template <>
struct eng::nrbf::ClassInfo<nrbf_test::NodeWithExtra> {
    static constexpr std::string_view Name = "Node";
    static constexpr std::string_view Library = nrbf_test::LIBRARY;
};

template <>
struct eng::nrbf::ClassInfo<nrbf_test::Holder> {
    static constexpr std::string_view Name = "Holder";
    static constexpr std::string_view Library = nrbf_test::LIBRARY;
};
