/*
 * Lets nlohmann serialize the text as a JSON string and cuts off the enclosing quotation marks.
 */
#include "services/lunvio/JsonText.h"

#include <nlohmann/json.hpp>

namespace LunvioSpace {

std::string JsonText::Escape(const std::string& text) {
    // With the replace handler, invalid UTF-8 becomes the replacement character; the default
    // handler would throw.
    std::string quoted = nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return quoted.substr(1, quoted.size() - 2);
}

}  // namespace LunvioSpace
