// Edit > Edit Tag on a real view with the program's builders: every dialog reads back what it wrote and
// writes it again unchanged; a field changed writes what the builder writes for the changed form; tags
// written by hand keep what the dialog does not know; the dialog chosen for an element.
#include "DialogTestSupport.h"
#include "FillDialog.h"
#include "ScopedProfile.h"

#include "builders/Builders.h"
#include "builders/TagEditing.h"
#include "dialogs/ExpandDialog.h"
#include "editor/VelmarkView.h"
#include "html/ElementCatalogue.h"
#include "platform/Document.h"
#include "platform/MenuData.h"
#include "platform/Profile.h"
#include "platform/Resources.h"
#include "resources/ids/Breaks.h"
#include "resources/ids/ExtensionImages.h"
#include "resources/ids/Headings.h"
#include "resources/ids/Images.h"
#include "resources/ids/Links.h"
#include "resources/ids/Lists.h"
#include "resources/ids/MicrosoftTables.h"
#include "resources/ids/MicrosoftText.h"
#include "resources/ids/NetscapeTables.h"
#include "resources/ids/NetscapeText.h"
#include "resources/ids/Structure.h"
#include "resources/ids/Tables3.h"
#include "resources/resource.h"

#include <QJsonObject>

using namespace html;

namespace {

class EditOperator : public TestOperator {
public:
    void Report(const QString& event, const QJsonObject& fields) override {
        if (event == "tag")
            reports.push_back(fields);
    }
    std::vector<QJsonObject> reports;
};

class EditTagTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tempProfile.IsValid());
        SetOperator(&op);
        view = std::make_unique<CVelmarkView>();
        view->SetDocument(&doc);
        AttachBuilders(*view);
    }
    void TearDown() override { SetOperator(nullptr); }

    CString Text() const { return view->GetTextBytes().toStdString(); }
    // The text, with the caret where "|" stands.
    void Put(CString marked) {
        const size_t bar = marked.find('|');
        marked.erase(bar, 1);
        view->SetTextBytes(QByteArray::fromStdString(marked));
        view->SetSel(static_cast<int>(bar), static_cast<int>(bar));
    }
    // Runs a command with the script for its dialog; the dialog's number, 0 when none opened.
    UINT Run(UINT nCommand, std::function<void(CDialog&)> script) {
        UINT nOpened = 0;
        op.script = [&](CDialog& dialog) {
            nOpened = dialog.GetTemplateID();
            script(dialog);
        };
        op.reports.clear();
        op.messages.clear();
        view->OnCmdMsg(nCommand);
        op.script = nullptr;
        return nOpened;
    }
    // The first start tag of the text.
    std::optional<Tag> FirstStartTag() const {
        const std::string text = Text();
        const StringTagText source(text);
        const TagReader reader(source);
        int pos = 0;
        while (std::optional<Tag> tag = reader.NextTag(pos, source.Length())) {
            if (tag->kind == TagKind::Start)
                return tag;
            pos = tag->nEnd;
        }
        return std::nullopt;
    }
    CString TagText(const Tag& tag) const { return Text().substr(tag.nStart, tag.nEnd - tag.nStart); }

    ScopedProfile tempProfile;
    EditOperator op;
    CDocument doc;
    std::unique_ptr<CVelmarkView> view;
};

const auto kOk = [](CDialog& dialog) { dialog.ClickButton(IDOK); };
const auto kCancel = [](CDialog& dialog) { dialog.ClickButton(IDCANCEL); };

} // namespace

// For every dialog command, in three forms (the minimum, every field of the HTML 2 layout, every field
// of the HTML 3 layout): what the command wrote, edited and confirmed unchanged, stays byte for byte;
// and its minimal tag edited with the fields filled becomes the tag the command writes filled.
TEST_F(EditTagTest, EveryDialogReadsBackWhatItWrote) {
    const QJsonObject pages = LoadJsonResource("help/commands.json").object();
    for (auto it = pages.begin(); it != pages.end(); ++it) {
        const UINT nCommand = CommandOfKey(it.key());
        const UINT nDialog = static_cast<UINT>(it.value().toObject()["dialog"].toInt());
        if (nDialog == 0 || !FindTagEditor(nCommand))
            continue;
        for (const bool bHtml3 : {false, true}) {
            SCOPED_TRACE(testing::Message() << "command " << nCommand << (bHtml3 ? ", HTML 3" : ", HTML 2"));
            const auto fill = [bHtml3](CDialog& dialog) { FillEveryField(dialog, bHtml3); };
            // The minimum, then the filled-in form, each written over a selected word.
            CString filledTag, filledText;
            for (const bool bFilled : {false, true}) {
                Put("|text");
                view->SetSel(0, 4);
                Run(nCommand, bFilled ? std::function<void(CDialog&)>(fill) : kOk);
                const CString written = Text();
                const std::optional<Tag> tag = FirstStartTag();
                // A dialog that writes nothing without its fields (an image needs its source).
                if (!tag && !bFilled)
                    continue;
                ASSERT_TRUE(tag);
                if (bFilled) {
                    filledTag = TagText(*tag);
                    filledText = written;
                }
                view->SetSel(tag->nStart + 1, tag->nStart + 1);
                const UINT nOpened = Run(ID_EDIT_TAG, kOk);
                EXPECT_EQ(Text(), written);
                EXPECT_NE(nOpened, 0u) << tag->Element();
            }
            // The minimal tag, filled in through Edit Tag with its own dialog, is the filled tag.
            Put("|text");
            view->SetSel(0, 4);
            Run(nCommand, kOk);
            const std::optional<Tag> tag = FirstStartTag();
            if (!tag)
                continue;
            view->SetSel(tag->nStart + 1, tag->nStart + 1);
            // Only the command's own dialog writes its filled form; a plainer one may be chosen.
            op.reports.clear();
            const CString before = Text();
            const std::function<void(CDialog&)> script = [&](CDialog& dialog) {
                if (!op.reports.empty() && op.reports[0]["builder"].toInt() == static_cast<int>(nCommand))
                    FillEveryField(dialog, bHtml3);
            };
            op.script = script;
            view->OnCmdMsg(ID_EDIT_TAG);
            op.script = nullptr;
            ASSERT_FALSE(op.reports.empty());
            if (op.reports[0]["builder"].toInt() == static_cast<int>(nCommand)) {
                EXPECT_EQ(TagText(*FirstStartTag()), filledTag);
                // The lines written with the start tag too, unless the layout wrote another element.
                if (FirstStartTag()->Element() == tag->Element()) {
                    EXPECT_EQ(Text(), filledText);
                }
            } else
                EXPECT_EQ(Text(), before);
        }
    }
}

// Tags written by hand: the start tag at the caret or of the innermost element around it, what the
// dialog does not know kept as written after its own, and nothing changed unless a field was.
TEST_F(EditTagTest, HandWrittenTags) {
    struct Case {
        const char* before;
        std::function<void(CDialog&)> script;
        const char* after;
        const char* element; // of the report
        const char* reason;  // of the report, "" when a dialog opened
    };
    const auto setAlt = [](CDialog& dialog) {
        dialog.GetDlgItem(IDD_IMAGE::IDC_ALT)->SetWindowText("new");
        dialog.ClickButton(IDOK);
    };
    const auto tickCompact = [](CDialog& dialog) {
        dialog.GetDlgItem(IDD_UNORDERED_LIST::IDC_COMPACT)->SetCheck(1);
        dialog.ClickButton(IDOK);
    };
    const auto setPadding = [](CDialog& dialog) {
        if (dialog.GetTemplateID() == IDD_TABLE_NETSCAPE::ID)
            dialog.GetDlgItem(IDD_TABLE_NETSCAPE::IDC_CELLPADDING)->SetWindowText("2");
        dialog.ClickButton(IDOK);
    };
    const auto quoteWithoutWrap = [](CDialog& dialog) {
        static_cast<CExpandDialog&>(dialog).OnToggleLayout();
        dialog.GetDlgItem(IDD_BLOCKQUOTE::IDC_NOWRAP)->SetCheck(1);
        dialog.ClickButton(IDOK);
    };
    // The field of a line written with the start tag: what it read, then what the user types there.
    const auto retype = [](UINT nField, const char* pszRead, const char* pszTyped) {
        return [=](CDialog& dialog) {
            EXPECT_EQ(dialog.GetDlgItem(nField)->GetWindowText(), pszRead);
            dialog.GetDlgItem(nField)->SetWindowText(pszTyped);
            dialog.ClickButton(IDOK);
        };
    };
    const Case cases[] = {
        // The lines the builder writes after the start tag: read into their fields, written again when
        // they changed (the start tag as it was), added and taken away.
        {"<TABLE BORDER|>\r\n<CAPTION ALIGN=top>Old</CAPTION>\r\n<TR>",
         retype(IDD_TABLE::IDC_CAPTION, "Old", "New"),
         "<TABLE BORDER|>\r\n<CAPTION ALIGN=top>New</CAPTION>\r\n<TR>", "TABLE", ""},
        {"<ul|>\r\n<lh>Head</lh>\r\n<li>a</ul>", retype(IDD_UNORDERED_LIST::IDC_LIST_HEADING, "Head", ""),
         "<ul|>\r\n<li>a</ul>", "UL", ""},
        {"<BQ|>\r\nq\r\n</BQ>", retype(IDD_BLOCKQUOTE::IDC_CREDIT, "", "Anon"),
         "<BQ|>\r\n<CREDIT>Anon</CREDIT>\r\nq\r\n</BQ>", "BQ", ""},
        // The HTML 2 layout's quotation, and its element renamed with the HTML 3 layout.
        {"<blockquote>q|</blockquote>", kOk, "<blockquote>q|</blockquote>", "BLOCKQUOTE", ""},
        {"<blockquote>q|</blockquote>", quoteWithoutWrap, "<BQ NOWRAP>q|</BQ>", "BLOCKQUOTE", ""},
        // A value on what one dialog has as a flag: the dialog whose field takes the value, or, where no
        // dialog takes it, the attribute kept as written.
        {"<table border=1 |>", setPadding, "<TABLE BORDER=1 CELLPADDING=2|>", "TABLE", ""},
        {"<img src=a.gif ismap=1 |>", setAlt, "<IMG SRC=\"a.gif\" ALT=\"new\" ismap=1|>", "IMG", ""},
        // Lower case, single quotes, an unknown attribute and a '>' in a value: unchanged, untouched.
        {"<img src='a.gif' alt='a > b' data-x=1 |>", kOk, "<img src='a.gif' alt='a > b' data-x=1 |>", "IMG",
         ""},
        // Changed: the dialog's attributes in its own form, the unknown one after them as written.
        {"<img data-x=1 src='a.gif' alt='a > b' |>", setAlt, "<IMG SRC=\"a.gif\" ALT=\"new\" data-x=1|>",
         "IMG", ""},
        {"<img src='a.gif' alt='a > b' |>", kCancel, "<img src='a.gif' alt='a > b' |>", "IMG", ""},
        // The caret in the content: the innermost element; a missing end tag ends the item.
        {"<ul class=\"c\"><li>one<li>t|wo</ul>", nullptr, "<ul class=\"c\"><li>one<li>t|wo</ul>", "LI", ""},
        {"<ul class=\"c\"|>\r\n<LI>one</ul>", tickCompact, "<UL COMPACT class=\"c\"|>\r\n<LI>one</ul>", "UL",
         ""},
        // Nested tables: the inner cell, then the inner table's own start tag.
        {"<TABLE BORDER><TR><TD><TABLE><TR><TD>x|</TD></TR></TABLE></TD></TR></TABLE>", kOk,
         "<TABLE BORDER><TR><TD><TABLE><TR><TD>x|</TD></TR></TABLE></TD></TR></TABLE>", "TD", ""},
        // No dialog builds a fixed tag; an unknown element has none either.
        {"<B>b|old</B>", kOk, "<B>b|old</B>", "B", "no dialog"},
        {"<blinky>x|</blinky>", kOk, "<blinky>x|</blinky>", "BLINKY", "unknown element"},
        {"plain |text", kOk, "plain |text", "", "no element"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        Put(c.before);
        const UINT nOpened = Run(ID_EDIT_TAG, c.script ? c.script : kCancel);
        int nStart = 0, nEnd = 0;
        view->GetSel(nStart, nEnd);
        EXPECT_EQ(Text().insert(static_cast<size_t>(nEnd), "|"), c.after);
        ASSERT_EQ(op.reports.size(), 1u);
        EXPECT_EQ(op.reports[0]["element"].toString().toStdString(), c.element);
        EXPECT_EQ(op.reports[0]["reason"].toString().toStdString(), c.reason);
        EXPECT_EQ(nOpened != 0, !*c.reason);
        EXPECT_EQ(op.messages.size(), *c.reason ? 1u : 0u);
    }
}

// A change is one Undo step; a link target kept is neither converted nor recorded, one changed is both;
// a tag with an HTML 3 field filled opens the HTML 3 layout.
TEST_F(EditTagTest, UndoLinksAndLayout) {
    WriteProfileInt("Editing", "Unix Slashes", 1);
    doc.SetPathName("/tmp/web/docs/index.htm");
    Put("<A HREF=\"/tmp/web/x.htm\" TITLE=\"t\">li|nk</A>");
    Run(ID_EDIT_TAG, [](CDialog& dialog) {
        dialog.GetDlgItem(IDD_HYPERTEXT_LINK::IDC_TITLE)->SetWindowText("u");
        dialog.ClickButton(IDOK);
    });
    EXPECT_EQ(Text(), "<A HREF=\"/tmp/web/x.htm\" TITLE=\"u\">link</A>");
    EXPECT_EQ(GetProfileString("URLs", "0"), "");
    ASSERT_TRUE(view->OnCmdMsg(ID_EDIT_UNDO));
    EXPECT_EQ(Text(), "<A HREF=\"/tmp/web/x.htm\" TITLE=\"t\">link</A>");

    Run(ID_EDIT_TAG, [](CDialog& dialog) {
        dialog.GetDlgItem(IDD_HYPERTEXT_LINK::IDC_URL)->SetWindowText("/tmp/web/docs/y.htm");
        dialog.ClickButton(IDOK);
    });
    EXPECT_EQ(Text(), "<A HREF=\"y.htm\" TITLE=\"t\">link</A>");
    EXPECT_EQ(GetProfileString("URLs", "0"), "/tmp/web/docs/y.htm");

    for (const char* list : {"<UL SRC=\"b.gif\">|", "<UL COMPACT>|"}) {
        Put(list);
        BOOL bExpanded = -1;
        Run(ID_EDIT_TAG,
            [&](CDialog& dialog) { bExpanded = static_cast<CExpandDialog&>(dialog).IsExpanded(); });
        EXPECT_EQ(bExpanded, std::string(list).find("SRC") != std::string::npos) << list;
    }
}

// Of several dialogs for one element: the one whose fields take every attribute, then the document's
// standard, then the plainest.
TEST(EditTagChoiceTest, TheDialogForAnElement) {
    struct Case {
        const char* element;
        std::vector<std::string> attributes;
        std::optional<Standard> document;
        UINT nCommand;
    };
    const Case cases[] = {
        {"TD", {}, std::nullopt, ID_TABLE_DATA},
        {"TD", {}, Standard::Netscape, ID_TABLE_DATA_NETSCAPE},
        {"TD", {}, Standard::Microsoft, ID_TABLE_DATA_MICROSOFT},
        {"TD", {"WIDTH"}, std::nullopt, ID_TABLE_DATA_NETSCAPE},
        {"TD", {"BGCOLOR"}, Standard::Netscape, ID_TABLE_DATA_MICROSOFT},
        {"TD", {"AXIS"}, Standard::Netscape, ID_TABLE_DATA},
        {"IMG", {"SRC", "ALT"}, std::nullopt, ID_IMAGE},
        {"IMG", {"SRC", "DYNSRC"}, std::nullopt, ID_IMAGE_MICROSOFT},
        {"IMG", {"SRC", "USEMAP"}, std::nullopt, ID_IMAGE_NETSCAPE},
        {"FONT", {"SIZE", "FACE"}, std::nullopt, ID_FONT_MICROSOFT},
        {"HR", {"NOSHADE", "X-UNKNOWN"}, std::nullopt, ID_HORIZONTAL_RULE_NETSCAPE},
        {"BODY", {}, std::nullopt, ID_BODY},
        {"BODY", {"BGCOLOR"}, std::nullopt, ID_BODY_NETSCAPE},
        {"BODY", {"BGCOLOR", "TOPMARGIN"}, Standard::Netscape, ID_BODY_MICROSOFT},
    };
    const ElementCatalogue& catalogue = ElementCatalogue::Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.element << " " << c.attributes.size());
        const ElementBuilder* pBuilder = catalogue.ChooseDialog(c.element, c.attributes, c.document);
        ASSERT_NE(pBuilder, nullptr);
        EXPECT_EQ(pBuilder->nCommand, c.nCommand);
    }
    EXPECT_EQ(catalogue.ChooseDialog("B", {}, std::nullopt), nullptr);
}
