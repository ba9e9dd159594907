/*
 * Gives the object tag Player as a shared constant.
 */
#pragma once

class ObjectTags {
public:
    ObjectTags() = default;

    static constexpr const char* Player = "Player";
};
