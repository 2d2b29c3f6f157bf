#include "platform/DataExchange.h"

#include "platform/Control.h"
#include "platform/DialogTemplate.h"
#include "platform/Operator.h"
#include "platform/Resources.h"
#include "resources/ids/Strings.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <climits>
#include <string>

namespace {
// A wrong control number would otherwise pass unseen unless a test touched the control.
bool ControlsChecked() {
#ifdef NDEBUG
    static const bool bCheck = qEnvironmentVariableIntValue("VELMARK_CHECK_CONTROLS") != 0;
    return bCheck;
#else
    return true;
#endif
}

// A control the template lacks has stopped debug builds and test runs in PrepareCtrl already; elsewhere
// the exchange goes on with a stand-in control.
CWnd& Control(CDataExchange* pDX, UINT nIDC) {
    static CWnd none;
    CWnd* pCtrl = pDX->PrepareCtrl(nIDC);
    return pCtrl ? *pCtrl : none;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// A refusal of the framework's own: its message names the field by the label the user reads beside
// it, where the field has one (nIDNamed, whose %1 is the name and whose numbers follow it).
[[noreturn]] void Refuse(CDataExchange* pDX, UINT nIDPlain, UINT nIDNamed, QStringList values) {
    const CDialogTemplate* pTemplate = pDX->m_pDlgWnd ? pDX->m_pDlgWnd->GetTemplate() : nullptr;
    const QString name = pTemplate ? FieldName(*pTemplate, pDX->m_idLastControl) : QString();
    if (!name.isEmpty())
        values.prepend(name);
    const QString message = LoadQString(name.isEmpty() ? nIDPlain : nIDNamed);
    // One pass over the message, so that a name holding "%2" stays as it is.
    const QString text = values.size() == 3   ? message.arg(values[0], values[1], values[2])
                         : values.size() == 2 ? message.arg(values[0], values[1])
                         : values.size() == 1 ? message.arg(values[0])
                                              : message;
    AfxMessageBox(text.toStdString(), MB_OK | MB_ICONEXCLAMATION);
    pDX->Fail();
}
} // namespace

void CheckDialogControl(const CExchangeDialog& dialog, UINT nID, bool bFound, const char* szUse) {
    if (!bFound && dialog.GetDialogWindow() && ControlsChecked())
        qFatal("Dialog %u has no control %u %s", dialog.GetTemplateID(), nID, szUse);
}

CDataExchange::CDataExchange(CExchangeDialog* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

CWnd* CDataExchange::PrepareCtrl(UINT nID) {
    m_idLastControl = nID;
    CWnd* pCtrl = m_pDlgWnd ? m_pDlgWnd->FindDlgItem(nID) : nullptr;
    // Its direct callers (a dialog's own exchange) pass numbers as the DDX_ helpers do.
    if (m_pDlgWnd)
        CheckDialogControl(*m_pDlgWnd, nID, pCtrl != nullptr, "to exchange");
    m_bEditLastControl = pCtrl && (pCtrl->IsEdit() || (pCtrl->IsComboBox() && !pCtrl->IsDropList()));
    return pCtrl;
}

CWnd* CDataExchange::PrepareEditCtrl(UINT nID) {
    return PrepareCtrl(nID);
}

void CDataExchange::Fail() {
    if (m_pDlgWnd && m_idLastControl != 0)
        m_pDlgWnd->GotoDlgCtrl(m_pDlgWnd->GetDlgItem(m_idLastControl));
    throw CUserException();
}

bool ParseWholeNumber(const CString& text, int& value) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool bNegative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        bNegative = text[i++] == '-';
    const size_t nDigits = i;
    long long number = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        number = number * 10 + (text[i++] - '0');
        if (number > static_cast<long long>(INT_MAX) + 1)
            return false;
    }
    if (i == nDigits)
        return false;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    if (i != text.size())
        return false;
    if (bNegative)
        number = -number;
    if (number > INT_MAX || number < INT_MIN)
        return false;
    value = static_cast<int>(number);
    return true;
}

int TextLengthInCharacters(const CString& text) {
    // Continuation bytes of UTF-8 (10xxxxxx) do not start a character.
    return static_cast<int>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

CString AfxFormatString1(UINT nIDS, const CString& str1) {
    return LoadQString(nIDS).replace("%1", QString::fromStdString(str1)).toStdString();
}

CString AfxFormatString2(UINT nIDS, const CString& str1, const CString& str2) {
    return LoadQString(nIDS)
        .replace("%1", QString::fromStdString(str1))
        .replace("%2", QString::fromStdString(str2))
        .toStdString();
}

void DDX_Text(CDataExchange* pDX, UINT nIDC, CString& value) {
    CWnd& ctrl = Control(pDX, nIDC);
    if (pDX->m_bSaveAndValidate)
        value = ctrl.GetWindowText();
    else
        ctrl.SetWindowText(value);
}

void DDX_Text(CDataExchange* pDX, UINT nIDC, int& value) {
    CWnd& ctrl = Control(pDX, nIDC);
    if (!pDX->m_bSaveAndValidate) {
        ctrl.SetWindowText(std::to_string(value));
        return;
    }
    if (!ParseWholeNumber(ctrl.GetWindowText(), value))
        Refuse(pDX, IDP_PARSE_INT, IDP_PARSE_INT_NAMED, {});
}

void DDX_Check(CDataExchange* pDX, UINT nIDC, BOOL& value) {
    CWnd& ctrl = Control(pDX, nIDC);
    if (pDX->m_bSaveAndValidate)
        value = ctrl.GetCheck() == 1;
    else
        ctrl.SetCheck(value ? 1 : 0);
}

void DDX_Check(CDataExchange* pDX, UINT nIDC, int& value) {
    CWnd& ctrl = Control(pDX, nIDC);
    if (pDX->m_bSaveAndValidate)
        value = ctrl.GetCheck();
    else
        ctrl.SetCheck(value == 1 ? 1 : 0);
}

void DDX_Radio(CDataExchange* pDX, UINT nIDC, int& value) {
    pDX->PrepareCtrl(nIDC);
    const std::vector<UINT>* pGroup = nullptr;
    for (const std::vector<UINT>& group : pDX->m_pDlgWnd->GetRadioGroups())
        if (!group.empty() && group.front() == nIDC)
            pGroup = &group;
    // A button that is not the first of its group is no radio group to exchange.
    CheckDialogControl(*pDX->m_pDlgWnd, nIDC, pGroup != nullptr, "to exchange");
    if (!pGroup)
        return;
    if (pDX->m_bSaveAndValidate) {
        value = -1;
        for (size_t i = 0; i < pGroup->size(); ++i)
            if (pDX->m_pDlgWnd->GetDlgItem((*pGroup)[i])->GetCheck()) {
                value = static_cast<int>(i);
                break;
            }
        return;
    }
    for (size_t i = 0; i < pGroup->size(); ++i)
        pDX->m_pDlgWnd->GetDlgItem((*pGroup)[i])->SetCheck(static_cast<int>(i) == value ? 1 : 0);
}

void DDX_CBString(CDataExchange* pDX, UINT nIDC, CString& value) {
    CWnd& ctrl = Control(pDX, nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = ctrl.GetWindowText();
        return;
    }
    // The first item that begins with the text is selected; otherwise nothing is, and a drop-down
    // combo shows the text itself.
    const int nIndex = value.empty() ? -1 : ctrl.FindString(-1, value);
    ctrl.SetCurSel(nIndex);
    if (nIndex < 0 && !ctrl.IsDropList())
        ctrl.SetWindowText(value);
}

void DDX_CBIndex(CDataExchange* pDX, UINT nIDC, int& index) {
    CWnd& ctrl = Control(pDX, nIDC);
    if (pDX->m_bSaveAndValidate)
        index = ctrl.GetCurSel();
    else
        ctrl.SetCurSel(index);
}

void DDX_Control(CDataExchange* pDX, UINT nIDC, CWnd& rControl) {
    CWnd* pCtrl = pDX->PrepareCtrl(nIDC);
    if (pCtrl && rControl.GetWidget() != pCtrl->GetWidget())
        rControl.Attach(*pCtrl);
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars) {
    if (!pDX->m_bSaveAndValidate) {
        // Only an edit control can be told to stop taking characters; a combo is checked on OK only.
        CWnd* pCtrl = pDX->m_pDlgWnd->GetDlgItem(pDX->m_idLastControl);
        if (pCtrl && pCtrl->IsEdit())
            pCtrl->LimitText(nChars);
        return;
    }
    if (TextLengthInCharacters(value) > nChars)
        Refuse(pDX, IDP_PARSE_STRING_SIZE, IDP_PARSE_STRING_SIZE_NAMED, {QString::number(nChars)});
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    Refuse(pDX, IDP_PARSE_INT_RANGE, IDP_PARSE_INT_RANGE_NAMED,
           {QString::number(minVal), QString::number(maxVal)});
}
