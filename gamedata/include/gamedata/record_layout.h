#pragma once
// A record's layout as one table of fields: each field names a member of the
// record's struct and the byte offset where it lies. The same table decodes
// and encodes a record, and tests name offsets through it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "gamedata/bytes.h"

namespace gamedata {

namespace layout_detail {

template <class Value>
struct Width;
template <>
struct Width<std::int32_t> : std::integral_constant<std::size_t, 4> {};
// Widths the undo record's tables lay out (its own codec reads and writes them).
template <>
struct Width<std::uint16_t> : std::integral_constant<std::size_t, 2> {};
template <>
struct Width<std::uint32_t> : std::integral_constant<std::size_t, 4> {};
template <>
struct Width<std::int64_t> : std::integral_constant<std::size_t, 8> {};
template <>
struct Width<std::uint8_t> : std::integral_constant<std::size_t, 1> {};
template <>
struct Width<char> : std::integral_constant<std::size_t, 1> {};
template <class Element, std::size_t N>
struct Width<std::array<Element, N>> : std::integral_constant<std::size_t, N * Width<Element>::value> {};

inline void Get(std::span<const Byte> bytes, std::size_t offset, std::int32_t& value) {
  value = GetInt32Le(bytes, offset);
}
inline void Get(std::span<const Byte> bytes, std::size_t offset, std::uint8_t& value) { value = bytes[offset]; }
inline void Get(std::span<const Byte> bytes, std::size_t offset, char& value) {
  value = static_cast<char>(bytes[offset]);
}
template <class Element, std::size_t N>
void Get(std::span<const Byte> bytes, std::size_t offset, std::array<Element, N>& values) {
  for (std::size_t i = 0; i < N; ++i) Get(bytes, offset + i * Width<Element>::value, values[i]);
}

inline void Put(std::span<Byte> bytes, std::size_t offset, std::int32_t value) { PutInt32Le(bytes, offset, value); }
inline void Put(std::span<Byte> bytes, std::size_t offset, std::uint8_t value) { bytes[offset] = value; }
inline void Put(std::span<Byte> bytes, std::size_t offset, char value) { bytes[offset] = static_cast<Byte>(value); }
template <class Element, std::size_t N>
void Put(std::span<Byte> bytes, std::size_t offset, const std::array<Element, N>& values) {
  for (std::size_t i = 0; i < N; ++i) Put(bytes, offset + i * Width<Element>::value, values[i]);
}

}  // namespace layout_detail

// One field of a record: whole numbers are little-endian 32-bit, one-byte
// values and arrays of them are copied as they are, arrays of numbers lie one
// after the other.
template <class Record, class Value>
struct RecordField {
  std::string_view name;
  std::size_t offset;
  Value Record::*member;

  static constexpr std::size_t width = layout_detail::Width<Value>::value;
  constexpr std::size_t end() const { return offset + width; }
};

template <class Record, class Value>
RecordField(std::string_view, std::size_t, Value Record::*) -> RecordField<Record, Value>;

// Whether the fields, in table order, fill bytes 0 to `size` without gap or overlap.
template <class... Fields>
constexpr bool FillsRecord(const std::tuple<Fields...>& fields, std::size_t size) {
  std::size_t next = 0;
  bool tiled = true;
  std::apply([&](const auto&... field) { ((tiled = tiled && field.offset == next, next = field.end()), ...); }, fields);
  return tiled && next == size;
}

template <class Record, class... Fields>
Record DecodeRecord(const std::tuple<Fields...>& fields, std::span<const Byte> bytes) {
  Record record;
  std::apply([&](const auto&... field) { (layout_detail::Get(bytes, field.offset, record.*field.member), ...); },
             fields);
  return record;
}

template <std::size_t Size, class Record, class... Fields>
std::array<Byte, Size> EncodeRecord(const std::tuple<Fields...>& fields, const Record& record) {
  std::array<Byte, Size> bytes{};
  std::apply([&](const auto&... field) { (layout_detail::Put(bytes, field.offset, record.*field.member), ...); },
             fields);
  return bytes;
}

}  // namespace gamedata
