#pragma once

#include <string>

namespace LunvioSpace {

/// One text key of the remote configuration with its translations.
struct LocalizationData {
    std::string code = "";
    std::string ar = "";
    std::string de = "";
    std::string en = "";
    std::string fr = "";
    std::string hi = "";
    std::string it = "";
    std::string jp = "";
    std::string ko = "";
    std::string pt = "";
    std::string ru = "";
    std::string sp = "";
    std::string tr = "";
    std::string zh = "";

    template <class V>
    void VisitFields(V& v) {
        v("code", code);
        v("ar", ar);
        v("de", de);
        v("en", en);
        v("fr", fr);
        v("hi", hi);
        v("it", it);
        v("jp", jp);
        v("ko", ko);
        v("pt", pt);
        v("ru", ru);
        v("sp", sp);
        v("tr", tr);
        v("zh", zh);
    }
};

}  // namespace LunvioSpace
