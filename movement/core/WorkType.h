#pragma once

#include <string>

// A named kind of work a character can be given (a content asset; only listed by the override data).
class WorkType {
public:
    std::string _fancyName = "New WorkType";

    template <typename F>
    static void DescribeFields(F& field) {
        field("_fancyName", &WorkType::_fancyName);
    }
};
