// Every dialog template, rendered as the user sees it (offscreen; this test also runs at twice the scale),
// in each of its layouts: no text is cut off, no two controls overlap, path and URL fields show about
// fifty characters, a group's title is not repeated beside it, and an expanding dialog keeps its
// top-left corner on the screen. No dialog is wider than it needs on a small laptop's screen, its title
// fits beside a window manager's buttons, and its fields stand in one column, the plain ones equally wide.
#include "DialogTestSupport.h"

#include "dialogs/ExpandDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <set>
#include <string>

namespace {

std::vector<UINT> TemplateNumbers() {
    std::vector<UINT> numbers;
    for (const QString& name : QDir(":/dialogs").entryList({"*.json"}, QDir::Files))
        numbers.push_back(name.section('.', 0, 0).toUInt());
    return numbers;
}

std::string Describe(const QWidget* widget) {
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text();
    else if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    else if (auto* group = qobject_cast<const QGroupBox*>(widget))
        text = group->title();
    return QString("%1 \"%2\"").arg(widget->metaObject()->className(), text).toStdString();
}

// What the user sees of a shown dialog, checked in its present layout.
void CheckLayout(QDialog& window, const std::string& where) {
    QApplication::processEvents();
    std::vector<QWidget*> leaves;
    std::vector<QGroupBox*> groups;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window) || widget->isWindow())
            continue;
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            groups.push_back(group);
        else if (qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
                 qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget))
            if (!qobject_cast<QComboBox*>(widget->parentWidget())) // a combo's own line edit
                leaves.push_back(widget);
    }
    const auto rectOf = [&](const QWidget* widget) {
        return QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    };
    for (QWidget* widget : leaves) {
        const QSize need = widget->sizeHint();
        EXPECT_TRUE(widget->width() >= need.width() && widget->height() >= need.height())
            << where << ": " << Describe(widget) << " is cut off: " << widget->width() << "x"
            << widget->height() << " for " << need.width() << "x" << need.height();
        EXPECT_TRUE(window.rect().contains(rectOf(widget)))
            << where << ": " << Describe(widget) << " sticks out";
    }
    for (size_t i = 0; i < leaves.size(); ++i)
        for (size_t j = i + 1; j < leaves.size(); ++j)
            EXPECT_FALSE(rectOf(leaves[i]).intersects(rectOf(leaves[j])))
                << where << ": " << Describe(leaves[i]) << " overlaps " << Describe(leaves[j]);
    for (QGroupBox* group : groups) {
        EXPECT_GE(group->width(), group->minimumSizeHint().width()) << where << ": " << Describe(group);
        for (QWidget* widget : leaves) {
            if (group->isAncestorOf(widget))
                continue;
            EXPECT_FALSE(rectOf(group).intersects(rectOf(widget)))
                << where << ": " << Describe(group) << " overlaps " << Describe(widget);
            // Its title once: in the frame, not again as a label beside it.
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                EXPECT_NE(label->text(), group->title()) << where << ": the title of " << Describe(group);
            }
        }
    }
}

// The screen of a small laptop, in the logical pixels dialogs are laid out in at any scale.
constexpr QSize kSmallScreen(1366, 768);

void CheckSize(const QDialog& window, const QString& caption, const std::string& where) {
    EXPECT_LE(window.width(), kSmallScreen.width() * 55 / 100) << where << ": wider than it needs";
    EXPECT_LE(window.height(), kSmallScreen.height() - 48)
        << where << ": taller than the screen below a panel";
    QFont bold = window.font();
    bold.setBold(true);
    const QFontMetrics title(bold);
    // Room for the title, a window icon and three buttons, at least.
    EXPECT_GE(window.width(), title.horizontalAdvance(caption) + 4 * title.height())
        << where << ": a window manager would cut the title";
}

// The labelled fields of the dialog's own level (HTML 2 and HTML 3 areas alike) start at one x; the edits
// and combos among them that have nothing beside them are equally wide.
void CheckColumns(const CDialog& dialog, const CDialogTemplate& dialogTemplate, const std::string& where) {
    std::set<UINT> rowsWithMore;
    for (const DialogControlTemplate& control : dialogTemplate.controls)
        if (control.nBeside != 0)
            rowsWithMore.insert(control.nBeside);
    std::set<int> lefts, widths;
    for (const DialogControlTemplate& control : dialogTemplate.controls) {
        using Kind = DialogControlTemplate::Kind;
        const QWidget* widget = control.nID ? dialog.GetDlgItem(control.nID)->GetWidget() : nullptr;
        if (!widget || !widget->isVisible() || control.label.isEmpty() || control.kind == Kind::Group)
            continue;
        lefts.insert(widget->mapTo(dialog.GetDialogWindow(), QPoint(0, 0)).x());
        const bool bText = control.kind == Kind::Edit || (control.kind == Kind::Combo && !control.bDropList);
        if (bText && !control.bMultiLine && rowsWithMore.count(control.nID) == 0)
            widths.insert(widget->width());
    }
    EXPECT_LE(lefts.size(), 1u) << where << ": fields out of their column";
    EXPECT_LE(widths.size(), 1u) << where << ": text fields of different widths";
}

class DialogLayoutTest : public DialogTest {};

} // namespace

TEST_F(DialogLayoutTest, EveryTemplateFitsItsTextsInEachLayout) {
    const std::string scale = std::to_string(qRound(qApp->devicePixelRatio() * 100)) + "%";
    RecordProperty("scale", scale);
    for (UINT nID : TemplateNumbers()) {
        const auto pTemplate = LoadDialogTemplate(nID);
        ASSERT_TRUE(pTemplate) << nID;
        const std::string where = "dialog " + std::to_string(nID) + " at " + scale;
        op.script = [&](CDialog& dialog) {
            QDialog& window = *dialog.GetDialogWindow();
            window.show();
            CheckLayout(window, where + (pTemplate->nMarkerID ? ", HTML 2 layout" : ""));
            CheckSize(window, pTemplate->caption, where);
            if (pTemplate->nMarkerID) {
                const QRect area = window.screen()->availableGeometry();
                window.move(area.left() + 20, area.bottom() - window.frameGeometry().height() - 10);
                const QPoint topLeft = window.frameGeometry().topLeft();
                ASSERT_TRUE(dialog.ClickButton(pTemplate->nToggleID));
                CheckLayout(window, where + ", HTML 3 layout");
                CheckSize(window, pTemplate->caption, where + ", HTML 3 layout");
                const QRect frame = window.frameGeometry();
                EXPECT_TRUE(area.contains(frame) || frame.height() > area.height())
                    << where << ": the HTML 3 layout leaves the screen";
                EXPECT_EQ(frame.left(), topLeft.x()) << where << ": the dialog moved sideways";
            }
            CheckColumns(dialog, *pTemplate, where);
            dialog.EndDialog(IDCANCEL);
        };
        if (pTemplate->nMarkerID) {
            CExpandDialog dialog(nID);
            dialog.DoModal();
        } else {
            CDialog dialog(nID);
            dialog.DoModal();
        }
    }
}

TEST_F(DialogLayoutTest, PathAndUrlFieldsShowAboutFiftyCharacters) {
    op.script = [](CDialog& dialog) {
        QWidget* path = dialog.GetDlgItem(1113)->GetWidget();
        dialog.GetDialogWindow()->show();
        QApplication::processEvents();
        EXPECT_GE(path->width(), path->fontMetrics().horizontalAdvance(QString(45, 'x')));
        dialog.EndDialog(IDCANCEL);
    };
    CDialog preferences(185);
    preferences.DoModal();
}

// Check boxes whose text stands before the box ("NoFlow:", "in percentage" after the width it qualifies).
TEST_F(DialogLayoutTest, CheckBoxesWithTheirTextBeforeTheBox) {
    const struct {
        UINT nDialog;
        UINT nCheck;
    } cases[] = {{159, 1054}, {176, 1030}, {177, 1030}, {178, 1054},
                 {180, 1054}, {180, 1030}, {191, 1073}, {191, 1030}};
    for (const auto& c : cases) {
        op.script = [&](CDialog& dialog) {
            auto* box = qobject_cast<QCheckBox*>(dialog.GetDlgItem(c.nCheck)->GetWidget());
            ASSERT_NE(box, nullptr);
            dialog.GetDialogWindow()->show();
            QApplication::processEvents();
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
            const QRect text = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
            EXPECT_LT(text.left(), indicator.left())
                << "check box " << c.nCheck << " of dialog " << c.nDialog;
            dialog.EndDialog(IDCANCEL);
        };
        CDialog dialog(c.nDialog);
        dialog.DoModal();
    }
}
