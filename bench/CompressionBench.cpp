// The compressed copy a large document is made anew from: how fast 100 MiB compresses (in parallel, as
// the edit view does it) and expands (one chunk at a time), and to what fraction, for the benchmarks'
// text (one line over and over) and for a page of varied markup and words repeated.
#include "BenchFiles.h"

#include "platform/CompressedText.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {
constexpr std::size_t kSize = std::size_t{100} << 20;
constexpr unsigned kThreads = 8;

// A page of about 1 MiB as people write them: headings, paragraphs of words in no fixed order, links,
// lists, a table, attributes with numbers, indentation.
std::string VariedPage() {
    static const char* const words[] = {
        "the",     "of",      "and",     "to",       "in",      "a",        "is",      "that",     "for",
        "it",      "as",      "was",     "with",     "be",      "by",       "on",      "not",      "he",
        "this",    "are",     "or",      "his",      "from",    "at",       "which",   "but",      "have",
        "an",      "had",     "they",    "you",      "were",    "their",    "one",     "all",      "we",
        "can",     "her",     "has",     "there",    "been",    "if",       "more",    "when",     "will",
        "would",   "who",     "so",      "no",       "page",    "river",    "market",  "winter",   "station",
        "letter",  "garden",  "history", "council",  "village", "morning",  "bridge",  "harbour",  "library",
        "measure", "recipe",  "journey", "mountain", "engine",  "festival", "quarter", "building", "account",
        "review",  "chapter", "meeting", "question", "evening", "silver",   "orchard", "lantern",  "railway"};
    std::mt19937 random(1996);
    const auto word = [&] { return std::string(words[random() % std::size(words)]); };
    const auto sentence = [&] {
        std::string s = word();
        s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
        for (unsigned n = 4 + random() % 14; n > 0; --n)
            s += (random() % 9 == 0 ? ", " : " ") + word();
        return s + ". ";
    };
    std::string page =
        "<HTML>\r\n<HEAD>\r\n<TITLE>Notes</TITLE>\r\n</HEAD>\r\n<BODY BGCOLOR=\"#FFFFFF\">\r\n";
    for (int section = 0; page.size() < (1 << 20); ++section) {
        page += "<H2><A NAME=\"s" + std::to_string(section) + "\">" + sentence() + "</A></H2>\r\n";
        for (unsigned p = 1 + random() % 4; p > 0; --p) {
            page += "<P>";
            for (unsigned n = 2 + random() % 5; n > 0; --n)
                page += sentence();
            page += "<A HREF=\"" + word() + "/" + std::to_string(random() % 10000) + ".html\">" + word() +
                    "</A></P>\r\n";
        }
        page += "<UL>\r\n";
        for (unsigned n = 2 + random() % 6; n > 0; --n)
            page += "  <LI>" + sentence() + "</LI>\r\n";
        page += "</UL>\r\n<TABLE BORDER=1 CELLPADDING=" + std::to_string(random() % 8) + ">\r\n";
        for (unsigned row = 1 + random() % 4; row > 0; --row)
            page += "  <TR><TD ALIGN=RIGHT>" + std::to_string(random() % 100000) + "</TD><TD>" + word() +
                    " " + word() + "</TD><TD WIDTH=\"" + std::to_string(random() % 100) + "%\">" +
                    sentence() + "</TD></TR>\r\n";
        page += "</TABLE>\r\n";
    }
    return page + "</BODY>\r\n</HTML>\r\n";
}

// Arg 0: the benchmarks' text; 1: the varied page repeated.
std::string Text(int64_t nKind) {
    if (nKind == 0)
        return BenchLines(static_cast<qint64>(kSize)).toStdString();
    const std::string page = VariedPage();
    std::string text;
    text.reserve(kSize + page.size());
    while (text.size() < kSize)
        text += page;
    text.resize(kSize);
    return text;
}

void Label(benchmark::State& state, const CCompressedText& compressed) {
    state.SetLabel(state.range(0) ? "varied page" : "bench lines");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
    state.counters["compressed_MiB"] = static_cast<double>(compressed.CompressedSize()) / (1 << 20);
    state.counters["ratio"] = static_cast<double>(compressed.CompressedSize()) / static_cast<double>(kSize);
}

// Every chunk compressed and checked by expanding it again, in parallel.
void BM_CompressText(benchmark::State& state) {
    const std::string text = Text(state.range(0));
    CCompressedText compressed;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            compressed.Compress(text, std::min(kThreads, std::thread::hardware_concurrency())));
    Label(state, compressed);
}

// The chunks given back one after the other, as the new document is filled (with nothing done with them).
void BM_ExpandText(benchmark::State& state) {
    const std::string text = Text(state.range(0));
    CCompressedText compressed;
    double ratio = 0;
    for (auto _ : state) {
        state.PauseTiming();
        compressed.Compress(text, kThreads);
        ratio = static_cast<double>(compressed.CompressedSize()) / static_cast<double>(kSize);
        state.ResumeTiming();
        compressed.GiveBack([](char* pBytes, std::size_t, bool bWhole) {
            benchmark::DoNotOptimize(pBytes);
            benchmark::DoNotOptimize(bWhole);
        });
    }
    state.SetLabel(state.range(0) ? "varied page" : "bench lines");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
    state.counters["ratio"] = ratio;
}
} // namespace

BENCHMARK(BM_CompressText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_ExpandText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
