#pragma once
// The About box (dialog 100): the program's icon, its name and version, what it is, and OK.
#include <QDialog>

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};
