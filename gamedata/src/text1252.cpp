#include "gamedata/text1252.h"

#include <array>
#include <cstdint>

namespace gamedata {
namespace {

// Unicode code points of bytes 0x80 to 0x9F; the undefined five keep their own number.
constexpr std::array<char32_t, 32> kHighControls = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t CodePoint(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char ByteFor(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == cp) return static_cast<char>(0x80 + i);
  }
  return '?';
}

// What a lead byte allows: its continuation bytes and the range of the first
// of them, which rules out overlong forms (C0, C1, E0 80-9F, F0 80-8F),
// surrogates (ED A0-BF) and code points above U+10FFFF (F4 90-BF, F5-FF).
struct Utf8Form {
  std::size_t extra = 0;  // 0: the byte cannot start a sequence
  unsigned char leadBits = 0;
  unsigned char secondLow = 0x80, secondHigh = 0xBF;
};

Utf8Form FormOf(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return {1, 0x1F};
  if (lead == 0xE0) return {2, 0x0F, 0xA0, 0xBF};
  if (lead == 0xED) return {2, 0x0F, 0x80, 0x9F};
  if (lead >= 0xE1 && lead <= 0xEF) return {2, 0x0F};
  if (lead == 0xF0) return {3, 0x07, 0x90, 0xBF};
  if (lead == 0xF4) return {3, 0x07, 0x80, 0x8F};
  if (lead >= 0xF1 && lead <= 0xF3) return {3, 0x07};
  return {};
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) AppendUtf8(out, CodePoint(static_cast<unsigned char>(c)));
  return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  std::size_t i = 0;
  auto at = [&](std::size_t k) { return static_cast<unsigned char>(utf8[k]); };
  while (i < utf8.size()) {
    const unsigned char lead = at(i);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      ++i;
      continue;
    }
    const auto form = FormOf(lead);
    // A malformed sequence gives one '?' for its longest start that a
    // well-formed sequence could have; decoding stops at the first byte that
    // breaks it, so an overlong form or a surrogate never becomes a character.
    std::size_t taken = 1;
    char32_t cp = lead & form.leadBits;
    bool wellFormed = form.extra > 0;
    for (std::size_t k = 1; wellFormed && k <= form.extra; ++k) {
      const unsigned char low = k == 1 ? form.secondLow : 0x80;
      const unsigned char high = k == 1 ? form.secondHigh : 0xBF;
      if (i + k >= utf8.size() || at(i + k) < low || at(i + k) > high) {
        wellFormed = false;
        break;
      }
      cp = (cp << 6) | (at(i + k) & 0x3F);
      ++taken;
    }
    out += wellFormed ? ByteFor(cp) : '?';
    i += taken;
  }
  return out;
}

std::optional<std::string> Utf8ToCp1252Exactly(std::string_view utf8) {
  // Every byte comes back from the code page unchanged, so a text that does
  // not come back unchanged lost a character or was no UTF-8.
  std::string bytes = Utf8ToCp1252(utf8);
  if (Cp1252ToUtf8(bytes) != utf8) return std::nullopt;
  return bytes;
}

char UpperCp1252(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 'a' && b <= 'z') return static_cast<char>(b - 0x20);
  if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 0x20);
  switch (b) {
    case 0x9A: return static_cast<char>(0x8A);  // š
    case 0x9C: return static_cast<char>(0x8C);  // œ
    case 0x9E: return static_cast<char>(0x8E);  // ž
    case 0xFF: return static_cast<char>(0x9F);  // ÿ
    default: return c;
  }
}

std::string UpperCp1252(std::string_view bytes) {
  std::string out(bytes);
  for (char& c : out) c = UpperCp1252(c);
  return out;
}

}  // namespace gamedata
