#include "engine/serial/json/JsonPathParser.h"

#include <vector>

namespace eng {

namespace {

using Json = nlohmann::ordered_json;

// Builds the tree as nlohmann's own DOM parser does, keeping the path of the open containers.
class PathTrackingSax {
public:
    explicit PathTrackingSax(Json& root) : _root(root) {}

    bool null() { return Put(Json(nullptr)); }
    bool boolean(bool value) { return Put(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return Put(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(Json(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Put(Json(value)); }
    bool string(Json::string_t& value) { return Put(Json(value)); }
    bool binary(Json::binary_t& value) { return Put(Json(value)); }

    bool start_object(std::size_t) {
        Json* opened = Put(Json::object());
        Reopen();
        _open.push_back({opened, {}, 0, false, false});
        return true;
    }
    bool key(Json::string_t& key) {
        _open.back().Key = key;
        _open.back().HasKey = true;
        _open.back().ValueDone = false;
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) {
        Json* opened = Put(Json::array());
        Reopen();
        _open.push_back({opened, {}, 0, false, false});
        return true;
    }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        _message = error.what();
        return false;
    }

    const std::string& Message() const { return _message; }

    // The value the parser was at: the open containers, then the pending key or next index.
    std::string PathAtFault() const {
        std::string path = "$";
        for (std::size_t i = 0; i < _open.size(); ++i) {
            const Open& open = _open[i];
            bool last = i + 1 == _open.size();
            if (open.Node->is_object()) {
                // The innermost object names its key only while that key's value is unfinished.
                if (open.HasKey && !(last && open.ValueDone)) path = JsonFieldReader::KeyPath(path, open.Key);
            } else {
                // Inside an array: the open element, or (innermost) the next one.
                path = JsonFieldReader::IndexPath(path, last ? open.Count : open.Count - 1);
            }
        }
        return path;
    }

private:
    struct Open {
        Json* Node;
        std::string Key;
        std::size_t Count;  // elements started so far (arrays)
        bool HasKey;
        bool ValueDone;  // the current key's value is complete (objects)
    };

    void Reopen() {
        if (!_open.empty()) _open.back().ValueDone = false;
    }

    bool Close() {
        _open.pop_back();
        if (!_open.empty()) _open.back().ValueDone = true;
        return true;
    }

    // Places a value in the open container (or as the root); returns where it now lives.
    Json* Put(Json value) {
        if (_open.empty()) {
            _root = std::move(value);
            return &_root;
        }
        Open& open = _open.back();
        if (open.Node->is_array()) {
            ++open.Count;
            open.Node->push_back(std::move(value));
            return &open.Node->back();
        }
        Json& slot = (*open.Node)[open.Key];
        slot = std::move(value);
        open.ValueDone = true;  // a container value is unfinished again until it closes
        return &slot;
    }

    Json& _root;
    std::vector<Open> _open;
    std::string _message;
};

}  // namespace

std::optional<JsonFieldError> JsonPathParser::Parse(const std::string& text, nlohmann::ordered_json& out) {
    out = nullptr;
    PathTrackingSax sax(out);
    if (Json::sax_parse(text, &sax)) return std::nullopt;
    JsonFieldError error{sax.PathAtFault(), "not valid JSON: " + sax.Message()};
    out = nullptr;
    return error;
}

}  // namespace eng
