#pragma once
// The preview engine over Qt WebEngine, built as a plugin library that the program loads when the
// preview is first opened (app/PreviewPane).
#include "platform/PreviewEngine.h"

#include <QObject>

class CWebPreviewPlugin : public QObject, public IPreviewEngine {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VELMARK_PREVIEW_ENGINE_IID)
    Q_INTERFACES(IPreviewEngine)
public:
    CWebPreviewPlugin();
    QString MissingPackage() const override;
    std::unique_ptr<IPreviewPage> CreatePage(QWidget* parent, const PreviewSafety& safety) override;
};
