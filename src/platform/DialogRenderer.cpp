#include "platform/DialogRenderer.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <map>

namespace {
using Kind = DialogControlTemplate::Kind;

// Qt's default maximum length would cut a long text off without a word, even one set by the program.
QLineEdit* Unlimited(QLineEdit* pEdit) {
    pEdit->setMaxLength(std::numeric_limits<int>::max());
    return pEdit;
}

class Renderer {
public:
    Renderer(QDialog& dialog, RenderedDialog& out) : m_dialog(dialog), m_out(out) {}

    void TopRow(const std::vector<DialogButtonTemplate>& buttons, QVBoxLayout* pLayout) {
        auto* pRow = new QHBoxLayout;
        for (const DialogButtonTemplate& button : buttons) {
            auto* pButton = new QPushButton(button.text, &m_dialog);
            pButton->setAutoDefault(false);
            pButton->setDefault(button.nID == 1);
            pRow->addWidget(pButton);
            Register(button.nID, pButton, nullptr);
        }
        pRow->addStretch();
        pLayout->addLayout(pRow);
    }

    // Lays out one level of controls (the dialog's, or a group box's) into a grid.
    void Controls(const std::vector<DialogControlTemplate>& controls, QWidget* pParent, QGridLayout* pGrid,
                  QVBoxLayout* pMain) {
        for (const DialogControlTemplate& control : controls) {
            if (control.kind == Kind::Marker) {
                // Only the dialog's own level can be divided.
                if (pMain && !m_bHtml3)
                    StartHtml3Area(control, pMain, pGrid);
                continue;
            }
            if (control.kind != Kind::Radio)
                m_pRadioGroup = nullptr;
            QWidget* pWidget = Make(control, pParent);
            Register(control.nID, pWidget, &control);
            if (const auto it = m_rows.find(control.nBeside); control.nBeside != 0 && it != m_rows.end()) {
                it->second->addWidget(pWidget);
                // A field with a Browse or Select button beside it holds a path or URL: wide enough to
                // show one of about fifty characters.
                if (QWidget* pField = m_fields[control.nBeside]; pField && control.kind == Kind::Button)
                    pField->setMinimumWidth(std::max(
                        pField->minimumWidth(), pField->fontMetrics().horizontalAdvance(QString(50, 'x'))));
                continue;
            }
            auto* pRow = new QHBoxLayout;
            // A box after its text stays beside it, not pushed to the far edge of the row.
            pRow->addWidget(pWidget, control.bLeftText ? 0 : 1);
            if (control.bLeftText)
                pRow->addStretch(1);
            if (control.nID != 0) {
                m_rows[control.nID] = pRow;
                m_fields[control.nID] = pWidget;
            }
            const int nRow = pGrid->rowCount();
            // A group box shows its title itself; a label beside it would say it twice.
            if (!control.label.isEmpty() && control.kind != Kind::Group) {
                auto* pLabel = new QLabel(control.label, pParent);
                pLabel->setBuddy(pWidget);
                pLabel->setEnabled(!control.bLabelDisabled);
                Area(pLabel);
                if (control.nLabelID != 0)
                    m_out.controls.push_back({control.nLabelID, pLabel, nullptr, control.nID});
                pGrid->addWidget(pLabel, nRow, 0);
                pGrid->addLayout(pRow, nRow, 1);
            } else {
                pGrid->addLayout(pRow, nRow, 0, 1, 2);
            }
        }
    }

private:
    void StartHtml3Area(const DialogControlTemplate& marker, QVBoxLayout* pMain, QGridLayout*& pGrid) {
        // The marker itself stays hidden; the visible divider belongs to the area it opens.
        auto* pMarker = new QFrame(&m_dialog);
        pMarker->hide();
        Register(marker.nID, pMarker, &marker);
        auto* pArea = new QWidget(&m_dialog);
        auto* pAreaLayout = new QVBoxLayout(pArea);
        pAreaLayout->setContentsMargins(0, 0, 0, 0);
        auto* pDivider = new QFrame(pArea);
        pDivider->setFrameShape(QFrame::HLine);
        pDivider->setFrameShadow(QFrame::Sunken);
        pAreaLayout->addWidget(pDivider);
        pGrid = new QGridLayout;
        pGrid->setColumnStretch(1, 1);
        pAreaLayout->addLayout(pGrid);
        pMain->addWidget(pArea);
        m_out.pHtml3Area = pArea;
        m_bHtml3 = true;
    }

    QWidget* Make(const DialogControlTemplate& control, QWidget* pParent) {
        switch (control.kind) {
        case Kind::Edit:
            if (control.bMultiLine)
                return new QPlainTextEdit(pParent);
            return Unlimited(new QLineEdit(pParent));
        case Kind::Combo: {
            auto* pCombo = new QComboBox(pParent);
            pCombo->setEditable(!control.bDropList);
            if (pCombo->isEditable()) {
                // The user's text stays as typed: no completion, and Enter adds nothing to the list.
                pCombo->setCompleter(nullptr);
                pCombo->setInsertPolicy(QComboBox::NoInsert);
                Unlimited(pCombo->lineEdit());
            }
            pCombo->setMinimumContentsLength(24);
            pCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            return pCombo;
        }
        case Kind::Check: {
            auto* pCheck = new QCheckBox(control.text, pParent);
            if (control.bLeftText)
                pCheck->setLayoutDirection(Qt::RightToLeft);
            return pCheck;
        }
        case Kind::Radio: {
            auto* pRadio = new QRadioButton(control.text, pParent);
            if (!m_pRadioGroup || control.bNewGroup) {
                m_pRadioGroup = new QButtonGroup(&m_dialog);
                m_out.radioGroups.emplace_back();
            }
            m_pRadioGroup->addButton(pRadio);
            m_out.radioGroups.back().push_back(control.nID);
            return pRadio;
        }
        case Kind::Button: {
            auto* pButton = new QPushButton(control.text, pParent);
            pButton->setAutoDefault(false);
            return pButton;
        }
        case Kind::Group: {
            auto* pGroup = new QGroupBox(control.label.isEmpty() ? control.text : control.label, pParent);
            auto* pGrid = new QGridLayout(pGroup);
            pGrid->setColumnStretch(1, 1);
            // The children are laid out inside; a group box is one row of the level around it.
            Area(pGroup);
            Controls(control.children, pGroup, pGrid, nullptr);
            m_pRadioGroup = nullptr;
            return pGroup;
        }
        case Kind::Static:
        case Kind::Marker:
            break;
        }
        return new QLabel(control.text, pParent);
    }

    void Register(UINT nID, QWidget* pWidget, const DialogControlTemplate* pTemplate) {
        if (pTemplate && pTemplate->bDisabled)
            pWidget->setEnabled(false);
        Area(pWidget);
        if (nID != 0)
            m_out.controls.push_back({nID, pWidget, pTemplate});
    }

    void Area(QWidget* pWidget) {
        if (m_bHtml3 && std::find(m_out.html3Widgets.begin(), m_out.html3Widgets.end(), pWidget) ==
                            m_out.html3Widgets.end())
            m_out.html3Widgets.push_back(pWidget);
    }

    QDialog& m_dialog;
    RenderedDialog& m_out;
    bool m_bHtml3 = false;
    QButtonGroup* m_pRadioGroup = nullptr;
    std::map<UINT, QHBoxLayout*> m_rows;
    std::map<UINT, QWidget*> m_fields;
};
} // namespace

RenderedDialog RenderDialog(const CDialogTemplate& dialogTemplate, QDialog& dialog) {
    RenderedDialog out;
    dialog.setWindowTitle(dialogTemplate.caption);
    auto* pMain = new QVBoxLayout(&dialog);
    // The dialog always takes the size its visible parts need: hiding the HTML 3 area shrinks it.
    pMain->setSizeConstraint(QLayout::SetFixedSize);
    Renderer renderer(dialog, out);
    renderer.TopRow(dialogTemplate.buttons, pMain);
    auto* pGrid = new QGridLayout;
    pGrid->setColumnStretch(1, 1);
    pMain->addLayout(pGrid);
    renderer.Controls(dialogTemplate.controls, &dialog, pGrid, pMain);
    return out;
}
