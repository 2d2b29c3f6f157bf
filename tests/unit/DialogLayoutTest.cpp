// Every dialog template, rendered as the user sees it (offscreen; this test also runs at twice the scale),
// in each of its layouts: no text is cut off, no two controls overlap, path and URL fields show about
// fifty characters, a group's title is not repeated beside it, and an expanding dialog keeps its
// top-left corner on the screen.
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
            if (pTemplate->nMarkerID) {
                const QRect area = window.screen()->availableGeometry();
                window.move(area.left() + 20, area.bottom() - window.frameGeometry().height() - 10);
                const QPoint topLeft = window.frameGeometry().topLeft();
                ASSERT_TRUE(dialog.ClickButton(pTemplate->nToggleID));
                CheckLayout(window, where + ", HTML 3 layout");
                const QRect frame = window.frameGeometry();
                EXPECT_TRUE(area.contains(frame) || frame.height() > area.height())
                    << where << ": the HTML 3 layout leaves the screen";
                EXPECT_EQ(frame.left(), topLeft.x()) << where << ": the dialog moved sideways";
            }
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
