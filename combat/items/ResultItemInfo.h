#pragma once

// Summed item-ability contributions: additive values, and multiplicative ones as factor minus 1.
class ResultItemInfo {
public:
    float Result_Add = 0.0f;
    float Result_Multiplyer = 0.0f;
};
