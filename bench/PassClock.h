#pragma once
// Where the event loop's time goes: the benchmarks' application times every event it dispatches at the
// outermost level (an event sent while another is handled counts in that one), by its receiver's class
// (a timer's by its owner's, so that the controls' idle timers stand apart) and the event's type.
#include <QApplication>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <utility>
#include <vector>

class CBenchApplication : public QApplication {
public:
    using QApplication::QApplication;
    static CBenchApplication* Instance() { return dynamic_cast<CBenchApplication*>(qApp); }

    struct Source {
        std::string name; // "class/event type"
        double longestMs = 0;
        double totalMs = 0;
        int count = 0;
        std::vector<double> ms; // every dispatch's, in order
        // The dispatch at fraction of the sorted times (0.5: the median).
        double At(double fraction) const {
            if (ms.empty())
                return 0;
            std::vector<double> sorted = ms;
            std::sort(sorted.begin(), sorted.end());
            return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(fraction * sorted.size()))];
        }
    };
    void Reset() { m_sources.clear(); }
    // The sources since the last Reset, the longest dispatch first.
    std::vector<Source> Sources() const {
        std::vector<Source> sources;
        for (const auto& [key, source] : m_sources)
            sources.push_back(source);
        std::sort(sources.begin(), sources.end(),
                  [](const Source& a, const Source& b) { return a.longestMs > b.longestMs; });
        return sources;
    }

    bool notify(QObject* receiver, QEvent* event) override {
        if (m_nDepth > 0)
            return QApplication::notify(receiver, event);
        QObject* pNamed = receiver->inherits("QTimer") && receiver->parent() ? receiver->parent() : receiver;
        const Key key{pNamed->metaObject()->className(), event->type()};
        ++m_nDepth;
        const auto start = std::chrono::steady_clock::now();
        const bool bResult = QApplication::notify(receiver, event);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        --m_nDepth;
        Source& source = m_sources[key];
        if (source.name.empty())
            source.name = std::string(key.first) + "/" + std::to_string(key.second);
        source.longestMs = std::max(source.longestMs, ms);
        source.totalMs += ms;
        ++source.count;
        source.ms.push_back(ms);
        return bResult;
    }

private:
    using Key = std::pair<const char*, int>; // class names are static strings
    int m_nDepth = 0;
    std::map<Key, Source> m_sources;
};
