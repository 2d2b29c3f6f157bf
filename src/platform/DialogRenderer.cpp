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
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <map>
#include <set>

namespace {
using Kind = DialogControlTemplate::Kind;
// Statics longer than this many characters are shown on several lines (the longest sentence of the
// About box stays on one).
constexpr qsizetype kLongText = 120;

// Qt's default maximum length would cut a long text off without a word, even one set by the program.
QLineEdit* Unlimited(QLineEdit* pEdit) {
    pEdit->setMaxLength(std::numeric_limits<int>::max());
    return pEdit;
}

// A line edit as wide as a sample text needs (a colour row's six digits, its preview box), which says so
// to the layout.
class CSizedLineEdit : public QLineEdit {
public:
    CSizedLineEdit(const QString& sample, QWidget* pParent) : QLineEdit(pParent), m_sample(sample) {}
    QSize sizeHint() const override {
        QStyleOptionFrame option;
        initStyleOption(&option);
        const QSize text(fontMetrics().horizontalAdvance(m_sample), QLineEdit::sizeHint().height());
        return {style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, this).width(), text.height()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    QString m_sample;
};

// A long text broken into lines at blanks, none much wider than about sixty characters, so that it does
// not widen the dialog to its length; a plain label of lines says exactly what room it needs.
QString BrokenIntoLines(const QString& text, const QFontMetrics& metrics) {
    const int nMax = metrics.horizontalAdvance(QString(60, 'x'));
    QStringList lines;
    QString line;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + ' ' + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > nMax) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    lines << line;
    return lines.join('\n');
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
        // A colour row is one with a preview box, a disabled edit, in it.
        for (const DialogControlTemplate& control : controls)
            if (control.kind == Kind::Edit && control.bDisabled)
                m_colourRows.insert(control.nBeside != 0 ? control.nBeside : control.nID);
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
            if (control.bWide)
                MakeWide(*pWidget);
            if (const auto it = m_rows.find(control.nBeside); control.nBeside != 0 && it != m_rows.end()) {
                it->second->addWidget(pWidget);
                m_rowMembers[control.nBeside].push_back({pWidget, &control});
                continue;
            }
            auto* pRow = new QHBoxLayout;
            // A box after its text stays beside it, not pushed to the far edge of the row.
            pRow->addWidget(pWidget, control.bLeftText ? 0 : 1);
            if (control.bLeftText)
                pRow->addStretch(1);
            if (control.nID != 0) {
                m_rows[control.nID] = pRow;
                m_rowMembers[control.nID] = {{pWidget, &control}};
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

    // Sizes the fields of the rows that have controls beside them, once every row is complete.
    void SizeRows() {
        for (const auto& [nID, members] : m_rowMembers) {
            if (members.size() < 2)
                continue;
            const auto isBox = [](const RowMember& member) {
                return member.pTemplate->kind == Kind::Edit && member.pTemplate->bDisabled;
            };
            if (std::any_of(members.begin(), members.end(), isBox))
                SizeColourRow(*m_rows[nID], members);
            else if (IsTextField(*members.front().pTemplate) &&
                     std::any_of(members.begin() + 1, members.end(), [](const RowMember& member) {
                         return member.pTemplate->kind == Kind::Button;
                     }))
                // A field with a button beside it (Browse) holds a path or URL.
                MakeWide(*members.front().pWidget);
        }
    }

    // Lines up the field column of the dialog's own grids (the HTML 2 and the HTML 3 area): the label
    // column of each is as wide as the widest label of any.
    static void AlignColumns(const std::vector<QGridLayout*>& grids) {
        int nWidth = 0;
        for (QGridLayout* pGrid : grids)
            for (int nRow = 0; nRow < pGrid->rowCount(); ++nRow)
                if (QLayoutItem* pItem = pGrid->itemAtPosition(nRow, 0);
                    pItem && pItem->widget() && qobject_cast<QLabel*>(pItem->widget()))
                    nWidth = std::max(nWidth, pItem->sizeHint().width());
        for (QGridLayout* pGrid : grids)
            pGrid->setColumnMinimumWidth(0, nWidth);
    }

    QGridLayout* Html3Grid() const { return m_pHtml3Grid; }

private:
    struct RowMember {
        QWidget* pWidget;
        const DialogControlTemplate* pTemplate;
    };

    static bool IsTextField(const DialogControlTemplate& control) {
        return control.kind == Kind::Edit || control.kind == Kind::Combo;
    }

    // Wide enough to show a text of about fifty characters.
    static void MakeWide(QWidget& field) {
        field.setMinimumWidth(
            std::max(field.minimumWidth(), field.fontMetrics().horizontalAdvance(QString(50, 'x'))));
    }

    // A colour row holds six digits, a preview box, a Select button and perhaps a name list: each at
    // the size its content needs, the row's end left empty rather than a box stretched across it.
    static void SizeColourRow(QHBoxLayout& row, const std::vector<RowMember>& members) {
        // The longest colour name has seven letters.
        for (const RowMember& member : members)
            if (auto* pCombo = qobject_cast<QComboBox*>(member.pWidget))
                pCombo->setMinimumContentsLength(8);
        for (int i = 0; i < row.count(); ++i)
            row.setStretch(i, 0);
        row.addStretch(1);
    }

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
        m_pHtml3Grid = pGrid;
        pMain->addWidget(pArea);
        m_out.pHtml3Area = pArea;
        m_bHtml3 = true;
    }

    QWidget* Make(const DialogControlTemplate& control, QWidget* pParent) {
        switch (control.kind) {
        case Kind::Edit:
            if (control.bMultiLine)
                return new QPlainTextEdit(pParent);
            if (m_colourRows.count(control.nBeside != 0 ? control.nBeside : control.nID) != 0)
                return Unlimited(
                    new CSizedLineEdit(control.bDisabled ? QString(4, 'x') : QString(8, 'D'), pParent));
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
        return new QLabel(control.text.size() > kLongText
                              ? BrokenIntoLines(control.text, pParent->fontMetrics())
                              : control.text,
                          pParent);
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
    QGridLayout* m_pHtml3Grid = nullptr;
    std::map<UINT, QHBoxLayout*> m_rows;
    // The controls of each row with a number: its field first, then those beside it.
    std::map<UINT, std::vector<RowMember>> m_rowMembers;
    std::set<UINT> m_colourRows; // by the number of the row's field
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
    QGridLayout* pHtml2Grid = pGrid;
    renderer.Controls(dialogTemplate.controls, &dialog, pGrid, pMain);
    renderer.SizeRows();
    std::vector<QGridLayout*> grids{pHtml2Grid};
    if (renderer.Html3Grid())
        grids.push_back(renderer.Html3Grid());
    Renderer::AlignColumns(grids);
    // Window managers cut a title that does not fit beside their buttons: the dialog is at least as
    // wide as its title, in the bold face title bars use, with room for an icon and three buttons.
    QFont titleFont = dialog.font();
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    pMain->addStrut(title.horizontalAdvance(dialogTemplate.caption) + 8 * title.height());
    return out;
}
