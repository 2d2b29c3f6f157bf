#include "platform/CompressedText.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <exception>
#include <semaphore>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>
#include <zstd.h>

namespace {
// The fastest of the ordinary levels: HTML still shrinks to a fraction, at several hundred MB/s a thread.
constexpr int kLevel = 1;

struct CompressContext {
    ZSTD_CCtx* p = ZSTD_createCCtx();
    ~CompressContext() { ZSTD_freeCCtx(p); }
    bool Ready() {
        return p && !ZSTD_isError(ZSTD_CCtx_setParameter(p, ZSTD_c_compressionLevel, kLevel)) &&
               !ZSTD_isError(ZSTD_CCtx_setParameter(p, ZSTD_c_checksumFlag, 1));
    }
};

struct ExpandContext {
    ZSTD_DCtx* p = ZSTD_createDCtx();
    ~ExpandContext() { ZSTD_freeDCtx(p); }
};

// Expands compressed through a small window and compares it with bytes, so that checking a chunk takes
// no second copy of it.
bool ExpandsTo(ZSTD_DCtx* pContext, std::string_view compressed, std::string_view bytes) {
    if (ZSTD_isError(ZSTD_DCtx_reset(pContext, ZSTD_reset_session_only)))
        return false;
    char window[1 << 16];
    ZSTD_inBuffer in{compressed.data(), compressed.size(), 0};
    std::size_t nMatched = 0;
    std::size_t nLeft = 1;
    while (nLeft != 0) {
        ZSTD_outBuffer out{window, sizeof window, 0};
        nLeft = ZSTD_decompressStream(pContext, &out, &in);
        if (ZSTD_isError(nLeft) || out.pos > bytes.size() - nMatched ||
            std::memcmp(window, bytes.data() + nMatched, out.pos) != 0)
            return false;
        nMatched += out.pos;
        // A frame that stops short of its end with no input left and nothing given out never ends.
        if (nLeft != 0 && out.pos == 0 && in.pos == in.size)
            return false;
    }
    return nMatched == bytes.size() && in.pos == in.size;
}

bool ExpandWith(ZSTD_DCtx* pContext, std::string_view compressed, char* pOut, std::size_t nSize) {
    // The size written in the frame first: a damaged one must not make the expansion write past nSize.
    if (ZSTD_getFrameContentSize(compressed.data(), compressed.size()) != nSize)
        return false;
    const std::size_t n = ZSTD_decompressDCtx(pContext, pOut, nSize, compressed.data(), compressed.size());
    return !ZSTD_isError(n) && n == nSize;
}

CCompressedText::Pages CompressWith(ZSTD_CCtx* pContext, std::string_view bytes) {
    CCompressedText::Pages pages = CCompressedText::Pages::Map(ZSTD_compressBound(bytes.size()));
    if (!pages.Data())
        return {};
    const std::size_t n =
        ZSTD_compress2(pContext, pages.Data(), pages.View().size(), bytes.data(), bytes.size());
    if (ZSTD_isError(n))
        return {};
    pages.Keep(n);
    return pages;
}
} // namespace

CCompressedText::Pages CCompressedText::Pages::Map(std::size_t nSize) {
    Pages pages;
    void* p = ::mmap(nullptr, nSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        return pages;
    pages.m_p = static_cast<char*>(p);
    pages.m_nSize = nSize;
    pages.m_nMapped = nSize;
    return pages;
}

void CCompressedText::Pages::Keep(std::size_t nSize) {
    const auto nPage = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t nKept = (nSize + nPage - 1) / nPage * nPage;
    if (nKept < m_nMapped && ::munmap(m_p + nKept, m_nMapped - nKept) == 0)
        m_nMapped = nKept;
    m_nSize = nSize;
}

CCompressedText::Pages& CCompressedText::Pages::operator=(Pages&& other) noexcept {
    Pages gone(std::move(other));
    Swap(gone);
    return *this;
}

CCompressedText::Pages::~Pages() {
    if (m_p)
        ::munmap(m_p, m_nMapped);
}

void CCompressedText::Pages::Swap(Pages& other) noexcept {
    std::swap(m_p, other.m_p);
    std::swap(m_nSize, other.m_nSize);
    std::swap(m_nMapped, other.m_nMapped);
}

std::vector<char> CCompressedText::CompressChunk(std::string_view bytes) {
    CompressContext context;
    if (!context.Ready())
        return {};
    const CCompressedText::Pages pages = CompressWith(context.p, bytes);
    const std::string_view compressed = pages.View();
    return {compressed.begin(), compressed.end()};
}

bool CCompressedText::ExpandChunk(std::string_view compressed, char* pOut, std::size_t nSize) {
    ExpandContext context;
    return context.p && ExpandWith(context.p, compressed, pOut, nSize);
}

CCompressedText::CCompressedText() = default;

CCompressedText::~CCompressedText() {
    Release();
}

void CCompressedText::Release() {
    m_chunks.clear();
    m_nTextSize = 0;
    m_expanded[0] = Pages();
    m_expanded[1] = Pages();
    ZSTD_freeDCtx(m_pExpander);
    m_pExpander = nullptr;
}

bool CCompressedText::Compress(std::string_view text, unsigned nThreads) {
    Release();
    const std::size_t nChunks = (text.size() + kChunk - 1) / kChunk;
    std::vector<Chunk> chunks;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    // Each thread takes the next chunk not yet taken, until all are done or one has failed.
    const auto work = [&] {
        CompressContext compressor;
        ExpandContext expander;
        if (!compressor.Ready() || !expander.p) {
            failed = true;
            return;
        }
        for (std::size_t i = next++; i < nChunks && !failed; i = next++) {
            const std::string_view bytes = text.substr(i * kChunk, kChunk);
            chunks[i].nSize = bytes.size();
            chunks[i].compressed = CompressWith(compressor.p, bytes);
            const std::string_view compressed = chunks[i].compressed.View();
            if (compressed.empty() || !ExpandsTo(expander.p, compressed, bytes))
                failed = true;
        }
    };
    const unsigned nWorkers =
        static_cast<unsigned>(std::clamp<std::size_t>(nChunks, 1, std::max(nThreads, 1U)));
    try {
        chunks.resize(nChunks);
        std::vector<std::jthread> workers;
        for (unsigned i = 1; i < nWorkers; ++i)
            workers.emplace_back(work);
        work();
    } catch (const std::exception&) {
        // No memory for the list, or a thread that could not be started (the ones started finish when
        // the vector goes).
        failed = true;
    }
    m_expanded[0] = Pages::Map(kChunk);
    m_expanded[1] = Pages::Map(kChunk);
    m_pExpander = ZSTD_createDCtx();
    if (failed || !m_expanded[0].Data() || !m_expanded[1].Data() || !m_pExpander) {
        Release();
        return false;
    }
    m_chunks = std::move(chunks);
    m_nTextSize = text.size();
    return true;
}

std::size_t CCompressedText::CompressedSize() const {
    std::size_t n = 0;
    for (const Chunk& chunk : m_chunks)
        n += chunk.compressed.View().size();
    return n;
}

void CCompressedText::GiveBack(const Taker& take) {
    try {
        std::jthread expander;
        ExpandOnThread(expander, take);
    } catch (...) {
        Release();
        throw;
    }
    Release();
}

void CCompressedText::ExpandOnThread(std::jthread& expander, const Taker& take) {
    // One thread expands the chunks in order into the two buffers in turn, this one hands them over:
    // a buffer is written again only once the chunk in it has been taken.
    const std::size_t nChunks = m_chunks.size();
    bool bWhole[2] = {false, false};
    std::counting_semaphore<2> free(2);
    std::counting_semaphore<2> filled(0);
    std::atomic<bool> stop{false};
    const auto expandAll = [&] {
        for (std::size_t i = 0; i < nChunks; ++i) {
            free.acquire();
            if (stop)
                return;
            bWhole[i % 2] = TakeChunk(i, m_expanded[i % 2].Data());
            filled.release();
        }
    };
    try {
        expander = std::jthread(expandAll);
    } catch (const std::exception&) {
        ExpandAllHere(take);
        return;
    }
    for (std::size_t i = 0; i < nChunks; ++i) {
        filled.acquire();
        try {
            take(m_expanded[i % 2].Data(), m_chunks[i].nSize, bWhole[i % 2]);
        } catch (...) {
            // The buffer just handed over is free again, which lets a thread waiting for one see the stop;
            // it is joined before the buffers go.
            stop = true;
            free.release();
            expander.join();
            throw;
        }
        free.release();
    }
}

void CCompressedText::ExpandAllHere(const Taker& take) {
    // No thread to be had: each chunk is expanded here, just before it is handed over.
    for (std::size_t i = 0; i < m_chunks.size(); ++i) {
        const bool bWhole = TakeChunk(i, m_expanded[0].Data());
        take(m_expanded[0].Data(), m_chunks[i].nSize, bWhole);
    }
}

bool CCompressedText::TakeChunk(std::size_t i, char* pOut) {
    Chunk& chunk = m_chunks[i];
    const bool bWhole = ExpandWith(m_pExpander, chunk.compressed.View(), pOut, chunk.nSize);
    chunk.compressed = Pages();
    return bWhole;
}
