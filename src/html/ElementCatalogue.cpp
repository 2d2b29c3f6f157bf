/*
 * Builds one table from element name to the commands that write it, then answers from it which
 * dialog suits a tag and what a standard allows. The menus lead: their tree is flattened into
 * commands with standards, in menu order, and each command is looked up among the fixed tags, then
 * in elements.json. A dialog command's attributes can come from a registered function, which must
 * be set before the catalogue is first used; set later, it changes nothing already built. The
 * table stays as it is after construction, so pointers handed out remain valid.
 */
#include "html/ElementCatalogue.h"

#include "html/FixedTags.h"
#include "platform/HelpPages.h"
#include "platform/MenuData.h"
#include "platform/Resources.h"
#include "resources/resource.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace html {

namespace {
// A command's place in the menus: the standard of each menu it sits in.
struct MenuPlace {
    UINT nCommand;
    Standard standard;
};

// Dropping '&' and blanks first lets a label such as "HTML &3.0" match, as "HTML3.0"; the
// comparison is case-sensitive.
bool SaysHtml3(const QString& label) {
    QString plain = label;
    plain.remove('&').remove(' ');
    return plain.contains("HTML3");
}

// The standard passes down the tree: a submenu whose label says HTML3 makes what lies below it
// HTML 3.0, while entries under Netscape or Microsoft keep that standard whatever their labels
// say. A command met in two menus gets two places, and so may get two builders.
void CollectPlaces(const std::vector<MenuItemData>& items, Standard standard,
                   std::vector<MenuPlace>& places) {
    for (const MenuItemData& item : items) {
        const Standard own =
            standard == Standard::Html2 && SaysHtml3(item.label) ? Standard::Html3 : standard;
        if (item.IsPopup())
            CollectPlaces(item.items, own, places);
        else if (item.nID != 0)
            places.push_back({item.nID, own});
    }
}

// The extensions have menus of their own; every other tag menu holds HTML 2.0 and 3.0 commands.
std::vector<MenuPlace> MenuPlaces() {
    std::vector<MenuPlace> places;
    for (const MenuItemData& popup : LoadMenuResource(IDR_HTMLTYPE)) {
        QString title = popup.label;
        title.remove('&');
        const Standard standard = title == "Netscape"    ? Standard::Netscape
                                  : title == "Microsoft" ? Standard::Microsoft
                                                         : Standard::Html2;
        CollectPlaces(popup.items, standard, places);
    }
    return places;
}

std::vector<std::string> UpperNames(const Tag& tag) {
    std::vector<std::string> names;
    for (const TagAttribute& attribute : tag.attributes) {
        names.push_back(UpperCase(attribute.name));
    }
    return names;
}

// A key the data lacks gives an empty list, since toArray() turns an undefined value into an empty
// array.
std::vector<std::string> Names(const QJsonValue& list) {
    std::vector<std::string> names;
    for (const QJsonValue& name : list.toArray())
        names.push_back(name.toString().toStdString());
    return names;
}

// A dialog command's attributes: those its field rows write, else the data's list (a builder that
// writes another set than its rows).
void SetAttributes(ElementBuilder& builder, const QJsonObject& row) {
    const ElementCatalogue::RowAttributeSource pfnSource = ElementCatalogue::GetRowAttributeSource();
    const std::vector<RowAttribute> written =
        pfnSource ? pfnSource(builder.nCommand) : std::vector<RowAttribute>{};
    if (written.empty()) {
        builder.attributes = Names(row["attributes"]);
        builder.html3Attributes = Names(row["html3"]);
        return;
    }
    for (const RowAttribute& attribute : written) {
        // An HTML 3 attribute goes into both lists: Has looks in the first for whether the command
        // writes it, and in the second for whether the standard must include HTML 3.0 as well.
        builder.attributes.push_back(attribute.name);
        if (attribute.bHtml3)
            builder.html3Attributes.push_back(attribute.name);
    }
}

// Whether a standard's documents may hold what a command of the other standard builds.
bool Includes(Standard standard, Standard other) {
    // Not symmetric: Netscape includes HTML 2.0, but HTML 2.0 does not include Netscape, and
    // Netscape includes neither HTML 3.0 nor Microsoft.
    return standard == other || standard == Standard::Html5 || other == Standard::Html2;
}
} // namespace

namespace {
// A static inside a function is set up on first use, so the source can be registered during
// program start whatever the order in which files are initialised.
ElementCatalogue::RowAttributeSource& Source() {
    static ElementCatalogue::RowAttributeSource pfnSource = nullptr;
    return pfnSource;
}
} // namespace

void ElementCatalogue::SetRowAttributeSource(RowAttributeSource pfnSource) {
    Source() = pfnSource;
}

ElementCatalogue::RowAttributeSource ElementCatalogue::GetRowAttributeSource() {
    return Source();
}

const ElementCatalogue& ElementCatalogue::Get() {
    static const ElementCatalogue catalogue;
    return catalogue;
}

ElementCatalogue::ElementCatalogue() {
    const QJsonObject built = LoadJsonResource("elements.json").object();
    for (const MenuPlace& place : MenuPlaces()) {
        ElementBuilder builder{place.nCommand, 0, place.standard, {}, {}, true, {}};
        const auto fixed = std::find_if(FixedTags().begin(), FixedTags().end(),
                                        [&](const FixedTag& tag) { return tag.nCommand == place.nCommand; });
        // A command found here never reaches elements.json; its nDialog stays 0, which keeps it
        // out of DialogBuilders.
        if (fixed != FixedTags().end()) {
            // The opening text may go on after its tag (a line end, the TITLE's line after HEAD).
            const StringTagText opening(fixed->strOpen);
            // The limit 1 bounds where the '<' may stand, not how far the tag is read: the text
            // must open with a tag, which is then parsed whole.
            const std::optional<Tag> tag = TagReader(opening).NextTag(0, 1);
            if (!tag || tag->kind != TagKind::Start)
                continue;
            builder.attributes = UpperNames(*tag);
            builder.bWritesEndTag = !fixed->strClose.empty();
            Add(tag->Element(), std::move(builder));
            continue;
        }
        const QJsonObject row = built.value(QString::number(place.nCommand)).toObject();
        if (row.isEmpty())
            continue; // a command that builds no element: the shell's, a comment, a DOCTYPE
        builder.nDialog = static_cast<UINT>(CommandHelp(place.nCommand).value("dialog").toInt());
        const std::string element = row["element"].toString().toStdString();
        for (const QJsonValue& line : row["lines"].toArray()) {
            // Only a command from an HTML 2.0 menu is raised to HTML 3.0 by its line; an
            // extension's command keeps the extension's standard.
            const Standard standard = line["html3"].toBool() && builder.standard == Standard::Html2
                                          ? Standard::Html3
                                          : builder.standard;
            ElementBuilder part{
                builder.nCommand, builder.nDialog, standard, Names(line["attributes"]), {}, true, element};
            Add(line["element"].toString().toStdString(), std::move(part));
        }
        SetAttributes(builder, row);
        builder.bWritesEndTag = row["endTag"].toBool(true);
        // A dialog whose HTML 2 layout writes an element of another name (BLOCKQUOTE for BQ): that one
        // with the attributes of the HTML 2 layout, the other an HTML 3 layout's.
        if (const QString html2 = row["html2Element"].toString(); !html2.isEmpty()) {
            // The copy must be taken before the standard is raised below, so that it keeps the
            // menu's. With attributes A, B, C and C in the HTML 3 list, the copy is left with A
            // and B, while the other element keeps all three.
            ElementBuilder plain = builder;
            std::erase_if(plain.attributes, [&](const std::string& name) {
                return std::find(builder.html3Attributes.begin(), builder.html3Attributes.end(), name) !=
                       builder.html3Attributes.end();
            });
            plain.html3Attributes.clear();
            Add(html2.toStdString(), std::move(plain));
            if (builder.standard == Standard::Html2)
                builder.standard = Standard::Html3;
        }
        Add(element, std::move(builder));
    }
}

void ElementCatalogue::Add(std::string element, ElementBuilder builder) {
    // The name serves as the key before it is moved into the entry; the other order would file the
    // builder under a moved-from string. Keys are stored as given, and Find looks up in upper
    // case, so the data must name elements in upper case.
    CatalogueElement& entry = m_elements[element];
    entry.name = std::move(element);
    entry.builders.push_back(std::move(builder));
}

const CatalogueElement* ElementCatalogue::Find(std::string_view element) const {
    const auto it = m_elements.find(UpperCase(element));
    return it == m_elements.end() ? nullptr : &it->second;
}

std::vector<const ElementBuilder*> ElementCatalogue::DialogBuilders(std::string_view element) const {
    std::vector<const ElementBuilder*> builders;
    if (const CatalogueElement* entry = Find(element))
        for (const ElementBuilder& builder : entry->builders)
            if (builder.nDialog != 0 && builder.partOf.empty())
                builders.push_back(&builder);
    return builders;
}

const ElementBuilder* ElementCatalogue::ChooseDialog(std::string_view element,
                                                     const std::vector<std::string>& attributes,
                                                     std::optional<Standard> document,
                                                     bool (*usable)(UINT nCommand),
                                                     const std::function<bool(UINT, size_t)>& holds) const {
    // Counts the tag's attributes this command can keep. The index passed to holds is the position
    // in attributes, so the caller's list must stay in the order holds expects.
    const auto covered = [&](const ElementBuilder* builder) {
        size_t nCovered = 0;
        for (size_t i = 0; i < attributes.size(); ++i)
            if (std::find(builder->attributes.begin(), builder->attributes.end(), attributes[i]) !=
                    builder->attributes.end() &&
                (!holds || holds(builder->nCommand, i)))
                ++nCovered;
        return nCovered;
    };
    // Better: more attributes written, then the document's standard, then the plainer standard; the
    // first of equals (menu order) stays.
    const auto better = [&](const ElementBuilder* a, const ElementBuilder* b) {
        // Say an HTML 3.0 command covers one attribute, and a Netscape and a Microsoft one cover
        // two each. A Microsoft document gets the Microsoft command; one that names no standard
        // matches none, so the enum's order decides and Netscape wins. Reordering Standard would
        // change such choices.
        if (covered(a) != covered(b))
            return covered(a) > covered(b);
        if ((a->standard == document) != (b->standard == document))
            return a->standard == document;
        return a->standard < b->standard;
    };
    const ElementBuilder* pChosen = nullptr;
    // The comparison is strict, so a later equal never replaces the command already chosen; better
    // reads both pointers, hence the test for an empty choice before it.
    for (const ElementBuilder* builder : DialogBuilders(element))
        if ((!usable || usable(builder->nCommand)) && (!pChosen || better(builder, pChosen)))
            pChosen = builder;
    return pChosen;
}

bool ElementCatalogue::Has(Standard standard, std::string_view element) const {
    const CatalogueElement* entry = Find(element);
    return entry &&
           std::any_of(entry->builders.begin(), entry->builders.end(),
                       [&](const ElementBuilder& builder) { return Includes(standard, builder.standard); });
}

bool ElementCatalogue::Has(Standard standard, std::string_view element, std::string_view attribute) const {
    const CatalogueElement* entry = Find(element);
    if (!entry)
        return false;
    const std::string upper = UpperCase(attribute);
    auto lists = [&](const std::vector<std::string>& names) {
        return std::find(names.begin(), names.end(), upper) != names.end();
    };
    // One builder must meet all the conditions by itself. An attribute in the HTML 3 list of an
    // HTML 2.0 menu's command is thus found for HTML 3.0 and HTML 5, but through that builder not
    // for HTML 2.0 or Netscape.
    return std::any_of(entry->builders.begin(), entry->builders.end(), [&](const ElementBuilder& builder) {
        return Includes(standard, builder.standard) && lists(builder.attributes) &&
               (!lists(builder.html3Attributes) || Includes(standard, Standard::Html3));
    });
}

} // namespace html
