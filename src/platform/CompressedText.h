#pragma once
// A text held compressed, in independent chunks of a few MiB: several threads compress it at once, and
// it is given back one chunk at a time (the next one expanded meanwhile), each chunk's memory let go as
// soon as it has been given back.
// Every chunk carries its own size and a checksum of its bytes, so that a chunk that does not give back
// exactly what went in is told apart from one that does.
#include <cstddef>
#include <functional>
#include <string_view>
#include <thread>
#include <vector>

struct ZSTD_DCtx_s;

class CCompressedText {
public:
    // Small enough that the two chunks being given back at a time take little room beside the text.
    static constexpr std::size_t kChunk = std::size_t{2} << 20;

    // One chunk compressed, with its checksum; empty when compression failed or memory ran out.
    static std::vector<char> CompressChunk(std::string_view bytes);
    // A compressed chunk expanded into exactly nSize bytes at pOut; false when it is damaged or does not
    // hold nSize bytes (or no context could be made).
    static bool ExpandChunk(std::string_view compressed, char* pOut, std::size_t nSize);

    CCompressedText();
    ~CCompressedText();
    CCompressedText(const CCompressedText&) = delete;
    CCompressedText& operator=(const CCompressedText&) = delete;

    // The text compressed with at most nThreads threads (the text must stay unchanged and in place
    // until this returns), each chunk expanded again and compared with its text, and everything needed
    // to give it back made (buffers, the context that expands): GiveBack allocates nothing but its
    // thread. False, with nothing held, when any chunk failed or memory ran out.
    bool Compress(std::string_view text, unsigned nThreads);
    std::size_t ChunkCount() const { return m_chunks.size(); }
    std::size_t TextSize() const { return m_nTextSize; }
    std::size_t CompressedSize() const;
    // The chunks in order, each handed to take with its size and whether it came back whole (else its
    // bytes are anything); the next chunk is expanded while take has one. Nothing is held afterwards,
    // also when take throws (which GiveBack passes on once its thread has stopped).
    using Taker = std::function<void(char* pBytes, std::size_t nSize, bool bWhole)>;
    void GiveBack(const Taker& take);

    // Compressed bytes in pages of their own, which go back to the system the moment they are let go
    // (heap memory freed by the compressing threads would stay with the process), and which take only
    // as much memory as the compression wrote.
    class Pages {
    public:
        Pages() = default;
        Pages(Pages&& other) noexcept { Swap(other); }
        Pages& operator=(Pages&& other) noexcept;
        ~Pages();
        // Room for nSize bytes, none of it in memory until written; empty when none is to be had.
        static Pages Map(std::size_t nSize);
        // The first nSize bytes kept, the pages after them given back.
        void Keep(std::size_t nSize);
        char* Data() const { return m_p; }
        std::string_view View() const { return {m_p, m_nSize}; }

    private:
        void Swap(Pages& other) noexcept;
        char* m_p = nullptr;
        std::size_t m_nSize = 0;
        std::size_t m_nMapped = 0;
    };

private:
    struct Chunk {
        std::size_t nSize = 0;
        Pages compressed;
    };
    // Chunk i expanded into pOut, its compressed copy let go; false when it did not come back whole.
    bool TakeChunk(std::size_t i, char* pOut);
    void ExpandAllHere(const Taker& take);
    void ExpandOnThread(std::jthread& expander, const Taker& take);
    void Release();
    std::vector<Chunk> m_chunks;
    // Where the chunk handed over and the one after it are expanded.
    Pages m_expanded[2];
    std::size_t m_nTextSize = 0;
    // The one context every chunk of GiveBack is expanded with, made with the rest in Compress.
    ZSTD_DCtx_s* m_pExpander = nullptr;
};
