#pragma once
// Just enough JSON to hand a description or a frame's texts to the page's script: objects, arrays,
// strings (escaped for JSON), integers and numbers.
#include <string>
#include <string_view>

namespace web {

class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  JsonWriter& Key(std::string_view key);
  JsonWriter& String(std::string_view value);
  JsonWriter& Integer(long long value);
  JsonWriter& Number(double value);
  JsonWriter& Boolean(bool value);

  const std::string& Text() const { return text_; }

 private:
  void Separate();
  JsonWriter& Open(char bracket);
  JsonWriter& Close(char bracket);

  std::string text_;
  bool needsComma_ = false;
};

}  // namespace web
