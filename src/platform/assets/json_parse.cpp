// JsonReader::Parse: text to a document, with syntax errors, numbers beyond double range and repeated
// keys reported by position.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/asset_error.h"
#include "platform/assets/internal/json_document.h"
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

// Tracks where the parser is, so errors the parser raises without a position (a number beyond double
// range) and keys given twice can be reported by their field path. JSON itself allows repeated keys
// and keeps one of them, which would silently drop a designer's value.
class ParsePosition {
  public:
    explicit ParsePosition(const std::string& file) : file_(file) {}

    bool OnEvent(Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
                frames_.emplace_back(false);
                break;
            case Json::parse_event_t::array_start:
                frames_.emplace_back(true);
                break;
            case Json::parse_event_t::key: {
                Frame& frame = frames_.back();
                frame.key = parsed.get<std::string>();
                for (const std::string& seen : frame.keys) {
                    if (seen == frame.key) throw AssetError(file_, Path(), "key given twice in one object");
                }
                frame.keys.push_back(frame.key);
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

    // Path of the value being read now: the current key of an object, the next element of an array.
    std::string Path() const {
        std::string path;
        for (const Frame& frame : frames_) {
            if (frame.isArray)
                path += "[" + std::to_string(frame.index) + "]";
            else
                path += (path.empty() ? "" : ".") + frame.key;
        }
        return path.empty() ? "(root)" : path;
    }

  private:
    struct Frame {
        explicit Frame(bool array) : isArray(array) {}
        bool isArray;
        std::size_t index = 0;  // next element, in an array
        std::string key;        // current key, in an object
        std::vector<std::string> keys;
    };

    const std::string& file_;
    std::vector<Frame> frames_;
};

// "1e400" from the parser's "number overflow parsing '1e400'".
std::string OverflowToken(const std::string& what) {
    const std::size_t open = what.find('\'');
    const std::size_t close = what.rfind('\'');
    if (open == std::string::npos || close <= open) return "a number";
    return what.substr(open + 1, std::min<std::size_t>(close - open - 1, 40));
}

}  // namespace

JsonReader JsonReader::Parse(std::string_view text, std::string file) {
    auto doc = std::make_shared<Document>();
    doc->file = std::move(file);
    ParsePosition position(doc->file);
    try {
        doc->root =
            Json::parse(text.begin(), text.end(), [&position](int, Json::parse_event_t event, Json& parsed) {
                return position.OnEvent(event, parsed);
            });
    } catch (const Json::parse_error& error) {
        throw AssetError(doc->file, LineColumn(text, error.byte),
                         "not valid JSON (" + SyntaxDetail(error) + ")");
    } catch (const Json::out_of_range& error) {
        // The only range error the parser raises: a number too large for a double (1e400). Doubles
        // are the widest numbers any loader reads, so no field could take it.
        throw AssetError(doc->file, position.Path(),
                         "expected a number within double range (found " + OverflowToken(error.what()) + ")");
    } catch (const Json::exception& error) {
        throw AssetError(doc->file, position.Path(), std::string("not valid JSON (") + error.what() + ")");
    }
    const Json* root = &doc->root;
    return JsonReader(std::move(doc), root, "");
}

}  // namespace dh
