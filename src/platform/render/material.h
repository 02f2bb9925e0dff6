#pragma once
// How a surface looks: named colour properties ("_Color") and named texture properties
// ("_MainTex", holding a texture's resource name). A renderer reads the ones its shader knows;
// the model itself knows no shader. Few properties per material, so they are kept in small lists.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/vec.h"

namespace dh {

inline constexpr std::string_view kMainColorProperty = "_Color";
inline constexpr std::string_view kMainTextureProperty = "_MainTex";

class Material {
  public:
    // Sets or replaces the colour property.
    void SetColor(std::string_view property, Color value);
    // Empty when the property was never set.
    std::optional<Color> FindColor(std::string_view property) const;
    // White when the property was never set (what an untinted surface shows).
    Color GetColor(std::string_view property) const { return FindColor(property).value_or(Color::White()); }

    // Sets or replaces the texture property; an empty name clears the texture.
    void SetTexture(std::string_view property, std::string_view texture);
    // The texture's resource name, or "" when none is set.
    const std::string& GetTexture(std::string_view property) const;

    // The main properties, the ones the ground and simple props use.
    Color color() const { return GetColor(kMainColorProperty); }
    void SetColor(Color value) { SetColor(kMainColorProperty, value); }
    const std::string& mainTexture() const { return GetTexture(kMainTextureProperty); }
    void SetMainTexture(std::string_view texture) { SetTexture(kMainTextureProperty, texture); }

    const std::vector<std::pair<std::string, Color>>& colors() const { return colors_; }
    const std::vector<std::pair<std::string, std::string>>& textures() const { return textures_; }

  private:
    std::vector<std::pair<std::string, Color>> colors_;
    std::vector<std::pair<std::string, std::string>> textures_;
};

}  // namespace dh
