#pragma once
// Dialog templates: the resource data of a dialog (dialogs/<number>.json), parsed once.
// The format is described in docs/dialogs.md.
#include "platform/CString.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

struct DialogControlTemplate {
    enum class Kind { Edit, Combo, Check, Radio, Button, Static, Group, Marker };
    UINT nID = 0; // 0 for a label or group box nobody refers to
    QString name; // what code, scripts and help pages call it ("IDC_WIDTH"); empty when unnamed
    Kind kind = Kind::Static;
    QString label;     // the label left of the field
    UINT nLabelID = 0; // the label's own control number (0: the label has none)
    bool bLabelDisabled = false;
    QString text;           // the control's own text (buttons, check boxes, radio buttons, statics)
    QStringList items;      // combo items, added in this order when the dialog opens
    bool bSorted = false;   // combo list kept in alphabetical order, case ignored
    bool bDropList = false; // combo offering a choice only, no edit part
    bool bAutoScroll = false;
    bool bMultiLine = false;
    bool bNewGroup = false; // a radio button that starts a new group although one precedes it
    bool bDisabled = false;
    bool bLeftText = false; // a check box whose text stands left of its box
    bool bWide = false;     // a field for a long text: as wide as a path or URL field
    UINT nBeside = 0;       // placed to the right of this control (a Browse or Select button)
    std::vector<DialogControlTemplate> children; // the controls inside a group box
};

struct DialogButtonTemplate {
    UINT nID = 0;
    QString text;
    QString name; // the default buttons are IDC_OK, IDC_CANCEL, IDC_HELP and IDC_HTML3_TOGGLE
};

struct CDialogTemplate {
    UINT nID = 0;
    QString name; // "IDD_LIST_ITEM"; empty when unnamed
    QString caption;
    // The top row: OK, Cancel and Help unless the template says otherwise, and the layout toggle
    // (button 4) when the dialog has a marker.
    std::vector<DialogButtonTemplate> buttons;
    // An expanding dialog's marker (the first control of the HTML 3 area) and the button that
    // switches the layouts ("toggle", 4 unless the template says otherwise); 0 without a marker.
    UINT nMarkerID = 0;
    UINT nToggleID = 0;
    std::vector<DialogControlTemplate> controls;
};

// The template of dialog nID; nullptr when there is none (or it cannot be read).
std::shared_ptr<const CDialogTemplate> LoadDialogTemplate(UINT nID);
// Parses a template; errors describes what was wrong (empty when nothing was).
std::shared_ptr<const CDialogTemplate> ParseDialogTemplate(const QJsonObject& object,
                                                           QString* errors = nullptr);
// Puts a template in place of (or beside) the compiled-in ones: for made-up dialogs in tests.
void RegisterDialogTemplate(std::shared_ptr<const CDialogTemplate> pTemplate);

// A label as the user reads it: no mnemonic mark, no accelerator text.
QString PlainLabel(QString label);
// A control's name: its label, else its own text, read plainly and without the colon after it.
QString ControlName(const DialogControlTemplate& control);
// The name the user reads for field nID: its own (ControlName), else that of the control it stands
// beside, else its group's title; empty when the template has no such field or nothing names it.
QString FieldName(const CDialogTemplate& dialogTemplate, UINT nID);
// The number of the control or top-row button named so in the template; 0 when none is.
UINT ControlOfName(const CDialogTemplate& dialogTemplate, const QString& name);
// Every control of the template, those inside group boxes included, in template order.
std::vector<const DialogControlTemplate*> AllControls(const CDialogTemplate& dialogTemplate);
