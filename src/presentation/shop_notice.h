#pragma once
// A short message over the shop ("Not enough coins", "Bought: Broadsword"): it pops in, stays a
// moment and goes, so a tap that changes nothing, or a purchase, is seen to have been heard.

#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace dh {

class Image;
class TextLabel;

class ShopNotice : public Component {
  public:
    static constexpr const char* kNotEnoughCoins = "Not enough coins";

    ObjectRef box;  // shown while a message is up
    Ref<TextLabel> text;
    Ref<Image> icon;
    float seconds = 1.6f;

    void Show(std::string_view message, std::string_view sprite, Color iconColour);
    void Update() override;
    bool showing() const;
    const std::string& message() const { return message_; }

  private:
    std::string message_;
    float left_ = 0;
};

}  // namespace dh
