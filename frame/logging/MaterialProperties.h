/*
 * Gives the material property name _EmissionColor as a shared constant.
 */
#pragma once

class MaterialProperties {
public:
    MaterialProperties() = default;

    static constexpr const char* Emission = "_EmissionColor";
};
