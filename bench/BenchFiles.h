#pragma once
// Documents for the benchmarks: HTML-ish lines of about 80 bytes with CR LF ends, written once into the
// temporary folder and kept there between runs.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cctype>
#include <iterator>
#include <random>
#include <string>

inline QByteArray BenchLines(qint64 size) {
    const QByteArray line =
        "<P>The quick brown fox jumps over the lazy dog, again and again and bold.</P>\r\n";
    QByteArray text;
    text.reserve(size + line.size());
    while (text.size() < size)
        text += line;
    text.truncate(size);
    return text;
}

// The file of megabytes MiB, whole lines but the last, made when it is missing or of another size. A
// Windows-1252 one has a curly quote (0x93, not UTF-8) in its first line and is then held in single bytes.
inline QString BenchFile(int megabytes, bool bWindows1252 = false) {
    const qint64 size = qint64(megabytes) << 20;
    const QString path = QDir::temp().filePath(
        QString("velmark-bench-%1mb%2.htm").arg(megabytes).arg(bWindows1252 ? "-1252" : ""));
    if (QFileInfo(path).size() != size) {
        QByteArray text = BenchLines(size);
        if (bWindows1252)
            text[3] = '\x93';
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text);
    }
    return path;
}

// A page of about 1 MiB as people write them: headings, paragraphs of words in no fixed order, links,
// lists, a table, attributes with numbers, indentation.
inline std::string VariedPage() {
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

// size bytes of the varied page over and over.
inline QByteArray VariedPages(qint64 size) {
    const std::string page = VariedPage();
    QByteArray text;
    text.reserve(size + static_cast<qint64>(page.size()));
    while (text.size() < size)
        text.append(page.data(), static_cast<qsizetype>(page.size()));
    text.truncate(size);
    return text;
}

// 100 MiB of the varied page, written once into the temporary folder like BenchFile's.
inline QString VariedPagesFile() {
    constexpr qint64 size = qint64{100} << 20;
    const QString path = QDir::temp().filePath("velmark-bench-100mb-pages.htm");
    if (QFileInfo(path).size() != size) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(VariedPages(size));
    }
    return path;
}
