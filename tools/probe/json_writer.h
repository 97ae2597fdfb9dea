#pragma once
// A small JSON writer for the probe's output: objects, arrays, strings, Booleans and numbers.
//
// Strings are written as valid JSON whatever bytes they hold: quotes, backslashes and control
// characters are escaped, and a byte that is not part of well-formed UTF-8 becomes U+FFFD.
// Numbers are written in the shortest form that reads back to the same value (a float as a
// float, a double as a double); a value that is not finite has no JSON form and is written
// as null.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orpa::probe {

class JsonWriter {
  public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    // The name of the next member of the current object.
    JsonWriter& Key(std::string_view name);

    JsonWriter& String(std::string_view s);
    JsonWriter& Bool(bool b);
    JsonWriter& Int(int64_t v);
    JsonWriter& Float(float v);
    JsonWriter& Double(double v);
    JsonWriter& Null();

    // Arrays of numbers in one call.
    JsonWriter& Floats(std::span<const float> v);
    JsonWriter& Ints(std::span<const int16_t> v);

    // The text written so far; complete once every object and array is closed.
    const std::string& Text() const { return out_; }
    bool Complete() const { return stack_.empty() && !out_.empty(); }

  private:
    void BeforeValue();
    void Raw(std::string_view s) { out_ += s; }

    std::string out_;
    // Per open object or array: whether a member or element was written yet.
    std::vector<bool> stack_;
    bool afterKey_ = false;
};

// The JSON text of a string, quotes included.
std::string JsonQuote(std::string_view s);

// Shortest text that reads back to the same float / double; "null" when not finite.
std::string JsonNumber(float v);
std::string JsonNumber(double v);

}  // namespace orpa::probe
