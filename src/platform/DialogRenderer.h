#pragma once
// The one renderer of dialog templates: builds the widgets of any template into a QDialog with Qt
// layouts. The top row holds the push buttons; below it, labels on the left and fields on the right,
// side buttons beside their field; everything from the marker on forms the HTML 3 area, below a
// divider, which the expanding dialogs hide and disable.
#include "platform/DialogTemplate.h"

#include <QDialog>

#include <vector>

struct RenderedControl {
    UINT nID = 0;
    QWidget* pWidget = nullptr;
    const DialogControlTemplate* pTemplate = nullptr; // nullptr for the top-row buttons and labels
    UINT nLabelFor = 0;                               // a numbered label: the number of its field
};

struct RenderedDialog {
    std::vector<RenderedControl> controls; // every numbered control, in template order
    std::vector<QWidget*> html3Widgets;    // controls, labels and group boxes of the HTML 3 area
    QWidget* pHtml3Area = nullptr;         // nullptr when the dialog has no marker
    std::vector<std::vector<UINT>> radioGroups;
};

RenderedDialog RenderDialog(const CDialogTemplate& dialogTemplate, QDialog& dialog);
