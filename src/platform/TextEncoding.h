#pragma once
// The two encodings a document can be in: UTF-8 when its bytes are valid UTF-8, otherwise the
// single-byte Windows-1252 code page. Bytes are never converted on load or save; these helpers turn
// the user's text (keyboard, clipboard, dialogs) into the document's bytes and back.
#include <QByteArray>
#include <QString>

#include <cstddef>

// Checks UTF-8 validity of a text that arrives in pieces (a file read in chunks): strict, so
// overlong forms, surrogates and code points above U+10FFFF are invalid.
class CUtf8Validator {
public:
    void Feed(const char* data, std::size_t size);
    bool IsValid() const { return m_bValid && m_nNeed == 0; }
    // No byte so far has broken the rules; the last character may still be waiting for its bytes.
    bool StillValid() const { return m_bValid; }

private:
    bool m_bValid = true;
    int m_nNeed = 0;           // continuation bytes still expected
    unsigned char m_lo = 0x80; // allowed range of the next continuation byte
    unsigned char m_hi = 0xBF;
};

bool IsValidUtf8(const char* data, std::size_t size);

// Windows-1252. The five bytes the code page leaves undefined map to the C1 control with the same
// number, so every byte string decodes and encodes back unchanged.
QString DecodeWindows1252(const char* data, std::size_t size);
// A character the code page lacks becomes an HTML numeric character reference ("&#8364;" style), which
// keeps its meaning in an HTML document instead of turning it into a question mark.
QByteArray EncodeWindows1252(const QString& text);

// Every line end of text (CR LF, a CR or an LF alone) as eol: what a paste or a command brings takes the
// document's own line end.
QByteArray WithLineEnds(const QByteArray& text, const char* eol);
