#pragma once
// The one error bad content raises. Designers read the message, so it always names the file, the
// field and what the field should have held: "<file>: <field>: <expected>".

#include <stdexcept>
#include <string>

namespace dh {

class AssetError : public std::runtime_error {
  public:
    AssetError(std::string file, std::string field, std::string expected);

    // The resource's file relative to the asset root, e.g. "levels/chapter1.json".
    const std::string& File() const { return file_; }
    // Path of the field inside the file ("levels[3].waves[0].enemies"), or a marker such as
    // "(file)" or "3:14" (line:column of a syntax error).
    const std::string& Field() const { return field_; }
    const std::string& Expected() const { return expected_; }

  private:
    std::string file_;
    std::string field_;
    std::string expected_;
};

}  // namespace dh
