// A value slot of any of the ten types, for tables of cases.
#pragma once

#include <cstdint>
#include <cstring>

namespace testing_support {

struct Slot {
  alignas(double) unsigned char bytes[64] = {};

  template <typename Value>
  static Slot of(Value value) {
    Slot slot;
    std::memcpy(slot.bytes, &value, sizeof value);
    return slot;
  }

  static Slot text(const char* text) {
    Slot slot;
    std::strncpy(reinterpret_cast<char*>(slot.bytes), text, sizeof slot.bytes - 1);
    return slot;
  }

  template <typename Value>
  Value as() const {
    Value value{};
    std::memcpy(&value, bytes, sizeof value);
    return value;
  }

  const char* c_str() const { return reinterpret_cast<const char*>(bytes); }
  void* address() { return bytes; }
  const void* address() const { return bytes; }
};

}  // namespace testing_support
