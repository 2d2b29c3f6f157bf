#pragma once
// The preview's browser engine. It lives in a plugin library of its own (src/preview), loaded the first
// time the preview is opened, so that the program neither links the engine nor pays for it at start.
// This header is all the two share: plain interfaces over Qt's core and widgets.
#include <QByteArray>
#include <QString>
#include <QtPlugin>

#include <functional>
#include <memory>

class QWidget;

// What the page may do beyond showing local files: both off unless the user allows them.
struct PreviewSafety {
    bool bAllowNetwork = false;
    bool bAllowScripts = false;
    bool operator==(const PreviewSafety&) const = default;
};

// One rendered page: the widget in the preview pane.
class IPreviewPage {
public:
    virtual ~IPreviewPage() = default;
    virtual QWidget* Widget() = 0;
    // Shows html (bytes in charset, "utf-8" or "windows-1252") as the document at path, an absolute file
    // path whose folder is the base of relative links; an empty path (a document never saved) has no
    // folder, and then no relative link loads. Shown again at the same path, the page keeps its scroll
    // position.
    virtual void Show(const QByteArray& html, const QByteArray& charset, const QString& path) = 0;
    // Brings the index-th element (from 0) named tag (lower-case letters and digits) into view when it is
    // out of it, once the page shown last has loaded.
    virtual void ScrollToElement(const QByteArray& tag, int index) = 0;
    // Applies to the pages shown from now on.
    virtual void SetSafety(const PreviewSafety& safety) = 0;
    // Requests to the network refused since the last Show.
    virtual int BlockedRequests() const = 0;
    // Whether the page shown last has finished loading.
    virtual bool IsLoaded() const = 0;
    // Told when a page has loaded and whenever a request is refused.
    std::function<void()> m_onChanged;
};

class IPreviewEngine {
public:
    virtual ~IPreviewEngine() = default;
    // The Debian package the engine lacks to run, or empty when it can run.
    virtual QString MissingPackage() const = 0;
    virtual std::unique_ptr<IPreviewPage> CreatePage(QWidget* parent, const PreviewSafety& safety) = 0;
};

#define VELMARK_PREVIEW_ENGINE_IID "org.velmark.PreviewEngine/1"
Q_DECLARE_INTERFACE(IPreviewEngine, VELMARK_PREVIEW_ENGINE_IID)
