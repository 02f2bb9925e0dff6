// JsonReader::Parse: text to a document, with syntax errors and repeated keys reported by position.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/asset_error.h"
#include "platform/assets/json_document.h"
#include "platform/assets/json_reader.h"

namespace dh {
namespace {

using Json = nlohmann::ordered_json;

// "line:column" (both from 1) of the byte the parser stopped at. nlohmann counts bytes from 1.
std::string LineColumn(std::string_view text, std::size_t byte) {
    std::size_t offset = byte == 0 ? 0 : std::min(byte - 1, text.size());
    std::size_t line = 1, lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return std::to_string(line) + ":" + std::to_string(offset - lineStart + 1);
}

// The parser's own explanation without its "[json.exception...] parse error at ...: " prefix.
std::string SyntaxDetail(const Json::parse_error& error) {
    std::string what = error.what();
    std::size_t start = what.find("parse error");
    start = start == std::string::npos ? std::string::npos : what.find(": ", start);
    return start == std::string::npos ? what : what.substr(start + 2);
}

// Tracks where the parser is, so a key given twice can be reported by its field path. JSON itself
// allows repeats and keeps one of them, which would silently drop a designer's value.
class DuplicateKeyCheck {
public:
    explicit DuplicateKeyCheck(const std::string& file) : file_(file) {}

    bool operator()(int /*depth*/, Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start: frames_.emplace_back(false); break;
            case Json::parse_event_t::array_start: frames_.emplace_back(true); break;
            case Json::parse_event_t::key: {
                Frame& frame = frames_.back();
                std::string key = parsed.get<std::string>();
                for (const std::string& seen : frame.keys) {
                    if (seen == key) throw AssetError(file_, PathTo(key), "key given twice in one object");
                }
                frame.keys.push_back(key);
                frame.key = std::move(key);
                break;
            }
            case Json::parse_event_t::object_end:
            case Json::parse_event_t::array_end:
                frames_.pop_back();
                [[fallthrough]];
            case Json::parse_event_t::value:
                if (!frames_.empty() && frames_.back().isArray) ++frames_.back().index;
                break;
        }
        return true;
    }

private:
    struct Frame {
        explicit Frame(bool array) : isArray(array) {}
        bool isArray;
        std::size_t index = 0;       // next element, in an array
        std::string key;             // current key, in an object
        std::vector<std::string> keys;
    };

    // Path of `key` inside the innermost (object) frame.
    std::string PathTo(const std::string& key) const {
        std::string path;
        for (std::size_t i = 0; i + 1 < frames_.size(); ++i) {
            const Frame& frame = frames_[i];
            if (frame.isArray) {
                path += "[" + std::to_string(frame.index) + "]";
            } else {
                path += (path.empty() ? "" : ".") + frame.key;
            }
        }
        return path + (path.empty() ? "" : ".") + key;
    }

    const std::string& file_;
    std::vector<Frame> frames_;
};

}  // namespace

JsonReader JsonReader::Parse(std::string_view text, std::string file) {
    auto doc = std::make_shared<Document>();
    doc->file = std::move(file);
    try {
        doc->root = Json::parse(text.begin(), text.end(), DuplicateKeyCheck(doc->file));
    } catch (const Json::parse_error& error) {
        throw AssetError(doc->file, LineColumn(text, error.byte),
                         "not valid JSON (" + SyntaxDetail(error) + ")");
    }
    const Json* root = &doc->root;
    return JsonReader(std::move(doc), root, "");
}

}  // namespace dh
