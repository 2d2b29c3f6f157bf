// A text compressed in chunks gives back exactly its bytes, and a damaged chunk is told apart.
#include "platform/CompressedText.h"

#include <gtest/gtest.h>
#include <new>
#include <random>
#include <string>

namespace {
constexpr std::size_t kChunk = CCompressedText::kChunk;

std::string Page(std::size_t nSize) {
    std::string page;
    for (int i = 0; page.size() < nSize; ++i)
        page +=
            "<P>The <B>quick</B> brown fox <A HREF=\"page" + std::to_string(i) + ".html\">jumps</A></P>\r\n";
    page.resize(nSize);
    return page;
}

std::string Noise(std::size_t nSize) {
    std::mt19937 random(7);
    std::string noise(nSize, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    return noise;
}

std::string GiveBack(CCompressedText& compressed) {
    std::string text;
    compressed.GiveBack([&](char* pBytes, std::size_t nSize, bool bWhole) {
        EXPECT_TRUE(bWhole) << "at " << text.size();
        text.append(pBytes, nSize);
    });
    return text;
}
} // namespace

// Sizes around the chunk's edges, with one thread and with several taking chunks in any order.
TEST(CompressedTextTest, GivesBackEveryByteInChunks) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t nChunks;
    };
    const Case cases[] = {
        {"empty", "", 0},
        {"small", "<P>x</P>", 1},
        {"one byte short of a chunk", Page(kChunk - 1), 1},
        {"a chunk exactly", Page(kChunk), 1},
        {"a byte past a chunk", Page(kChunk + 1), 2},
        {"three chunks and some", Page(3 * kChunk + 1000), 4},
        {"incompressible", Noise(kChunk + 4096), 2},
    };
    for (const Case& c : cases) {
        for (const unsigned nThreads : {1U, 4U}) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << nThreads << " threads");
            CCompressedText compressed;
            ASSERT_TRUE(compressed.Compress(c.text, nThreads));
            EXPECT_EQ(compressed.ChunkCount(), c.nChunks);
            EXPECT_EQ(compressed.TextSize(), c.text.size());
            EXPECT_TRUE(GiveBack(compressed) == c.text);
            EXPECT_EQ(compressed.ChunkCount(), 0U) << "nothing held once given back";
        }
    }
    CCompressedText page;
    ASSERT_TRUE(page.Compress(Page(3 * kChunk), 4));
    EXPECT_LT(page.CompressedSize(), 3 * kChunk / 4) << "a page shrinks";
}

// A chunk damaged anywhere, cut short or given the wrong size is refused, never read past its room.
TEST(CompressedTextTest, ADamagedChunkIsRefused) {
    const std::string text = Page(1 << 20);
    const std::vector<char> chunk = CCompressedText::CompressChunk(text);
    ASSERT_FALSE(chunk.empty());
    std::string out(text.size(), '\0');
    ASSERT_TRUE(CCompressedText::ExpandChunk({chunk.data(), chunk.size()}, out.data(), out.size()));
    EXPECT_TRUE(out == text);

    for (const std::size_t nAt : {std::size_t{20}, chunk.size() / 2, chunk.size() - 2}) {
        std::vector<char> damaged = chunk;
        damaged[nAt] = static_cast<char>(damaged[nAt] ^ 0x5a);
        EXPECT_FALSE(CCompressedText::ExpandChunk({damaged.data(), damaged.size()}, out.data(), out.size()))
            << "byte " << nAt << " changed";
    }
    EXPECT_FALSE(CCompressedText::ExpandChunk({chunk.data(), chunk.size() - 5}, out.data(), out.size()))
        << "cut short";
    EXPECT_FALSE(CCompressedText::ExpandChunk({chunk.data(), chunk.size()}, out.data(), out.size() - 1))
        << "room for less than it holds";
    EXPECT_FALSE(CCompressedText::ExpandChunk({chunk.data(), chunk.size()}, out.data(), out.size() + 1))
        << "holds less than expected";
}

// A taker that throws (memory running out in whoever takes the chunks) stops the giving back: the
// exception comes out, the thread expanding ahead stops, and nothing is held.
TEST(CompressedTextTest, ATakerThatThrowsEndsTheGivingBack) {
    const std::string text = Page(5 * kChunk);
    for (const int nThrowAt : {1, 3, 5}) {
        SCOPED_TRACE(nThrowAt);
        CCompressedText compressed;
        ASSERT_TRUE(compressed.Compress(text, 2));
        int nTaken = 0;
        EXPECT_THROW(compressed.GiveBack([&](char*, std::size_t, bool) {
            if (++nTaken == nThrowAt)
                throw std::bad_alloc();
        }),
                     std::bad_alloc);
        EXPECT_EQ(nTaken, nThrowAt);
        EXPECT_EQ(compressed.ChunkCount(), 0U);
    }
}
