// The element catalogue against the builders themselves: every dialog command, run with every field it
// shows filled in, writes the element the catalogue names and no attribute it does not list; the
// standards come from the menus; and the DOCTYPE lines name their standards.
#include "DialogTestSupport.h"
#include "FillDialog.h"
#include "ScopedProfile.h"

#include "builders/Builders.h"
#include "check/DocumentCheck.h"
#include "check/ProgramVocabulary.h"
#include "editor/VelmarkView.h"
#include "html/ElementCatalogue.h"
#include "html/FixedTags.h"
#include "platform/Document.h"
#include "platform/MenuData.h"
#include "platform/Resources.h"
#include "resources/resource.h"

#include <QJsonObject>

#include <map>
#include <set>

#include <algorithm>
#include <memory>

using namespace html;

namespace {

// What a command wrote: the first start tag of the text it put in, whether it wrote an end tag, and the
// elements it wrote on lines of their own with it.
struct Written {
    std::string element;
    std::vector<std::string> attributes;
    bool bEndTag = false;
    std::vector<std::pair<std::string, std::vector<std::string>>> lines;
};

std::vector<std::string> AttributeNames(const Tag& tag) {
    std::vector<std::string> names;
    for (const TagAttribute& attribute : tag.attributes)
        names.push_back(UpperCase(attribute.name));
    return names;
}

// Every name of written is one the catalogue lists.
void ExpectListed(const std::vector<std::string>& written, const std::vector<std::string>& listed,
                  const std::string& element) {
    for (const std::string& attribute : written)
        EXPECT_NE(std::find(listed.begin(), listed.end(), attribute), listed.end())
            << element << " " << attribute;
}

class ElementCatalogueTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_TRUE(tempProfile.IsValid());
    }

    std::optional<Written> Run(UINT nCommand, UINT nDialog, bool bHtml3) {
        CDocument doc;
        CVelmarkView view;
        view.SetDocument(&doc);
        AttachBuilders(view);
        bOpened = false;
        op.script = [this, nDialog, bHtml3](CDialog& dialog) {
            if (dialog.GetTemplateID() != nDialog)
                return;
            bOpened = true;
            FillEveryField(dialog, bHtml3);
        };
        view.SetTextBytes("text");
        view.SetSel(0, 4);
        view.OnCmdMsg(nCommand);
        const std::string text = view.GetTextBytes().toStdString();
        const StringTagText source(text);
        const TagReader reader(source);
        std::optional<Written> written;
        int pos = 0;
        while (std::optional<Tag> tag = reader.NextTag(pos, source.Length())) {
            pos = tag->nEnd;
            if (tag->kind != TagKind::Start)
                continue;
            if (written)
                written->lines.emplace_back(tag->Element(), AttributeNames(*tag));
            else
                written = Written{tag->Element(),
                                  AttributeNames(*tag),
                                  text.find("</" + tag->name) != std::string::npos,
                                  {}};
        }
        return written;
    }

    ScopedProfile tempProfile;
    bool bOpened = false;
};

} // namespace

TEST_F(ElementCatalogueTest, AgreesWithWhatTheBuildersWrite) {
    const QJsonObject pages = LoadJsonResource("help/commands.json").object();
    const ElementCatalogue& catalogue = ElementCatalogue::Get();
    for (auto it = pages.begin(); it != pages.end(); ++it) {
        const UINT nCommand = CommandOfKey(it.key());
        const UINT nDialog = static_cast<UINT>(it.value().toObject()["dialog"].toInt());
        if (nDialog == 0)
            continue;
        SCOPED_TRACE(testing::Message() << "command " << nCommand << ", dialog " << nDialog);
        const std::optional<Written> html2 = Run(nCommand, nDialog, false);
        const std::optional<Written> written = Run(nCommand, nDialog, true);
        const ElementBuilder* pBuilder = nullptr;
        std::string catalogued;
        std::vector<std::pair<std::string, const ElementBuilder*>> parts;
        for (const auto& [name, element] : catalogue.Elements())
            for (const ElementBuilder& builder : element.builders) {
                if (builder.nCommand != nCommand)
                    continue;
                if (!builder.partOf.empty()) {
                    parts.emplace_back(name, &builder);
                } else {
                    pBuilder = &builder;
                    catalogued = name;
                }
            }
        if (written || pBuilder) {
            EXPECT_TRUE(bOpened) << "the command opens another dialog";
        }
        if (!written) {
            EXPECT_EQ(pBuilder, nullptr) << "the command writes no element";
            continue;
        }
        // A layout that writes another element (the HTML 2 quotation) is catalogued for the command too.
        if (html2 && html2->element != written->element) {
            const std::vector<const ElementBuilder*> plain = catalogue.DialogBuilders(html2->element);
            EXPECT_TRUE(std::any_of(plain.begin(), plain.end(),
                                    [&](const ElementBuilder* p) { return p->nCommand == nCommand; }))
                << "the catalogue lacks " << html2->element;
        }
        ASSERT_NE(pBuilder, nullptr) << "the catalogue lacks " << written->element;
        EXPECT_EQ(catalogued, written->element);
        EXPECT_EQ(pBuilder->nDialog, nDialog);
        EXPECT_EQ(pBuilder->bWritesEndTag, written->bEndTag);
        ExpectListed(written->attributes, pBuilder->attributes, written->element);
        // What the HTML 3 layout alone writes is listed as HTML 3.0's, and nothing the HTML 2 layout writes.
        const std::vector<std::string>& html3 = pBuilder->html3Attributes;
        for (const std::string& attribute : written->attributes) {
            const bool bInHtml2 = html2 && std::find(html2->attributes.begin(), html2->attributes.end(),
                                                     attribute) != html2->attributes.end();
            EXPECT_NE(bInHtml2, std::find(html3.begin(), html3.end(), attribute) != html3.end())
                << written->element << " " << attribute;
        }
        // The lines written with it, in the catalogue's order (which is the menus' and the builder's).
        ASSERT_EQ(parts.size(), written->lines.size());
        std::sort(parts.begin(), parts.end());
        std::vector<std::pair<std::string, std::vector<std::string>>> lines = written->lines;
        std::sort(lines.begin(), lines.end());
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i].first, lines[i].first);
            EXPECT_EQ(parts[i].second->partOf, written->element);
            ExpectListed(lines[i].second, parts[i].second->attributes, lines[i].first);
        }
    }
}

// A dialog command's attributes come from its field rows, or from the data where its builder writes another
// set than its rows; never from both, so that a field's attribute is named in one place. The rows are
// known without any view.
TEST(ElementCatalogueRulesTest, ADialogsAttributesComeFromItsRowsOrFromTheData) {
    const ElementCatalogue::RowAttributeSource pfnRows = ElementCatalogue::GetRowAttributeSource();
    ASSERT_NE(pfnRows, nullptr);
    const QJsonObject data = LoadJsonResource("elements.json").object();
    for (auto it = data.begin(); it != data.end(); ++it) {
        const QJsonObject row = it.value().toObject();
        EXPECT_FALSE((row.contains("attributes") || row.contains("html3")) &&
                     !pfnRows(it.key().toUInt()).empty())
            << "command " << it.key().toStdString();
    }
    // A heading's come from its rows, in the order written, the HTML 3 area's marked.
    std::vector<std::string> names, html3;
    for (const RowAttribute& attribute : pfnRows(ID_HEADING1)) {
        names.push_back(attribute.name);
        if (attribute.bHtml3)
            html3.push_back(attribute.name);
    }
    const std::vector<std::string> heading = {"ALIGN", "CLEAR", "DINGBAT", "SRC", "NOWRAP", "SKIP", "SEQNUM"};
    EXPECT_EQ(names, heading);
    EXPECT_EQ(html3, heading);
    const std::vector<RowAttribute> preformatted = pfnRows(ID_PREFORMATTED);
    ASSERT_EQ(preformatted.size(), 2u);
    EXPECT_EQ(preformatted[0].name, "WIDTH");
    EXPECT_FALSE(preformatted[0].bHtml3);
    EXPECT_TRUE(preformatted[1].bHtml3);
}

// An element the builders write without its end tag is one whose end HTML lets them leave out, so the
// reader pairs the program's own tags.
TEST(ElementCatalogueRulesTest, EndTagsTheBuildersLeaveOutMayBeLeftOut) {
    for (const auto& [name, element] : ElementCatalogue::Get().Elements())
        for (const ElementBuilder& builder : element.builders)
            EXPECT_TRUE(builder.bWritesEndTag || IsVoidElement(name) || HasOptionalEnd(name))
                << name << " of command " << builder.nCommand;
}

TEST(ElementCatalogueRulesTest, AnswersWhichDialogsBuildAnElementAndWhatAStandardHas) {
    const ElementCatalogue& catalogue = ElementCatalogue::Get();
    std::vector<UINT> tableDialogs;
    for (const ElementBuilder* pBuilder : catalogue.DialogBuilders("table"))
        tableDialogs.push_back(pBuilder->nDialog);
    EXPECT_EQ(tableDialogs, (std::vector<UINT>{175, 178, 191}));
    // Every fixed tag command builds an element of the catalogue, whatever follows its tag.
    std::set<UINT> fixed;
    for (const auto& [name, element] : catalogue.Elements())
        for (const ElementBuilder& builder : element.builders)
            if (builder.nDialog == 0)
                fixed.insert(builder.nCommand);
    EXPECT_EQ(fixed.size(), FixedTags().size());
    const CatalogueElement* pBold = catalogue.Find("B");
    ASSERT_NE(pBold, nullptr);
    EXPECT_EQ(pBold->builders.at(0).nDialog, 0u);
    EXPECT_TRUE(catalogue.DialogBuilders("B").empty());
    // A caption is written with its table or figure, whose dialogs are not the caption's own.
    EXPECT_TRUE(catalogue.DialogBuilders("CAPTION").empty());

    struct Case {
        html::Standard standard;
        const char* element;
        const char* attribute; // nullptr: the element alone
        bool bHas;
    };
    const Case cases[] = {
        {html::Standard::Html2, "B", nullptr, true},
        {html::Standard::Html2, "HEAD", nullptr, true},
        {html::Standard::Html2, "U", nullptr, false},
        {html::Standard::Html3, "U", nullptr, true},
        {html::Standard::Netscape, "B", nullptr, true},
        {html::Standard::Netscape, "FIG", nullptr, false},
        {html::Standard::Html2, "TABLE", nullptr, false},
        {html::Standard::Html3, "table", "border", true},
        {html::Standard::Html3, "TABLE", "CELLPADDING", false},
        {html::Standard::Netscape, "TABLE", "CELLPADDING", true},
        {html::Standard::Microsoft, "TABLE", "BORDERCOLORDARK", true},
        {html::Standard::Microsoft, "MARQUEE", nullptr, true},
        {html::Standard::Netscape, "MARQUEE", nullptr, false},
        {html::Standard::Html2, "BLINK", nullptr, false},
        {html::Standard::Html5, "MARQUEE", nullptr, true},
        {html::Standard::Html3, "CAPTION", "ALIGN", true},
        {html::Standard::Html2, "CAPTION", nullptr, false},
        {html::Standard::Html3, "LH", nullptr, true},
        {html::Standard::Html2, "LH", nullptr, false},
        {html::Standard::Html2, "UL", "COMPACT", true},
        {html::Standard::Html2, "UL", "DINGBAT", false},
        {html::Standard::Html3, "UL", "DINGBAT", true},
        {html::Standard::Netscape, "UL", "TYPE", true},
        {html::Standard::Html2, "BLOCKQUOTE", nullptr, true},
        {html::Standard::Html2, "BQ", nullptr, false},
        {html::Standard::Html3, "BQ", "NOWRAP", true},
        {html::Standard::Html2, "UL", "TYPE", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << StandardName(c.standard) << " " << c.element << " "
                                        << (c.attribute ? c.attribute : ""));
        EXPECT_EQ(c.attribute ? catalogue.Has(c.standard, c.element, c.attribute)
                              : catalogue.Has(c.standard, c.element),
                  c.bHas);
    }
}

TEST(DocumentStandardTest, NamesTheStandardOfTheDocTypeLine) {
    for (const DocTypeLine& line : DocTypeLines()) {
        const std::string text = std::string(line.pszLine) + "<HTML>\r\n";
        EXPECT_EQ(DocumentStandard(StringTagText(text)), line.standard) << line.pszName;
    }
    struct Case {
        const char* text;
        std::optional<html::Standard> standard;
    };
    const Case cases[] = {
        {"<!doctype html>\n<html>", html::Standard::Html5},
        {"<!-- made by hand -->\r\n<!DOCTYPE  HTML PUBLIC\r\n \"-//IETF//DTD HTML 3.0//EN\">",
         html::Standard::Html3},
        {"<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML 2.0//EN\" \"http://example.org/html2.dtd\">",
         html::Standard::Html2},
        {"<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML 2.0 Strict//EN\">", std::nullopt},
        {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">", std::nullopt},
        {"<HTML><!DOCTYPE html>", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DocumentStandard(StringTagText(c.text)), c.standard) << c.text;
    // A declaration of another standard is still a declaration; a page without one has none.
    EXPECT_TRUE(FindDocType(StringTagText("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">")));
    EXPECT_EQ(FindDocType(StringTagText(" <!-- x --><!DOCTYPE html>"))->nStart, 11);
    EXPECT_FALSE(FindDocType(StringTagText("<HTML>")));
}

// Check Document asks the catalogue: what the HTML 3 menus and layouts build is no HTML 2.0.
TEST(ElementCatalogueRulesTest, CheckDocumentFindsWhatTheDeclaredStandardLacks) {
    const std::string body =
        "<HTML><HEAD><TITLE>t</TITLE></HEAD>\n<BODY>\n<UL DINGBAT=\"folder\"><LI>a</UL>\n"
        "<TABLE BORDER=1><CAPTION>c</CAPTION><TR><TD>x</TD></TR></TABLE>\n</BODY></HTML>\n";
    auto standardFindings = [&](const DocTypeLine& line) {
        CheckRequest request;
        request.text = line.pszLine + body;
        std::vector<std::string> elements;
        for (const Finding& finding : CheckDocument(request, ProgramVocabulary()))
            if (finding.message.find(line.pszName) != std::string::npos)
                elements.push_back(finding.element);
        return elements;
    };
    const std::span<const DocTypeLine> lines = DocTypeLines();
    EXPECT_EQ(standardFindings(lines[0]), (std::vector<std::string>{"UL", "TABLE", "CAPTION", "TR", "TD"}));
    EXPECT_TRUE(standardFindings(lines[1]).empty());
}
