/*
 * Removes rich-text tags in one pass, copying the other characters unchanged.
 */
#include "platform/ui/text_label.h"

#include <cctype>

namespace dh {

std::string TextLabel::plainText() const {
    return richText ? StripRichTextTags(text) : text;
}

std::string StripRichTextTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t close = text.find('>', i + 1);
            size_t nameAt = i + 1 < text.size() && text[i + 1] == '/' ? i + 2 : i + 1;
            // The name must start before the closing bracket, which also keeps the index within
            // the text. Thus "<b>Hi</b>" gives "Hi", while "1 < 2 > 0" stays whole because a space
            // follows the bracket.
            bool tagLike = close != std::string_view::npos && nameAt < close &&
                           (std::isalpha(static_cast<unsigned char>(text[nameAt])) || text[nameAt] == '#');
            if (tagLike) {
                i = close + 1;
                continue;
            }
        }
        out.push_back(text[i++]);
    }
    return out;
}

}  // namespace dh
