/*
 * Builds JSON in one growing string, where a single flag says whether the next item needs a comma
 * first. The caller pairs each Begin with its End and follows each key with one value.
 */
#include "web/json_writer.h"

#include <cstdio>

namespace web {

void JsonWriter::Separate() {
  if (needsComma_) text_ += ',';
  needsComma_ = true;
}

JsonWriter& JsonWriter::Open(char bracket) {
  Separate();
  text_ += bracket;
  needsComma_ = false;
  return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
  text_ += bracket;
  needsComma_ = true;
  return *this;
}

JsonWriter& JsonWriter::BeginObject() { return Open('{'); }
JsonWriter& JsonWriter::EndObject() { return Close('}'); }
JsonWriter& JsonWriter::BeginArray() { return Open('['); }
JsonWriter& JsonWriter::EndArray() { return Close(']'); }

JsonWriter& JsonWriter::Key(std::string_view key) {
  String(key);
  text_ += ':';
  // In {"a":1,"b":2} the flag is clear after the brace and after each colon but set after the 1,
  // so the only comma lands before "b".
  needsComma_ = false;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view value) {
  Separate();
  text_ += '"';
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      text_ += '\\';
      text_ += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      text_ += escaped;
    } else {
      text_ += c;  // UTF-8 passes through as it is
    }
  }
  text_ += '"';
  return *this;
}

JsonWriter& JsonWriter::Integer(long long value) {
  Separate();
  text_ += std::to_string(value);
  return *this;
}

JsonWriter& JsonWriter::Number(double value) {
  Separate();
  char digits[32];
  // Seventeen significant digits read back as the same finite double: 0.1 is written
  // 0.10000000000000001.
  std::snprintf(digits, sizeof digits, "%.17g", value);
  text_ += digits;
  return *this;
}

JsonWriter& JsonWriter::Boolean(bool value) {
  Separate();
  text_ += value ? "true" : "false";
  return *this;
}

}  // namespace web
