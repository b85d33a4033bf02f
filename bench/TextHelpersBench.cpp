// The text helpers on the plugin's road: trimming request values and certificates, escaping
// XML text, lower-casing encoding names, decoding the Base64 certificate.

#include <benchmark/benchmark.h>

#include <string>

#include "utility/Base64.h"
#include "utility/CaseConversion.h"
#include "utility/StringUtil.h"

namespace {

using namespace xarc::util;

// A certificate-sized Base64 text (about 2 KiB) with a line break every 64 characters.
std::string certificateText() {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (int i = 0; i < 2048; ++i) {
        // 37 is odd and so shares no factor with 64: the index runs 0, 37, 10, 47 and so on
        // through all 64 characters before it repeats.
        text += alphabet[(i * 37) % 64];
        // True after 64 characters, 32 times in all, so the text has 2048 + 64 = 2112 bytes and
        // ends with a line break.
        if (i % 64 == 63) {
            text += "\r\n";
        }
    }
    return text;
}

void BM_TrimCertificate(benchmark::State& state) {
    // Whitespace to strip lies at both ends: four characters in front, and six behind, counting
    // the line break that ends the certificate text.
    const std::string text = "  \r\n" + certificateText() + " \r\n ";
    for (auto _ : state) {
        benchmark::DoNotOptimize(trim(text, WHITESPACE));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_TrimCertificate);

void BM_Base64DecodeCertificate(benchmark::State& state) {
    const std::string text = certificateText();
    for (auto _ : state) {
        benchmark::DoNotOptimize(base64Decode(text));
    }
    // Counts the encoded input with its line breaks, not the decoded bytes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Base64DecodeCertificate);

void BM_ReplaceAllEscaping(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < 64; ++i) {
        text += "Fehler & Hinweis <Feld> ";
    }
    for (auto _ : state) {
        // The ampersand has to go first: after the others, the "&lt;" they produce would become
        // "&amp;lt;". A 24-character piece grows by 4 + 3 + 3 to 34, so 1536 bytes become 2176.
        benchmark::DoNotOptimize(
            replaceAll(replaceAll(replaceAll(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;"));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReplaceAllEscaping);

void BM_ToLowerEncodingName(benchmark::State& state) {
    const std::string name = "ISO-8859-15";
    for (auto _ : state) {
        benchmark::DoNotOptimize(toLower(name));
    }
}
BENCHMARK(BM_ToLowerEncodingName);

}  // namespace
