#include "editor/FixedTags.h"
#include "editor/VelmarkView.h"
#include "platform/Resources.h"
#include "resources/resource.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

// A single window holding one view, with the tag commands in a menu.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    auto* view = new CVelmarkView(&window);
    window.setCentralWidget(view);
    window.setWindowTitle(QString::fromStdString(LoadString(57344)));
    QMenu* edit = window.menuBar()->addMenu("&Edit");
    QMenu* tags = window.menuBar()->addMenu("&Tags");
    auto add = [view](QMenu* menu, UINT nID, const QString& label) {
        QAction* action = menu->addAction(label);
        QObject::connect(action, &QAction::triggered, view, [view, nID] { view->OnCmdMsg(nID); });
        QObject::connect(menu, &QMenu::aboutToShow, action, [view, action, nID] {
            CCmdUI cmdUI(nID);
            view->OnUpdateCmdMsg(cmdUI);
            action->setEnabled(cmdUI.m_bEnabled);
        });
    };
    add(edit, ID_EDIT_UNDO, "&Undo");
    add(edit, ID_REPEAT_TAGS, "R&epeat Last Tag Insertion");
    for (const FixedTag& tag : FixedTags())
        add(tags, tag.nCommand, QString::fromStdString(LoadString(tag.nCommand)));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
