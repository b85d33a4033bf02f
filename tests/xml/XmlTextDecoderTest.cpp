/*
 * Runs raw XML text through decodeXmlText, which resolves references and drops CDATA markers in
 * one pass. Failures come in two kinds: a malformed reference empties the whole value, while a
 * well-formed number that is no permitted character throws ParseException.
 */
#include "utility/xml/XmlTextDecoder.h"

#include <gtest/gtest.h>

namespace {

using xarc::util::xml::decodeXmlText;
using xarc::util::xml::ParseException;

std::string decode(const std::string& raw) {
    return decodeXmlText(raw.data(), raw.size());
}

TEST(DecodeXmlText, ResolvesReferences) {
    struct Case {
        const char* raw;
        const char* decoded;
    };
    // Output is not scanned again, so "&amp;amp;" stops at "&amp;". Named references match in
    // either case, but the hexadecimal marker must be a small x. 1114111 is 0x10FFFF, the highest
    // code point. Tags are copied through unchanged.
    const Case cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"a &amp;amp; b &amp;#x41;&amp;#66;", "a &amp; b &#x41;&#66;"},
        {"a &amp; b &#x41;&#66;", "a & b AB"},
        {"&AMP;&Lt;&gt;&apos;&quot;", "&<>'\""},
        {"&#x20AC;", "\xE2\x82\xAC"},
        {"&#x1F600;", "\xF0\x9F\x98\x80"},
        {"&#1114111;", "\xF4\x8F\xBF\xBF"},
        {"&#xFFFF;", "\xEF\xBF\xBF"},
        // Malformed references make the whole value empty.
        {"x &foo; y", ""},
        {"x &amp y", ""},
        {"&#12a;", ""},
        {"&#X41;", ""},
        {"ends in &#", ""},
        // CDATA is copied verbatim, its markers dropped.
        {"a<![CDATA[&foo; <b>]]>&amp;", "a&foo; <b>&"},
        {"<b>&lt;</b>", "<b><</b>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decode(c.raw), c.decoded) << c.raw;
    }
}

TEST(DecodeXmlText, RefusesCharactersOutsideUnicode) {
    struct Case {
        const char* raw;
        const char* value;
    };
    // A reference without digits counts as 0. Surrogates (0xD800 to 0xDFFF) and values above
    // 0x10FFFF are refused, and the message gives the number in decimal. 99999999999 does not fit
    // 32 bits and is held at 4294967295; wrapping would have given 1215752191.
    const Case cases[] = {
        {"&#;", "0"},
        {"&#x;", "0"},
        {"&#0;", "0"},
        {"&#xD800;", "55296"},
        {"&#xDFFF;", "57343"},
        {"&#x110000;", "1114112"},
        {"&#99999999999;", "4294967295"},
    };
    for (const Case& c : cases) {
        try {
            decode(c.raw);
            ADD_FAILURE() << "no exception for " << c.raw;
        } catch (const ParseException& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("Fehler beim Aufloesen einer XML-Entitaet: Zeichen #") + c.value +
                          " nicht zulaessig bei ")
                << c.raw;
        }
    }
}

}  // namespace
