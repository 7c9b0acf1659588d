#include "gamedata/text1252.h"

#include <gtest/gtest.h>

namespace {

using namespace gamedata;

TEST(Text1252, UpperCaseFollowsTheCodePage) {
  struct Case {
    std::string lower;
    std::string upper;
  };
  const std::vector<Case> cases = {
      {"northam rovers", "NORTHAM ROVERS"},
      {"\xE9", "\xC9"},  // é É
      {"\xF8", "\xD8"},  // ø Ø
      {"\x9A", "\x8A"},  // š Š
      {"\x9C", "\x8C"},  // œ Œ
      {"\x9E", "\x8E"},  // ž Ž
      {"\xFF", "\x9F"},  // ÿ Ÿ
      {"\xF7", "\xF7"},  // ÷ has no upper case
      {"\xDF", "\xDF"},  // ß stays
      {"\xB5", "\xB5"},  // µ stays
      {"1-2 \xC9", "1-2 \xC9"},
  };
  for (const auto& c : cases) EXPECT_EQ(UpperCp1252(c.lower), c.upper) << c.lower;
}

TEST(Text1252, EveryByteSurvivesTheTripThroughUtf8) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Text1252, KnownCharactersConvert) {
  struct Case {
    std::string cp1252;
    std::string utf8;
  };
  const std::vector<Case> cases = {
      {"Jos\xE9", "Jos\xC3\xA9"},
      {"\x80", "\xE2\x82\xAC"},  // euro sign
      {"\x8A", "\xC5\xA0"},      // Š
      {"\x9F", "\xC5\xB8"},      // Ÿ
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
  }
}

TEST(Text1252, UnmappableOrMalformedUtf8BecomesQuestionMarks) {
  EXPECT_EQ(Utf8ToCp1252("a\xE4\xB8\xAD"
                         "b"),
            "a?b");                        // a CJK character
  EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");  // cut sequence
  EXPECT_EQ(Utf8ToCp1252("\xFF"
                         "x"),
            "?x");
  EXPECT_EQ(Utf8ToCp1252("\xF0\x9F\x98\x80"), "?");  // emoji
}

TEST(Text1252, ExactConversionRefusesWhatTheCodePageCannotHold) {
  struct Case {
    const char* what;
    std::string utf8;
    std::optional<std::string> cp1252;
  };
  const std::vector<Case> cases = {
      {"plain", "Eastwick Town", "Eastwick Town"},
      {"a question mark of its own", "Who?", "Who?"},
      {"accents and the euro sign", "M\xC3\xBCnster \xE2\x82\xAC", "M\xFCnster \x80"},
      {"a letter outside the code page",
       "\xC5\x81\xC3\xB3"
       "d\xC5\xBA",
       std::nullopt},  // Łódź
      {"an emoji", "\xF0\x9F\x98\x80", std::nullopt},
      {"Windows-1252 bytes, not UTF-8", "M\xFCnster", std::nullopt},
      {"a cut sequence", "Caf\xC3", std::nullopt},
      {"an overlong NUL", std::string("a\xC0\x80", 3), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToCp1252Exactly(c.utf8), c.cp1252) << c.what;
}

// A byte that no well-formed sequence could hold where it stands gives '?':
// an overlong form must not slip a NUL, a letter or a code-page character
// through, nor must a surrogate or a code point beyond U+10FFFF.
TEST(Text1252, OverlongSurrogateAndOutOfRangeFormsBecomeQuestionMarks) {
  struct Case {
    const char* what;
    std::string utf8;
    std::string cp1252;
  };
  const std::vector<Case> cases = {
      {"overlong NUL",
       std::string("a\xC0\x80"
                   "b"),
       "a??b"},
      {"overlong i", "\xC1\xA9", "??"},
      {"overlong slash in three bytes", "\xE0\x80\xAF", "???"},
      {"overlong e acute in three bytes", "\xE0\x83\xA9", "???"},
      {"overlong euro sign in four bytes", "\xF0\x82\x82\xAC", "????"},
      {"high surrogate", "\xED\xA0\x80", "???"},
      {"low surrogate",
       "\xED\xBF\xBF"
       "x",
       "???x"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "????"},
      {"lead byte F5", "\xF5\x80\x80\x80", "????"},
      {"lone continuation byte",
       "\x80"
       "a",
       "?a"},
      {"cut three-byte sequence",
       "\xE2\x82"
       "a",
       "?a"},
      // The smallest forms that are well-formed still decode.
      {"U+0080, the first two-byte form", "\xC2\x80", "?"},
      {"U+00A0 no-break space", "\xC2\xA0", "\xA0"},
      {"U+0800, the first three-byte form", "\xE0\xA0\x80", "?"},
      {"U+D7FF, the last before the surrogates", "\xED\x9F\xBF", "?"},
      {"U+2122 trade mark sign", "\xE2\x84\xA2", "\x99"},
      {"U+10FFFF, the last code point",
       "\xF4\x8F\xBF\xBF"
       "z",
       "?z"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.what;
}

}  // namespace
