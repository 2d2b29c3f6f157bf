#pragma once
// A document with its real view and an operator that records every modal moment, in a fresh folder.
#include "RecordingOperator.h"
#include "ScopedProfile.h"

#include "app/VelmarkDoc.h"
#include "editor/VelmarkView.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

// A further document with a view of its own, for cases that each want a fresh one.
struct DocumentWithView {
    DocumentWithView() {
        doc.SetView(&view);
        view.SetDocument(&doc);
    }
    // Opens a file as File Open does.
    bool Open(const QString& path) {
        const bool bOk = doc.OnOpenDocument(path);
        view.OnInitialUpdate();
        return bOk;
    }

    CVelmarkDoc doc;
    CVelmarkView view;
};

class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(tempProfile.IsValid());
        SetOperator(&op);
        view = std::make_unique<CVelmarkView>();
        doc.SetView(view.get());
        view->SetDocument(&doc);
    }
    void TearDown() override {
        view.reset();
        SetOperator(nullptr);
    }
    QString Path(const QString& name) const { return dir.filePath(name); }
    QString Write(const QString& name, const QByteArray& bytes) const {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    // Opens a file as File Open does.
    bool Open(const QString& path) {
        const bool bOk = doc.OnOpenDocument(path);
        view->OnInitialUpdate();
        return bOk;
    }
    QByteArray Text() const { return view->GetTextBytes(); }

    ScopedProfile tempProfile;
    QTemporaryDir dir;
    CRecordingOperator op;
    CVelmarkDoc doc;
    std::unique_ptr<CVelmarkView> view;
};
