#pragma once
// A label. The text keeps its rich-text tags (<b>, <color=#ff0000>, <size=40>...) exactly as set;
// a renderer interprets them when `richText` is on.

#include <string>
#include <string_view>

#include "platform/ui/graphic.h"

namespace dh {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
// Text over the 3D scene gets a dark edge so it reads on light and dark floors alike.
enum class TextEffect { None, Shadow, Outline };

class TextLabel : public Graphic {
  public:
    std::string text;
    std::string fontName;  // resource name; empty: the default font
    float fontSize = 36;   // canvas units
    TextAlignment alignment = TextAlignment::Center;
    bool richText = true;
    TextEffect effect = TextEffect::None;
    Color effectColor{0, 0, 0, 0.85f};

    void SetText(std::string_view value) { text.assign(value); }
    // The text as read on screen: tags removed when rich text is on.
    std::string plainText() const;
};

// `text` without rich-text tags: anything of the form <name...> or </name...> where name starts
// with a letter (also <#ff0000>). Other '<' characters stay.
std::string StripRichTextTags(std::string_view text);

}  // namespace dh
