#pragma once
// A text held compressed, in independent chunks of a few MiB: several threads compress it at once, and
// it is given back one chunk at a time, each chunk's memory let go as soon as it has been given back.
// Every chunk carries its own size and a checksum of its bytes, so that a chunk that does not give back
// exactly what went in is told apart from one that does.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

class CCompressedText {
public:
    static constexpr std::size_t kChunk = std::size_t{4} << 20;

    // One chunk compressed, with its checksum; empty when compression failed or memory ran out.
    static std::vector<char> CompressChunk(std::string_view bytes);
    // A compressed chunk expanded into exactly nSize bytes at pOut; false when it is damaged or does not
    // hold nSize bytes.
    static bool ExpandChunk(std::string_view compressed, char* pOut, std::size_t nSize);

    // The text compressed with at most nThreads threads (the text must stay unchanged and in place
    // until this returns), each chunk expanded again and compared with its text. False, with nothing
    // held, when any chunk failed.
    bool Compress(std::string_view text, unsigned nThreads);
    std::size_t ChunkCount() const { return m_chunks.size(); }
    std::size_t TextSize() const { return m_nTextSize; }
    std::size_t CompressedSize() const;
    // The text's bytes in chunk i.
    std::size_t ChunkSize(std::size_t i) const { return m_chunks[i].nSize; }
    // Chunk i expanded into pOut (room for ChunkSize(i) bytes), its compressed copy let go. False when it
    // did not give back exactly its bytes.
    bool TakeChunk(std::size_t i, char* pOut);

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
    std::vector<Chunk> m_chunks;
    std::size_t m_nTextSize = 0;
};
