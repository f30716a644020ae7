/*
 * Checks the way from marked-up source to laid-out glyphs. ParseMarkup strips tags into characters
 * and style spans, and LayOutText turns the same source into lines, glyphs and link areas for a
 * box. An empty box gives the natural size, from which several tests derive narrower ones.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/text/markup.h"

namespace engine {
namespace {

constexpr TextStyle kTopLeft{.align = Alignment::TopLeft};
constexpr const char* kSentence = "The nurse has a plaster for every knee";

TEST(Markup, MalformedInputDoesNoHarm) {
  // Unknown or unusable tags stay visible as text, while a stray closing tag vanishes. Each
  // invalid byte, and a NUL, becomes U+FFFD; the last case passes its length because the literal
  // would otherwise end at the NUL.
  const std::pair<std::string, std::string> cases[] = {
      {"a<b>b</b><br>c", "ab\nc"},
      {"1 < 2 <b>> 0", "1 < 2 > 0"},
      {"<blink>x</blink>", "<blink>x</blink>"},
      {"x</b></color>", "x"},
      {"<color=mauve>x<size=nan><size=-3><size=>", "<color=mauve>x<size=nan><size=-3><size=>"},
      {"<size=1e30>x<b", "x<b"},
      {"<></><", "<></><"},
      {"a\xFF<b>\xD8", "a\uFFFD\uFFFD"},
      {std::string("a\0b", 3), "a\uFFFDb"},
  };
  for (const auto& [source, shown] : cases) {
    EXPECT_EQ(ParseMarkup(source, 40).characters, shown);
    EXPECT_FALSE(LayOutText(source, {}, {0, 0, 300, 0}).glyphs.empty()) << source;
  }
}

TEST(Markup, TagsNestAndMayCloseOutOfOrder) {
  // The base size is 40, so size 20 gives a scale of 0.5. The second closing color tag ends the
  // red although the size opened after it is still open, which leaves "d" with the scale alone.
  const StyledText text =
      ParseMarkup("<color=#FF0000>a<size=20><color=#0000FF>b</color>c</color>d</size>e", 40);
  const Color red{1, 0, 0}, blue{0, 0, 1};
  EXPECT_EQ(text.StyleAt(0), (SpanStyle{.color = red}));
  EXPECT_EQ(text.StyleAt(1), (SpanStyle{.color = blue, .scale = 0.5f}));
  EXPECT_EQ(text.StyleAt(2), (SpanStyle{.color = red, .scale = 0.5f}));
  EXPECT_EQ(text.StyleAt(3), (SpanStyle{.scale = 0.5f}));
  EXPECT_EQ(text.StyleAt(4), SpanStyle());
}

TEST(TextLayout, WrapsAndFitsABoxOfItsOwnSize) {
  const TextLayout loose = LayOutText(kSentence, {}, {});
  EXPECT_EQ(loose.line_count, 1);
  // A box of exactly the measured size must neither wrap nor shrink the text.
  const TextLayout snug = LayOutText(kSentence, {}, {0, 0, loose.size.x, loose.size.y});
  EXPECT_EQ(snug.line_count, 1);
  EXPECT_EQ(snug.scale, 1);

  const TextLayout wrapped = LayOutText(kSentence, {}, {0, 0, loose.size.x * 0.7f, 0});
  EXPECT_EQ(wrapped.line_count, 2);
  EXPECT_FLOAT_EQ(wrapped.size.y, loose.size.y * 2);
}

TEST(TextLayout, ShrinksBeforeSplittingAWordAndReportsOverflow) {
  const char* word = "Datenschutzerklärung";
  const float width = LayOutText(word, {}, {}).size.x;
  const TextLayout shrunk = LayOutText(word, {}, {0, 0, width * 0.8f, 500});
  EXPECT_EQ(shrunk.line_count, 1);
  // At 80% of its width the word stays whole at a scale just under 0.8; at 40% it is split
  // instead.
  EXPECT_NEAR(shrunk.scale, 0.795f, 0.006f);
  EXPECT_FALSE(shrunk.overflows);

  EXPECT_EQ(LayOutText(word, {}, {0, 0, width * 0.4f, 500}).line_count, 2);
  EXPECT_TRUE(LayOutText(word, {}, {0, 0, width * 0.4f, 30}).overflows);
}

TEST(TextLayout, EveryScriptHasItsGlyphs) {
  for (const char* text :
       {"Ačiū, søde bæver: ¿qué tal? ğşİ łż – “×÷−” © …", "Больница «Лютик» №1", "مستشفى ١٢٣، لماذا؟"}) {
    for (bool bold : {true, false}) EXPECT_EQ(LayOutText(text, {.bold = bold}, {}).missing_glyphs, 0) << text;
  }
  EXPECT_EQ(LayOutText("病院", {}, {}).missing_glyphs, 2);
}

TEST(TextLayout, ArabicJoinsAndStartsFromTheRight) {
  const Rect box{0, 0, 600, 100};
  const TextLayout alone = LayOutText("ع", kTopLeft, box);
  // The link's end falls between joined letters, yet each letter must still take a form other than
  // the isolated one.
  const TextLayout joined = LayOutText("<link=first>ع</link>عع", kTopLeft, box);
  ASSERT_EQ(joined.glyphs.size(), 3u);
  for (const auto& glyph : joined.glyphs) EXPECT_NE(glyph.id, alone.glyphs.at(0).id);
  // The first letter touches the right edge, 600, in spite of the top left alignment.
  EXPECT_NEAR(joined.links.at(0).areas.at(0).Max().x, 600, 0.1f);
}

TEST(TextLayout, ALinkIsHitOnEachOfItsLines) {
  // The box reaches from y -200 up to 0, so lines run downwards from 0: y -26 hits the first and y
  // -78 the second.
  const TextLayout layout =
      LayOutText("Read <link=\"terms\">these\nterms</link> first", kTopLeft, {0, -200, 600, 200});
  EXPECT_EQ(layout.links.at(0).id, "terms");
  EXPECT_EQ(layout.LinkAt({20, -26}), -1);
  EXPECT_EQ(layout.LinkAt({160, -26}), 0);
  EXPECT_EQ(layout.LinkAt({20, -78}), 0);
  EXPECT_EQ(layout.LinkAt({180, -78}), -1);
}

}  // namespace
}  // namespace engine
