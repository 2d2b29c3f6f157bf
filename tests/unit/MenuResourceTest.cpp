// Menus 128 to 130, the accelerator table and the toolbar as resource data, and the menu bar the frame
// makes of them.
#include "ShellFixture.h"

#include "platform/MenuData.h"
#include "platform/Resources.h"
#include "resources/ids/Commands.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>

#include <functional>
#include <set>

namespace {
const MenuItemData* Find(const std::vector<MenuItemData>& items, const QStringList& path) {
    for (const MenuItemData& item : items)
        if (item.label == path.first())
            return path.size() == 1 ? &item : Find(item.items, path.mid(1));
    return nullptr;
}

// The menu commands that show no prompt in the status bar.
const std::set<UINT> kNoPrompt = {32917, 32915, 32939, 32940, 32946, 32958};

void Commands(const std::vector<MenuItemData>& items, std::set<UINT>& out) {
    for (const MenuItemData& item : items) {
        if (item.nID)
            out.insert(item.nID);
        Commands(item.items, out);
    }
}
} // namespace

TEST(MenuResourceTest, LabelsStandWhereTheyBelong) {
    struct Case {
        UINT nMenu;
        QStringList path; // popups, then the entry's label
        UINT nID;
    };
    const Case cases[] = {
        {128, {"&File", "&New\tCtrl+N"}, 57600},
        {128, {"&File", "Recent File"}, 57616},
        {128, {"&Help", "&About Velmark..."}, 57664},
        {129, {"&File", "Browser &Test"}, 32870},
        {129, {"&Edit", "R&epeat Last Tag Insertion\tCtrl+Y"}, 32914},
        {129, {"&View", "Choose Display &Font...\tCtrl+Shift+F"}, 32944},
        {129, {"F&ont", "&Underline\tCtrl+U   (HTML3)"}, 32852},
        {129, {"&Lists", "  &List Item...\tCtrl+L"}, 32784},
        {129, {"S&tructure", "&Body Tags", "  &Spot... \t(HTML3)"}, 32890},
        {129, {"S&tructure", "&Headings", "Level &6...\tCtrl+6"}, 32814},
        {129, {"Ele&ments", "Hypertext &Anchor...\tCtrl+A"}, 32911},
        {129, {"Ele&ments", "&Table Tags\t(HTML3)", "    Table &Data...\tCtrl+Shift+D"}, 32883},
        {129, {"Ele&ments", "I&D/Lang/Class...\t(HTML3)"}, 32889},
        {129, {"&Netscape", "&Font Tags", "Bi&g"}, 32854},
        {129, {"&Netscape", "F&rame Tags", "  &Noframes"}, 32934},
        {129, {"M&icrosoft", "&Body Tags", "  &Centre\tCtrl+Shift+C"}, 32834},
        {129, {"M&icrosoft", "  Image Map &Area..."}, 32949},
        {130, {"&Window", "&Arrange Icons"}, 57649},
        {130, {"&Help", "&Using Help"}, 57667},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.join(" > ").toStdString());
        const MenuItemData* item = Find(LoadMenuResource(c.nMenu), c.path);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->nID, c.nID);
    }
    auto tops = [](UINT nMenu) {
        QStringList labels;
        for (const MenuItemData& item : LoadMenuResource(nMenu))
            labels.append(item.label);
        return labels;
    };
    EXPECT_EQ(tops(128), QStringList({"&File", "&View", "&Help"}));
    EXPECT_EQ(tops(129), QStringList({"&File", "&Edit", "&View", "F&ont", "&Style", "&Lists", "S&tructure",
                                      "Ele&ments", "&Netscape", "M&icrosoft", "&Window", "&Help"}));
    EXPECT_EQ(tops(130), tops(129));
}

TEST(MenuResourceTest, EveryCommandHasItsPromptAndEveryKeyItsCommand) {
    std::set<UINT> inMenu;
    Commands(LoadMenuResource(129), inMenu);
    for (UINT nID : inMenu)
        if (!kNoPrompt.count(nID)) {
            EXPECT_FALSE(CommandPrompt(nID).isEmpty()) << nID;
        }
    EXPECT_EQ(CommandPrompt(57600), "Create a new document");
    EXPECT_EQ(CommandTooltip(57600), "New");

    // Keys for commands without a menu entry: help, context help, next and previous pane.
    const std::set<UINT> keyOnly = {57669, 57668, 57680, 57681};
    std::set<QString> keys;
    for (const AcceleratorData& accel : LoadAcceleratorTable(128)) {
        EXPECT_TRUE(inMenu.count(accel.nCommand) || keyOnly.count(accel.nCommand)) << accel.nCommand;
        EXPECT_FALSE(QKeySequence::fromString(accel.key, QKeySequence::PortableText).isEmpty())
            << accel.key.toStdString();
        EXPECT_TRUE(keys.insert(accel.key).second) << "twice: " << accel.key.toStdString();
    }
    // The program's 46 keys, those of Redo, Go to Line, Edit Tag and Go to Matching Tag, Check Document's
    // three and Preview's.
    EXPECT_EQ(keys.size(), 54u);

    std::vector<UINT> buttons;
    for (const ToolbarButtonData& button : LoadToolbarResource(128))
        buttons.push_back(button.nCommand);
    EXPECT_EQ(buttons, (std::vector<UINT>{57600, 57601, 57603, 32870, 32916, 0, 57635, 57634, 57637, 0, 57643,
                                          32914, 0, 57607, 57664, 57668}));
}

// The command numbers come from the menu data alone (resources/ids/Commands.h): every other file that
// names a command by number must name one of them, so that a number edited in menus.json fails here
// and not as a key or button that silently does nothing.
TEST(MenuResourceTest, EveryCommandNumberOfTheDataIsANamedCommand) {
    std::set<UINT> named;
    for (const NamedCommand& command : kNamedCommands)
        named.insert(command.nID);
    // The recent-file list numbers the files after the first from the first (platform/WinApp.cpp), up
    // to the 8 the program keeps (app/VelmarkApp.cpp).
    const auto isCommand = [&named](UINT nID) {
        return named.count(nID) || (nID > ID_FILE_MRU_FILE1 && nID < ID_FILE_MRU_FILE1 + 8);
    };
    const auto expectCommands = [&](const char* file, const QJsonArray& entries) {
        for (const QJsonValue& entry : entries) {
            const UINT nID = static_cast<UINT>(entry.toObject()["command"].toInt());
            EXPECT_TRUE(nID == 0 || isCommand(nID)) << file << ": " << nID; // 0: a separator
        }
    };
    for (const char* file : {"accelerators.json", "toolbar.json"}) {
        const QJsonObject tables = LoadJsonResource(file).object();
        for (auto it = tables.begin(); it != tables.end(); ++it)
            expectCommands(file, it.value().toArray());
    }
    expectCommands("fixedtags.json", LoadJsonResource("fixedtags.json").array());
    // Keyed by number: the command strings (prompt and tooltip), the elements the dialog commands
    // build; by number or name: the command pages of the help.
    for (const char* file :
         {"strings/commands.json", "strings/tags.json", "elements.json", "help/commands.json"})
        for (const QString& key : LoadJsonResource(file).object().keys())
            EXPECT_TRUE(isCommand(CommandOfKey(key))) << file << ": " << key.toStdString();

    // The reverse: a command the menu data adds has its string, but for those without a prompt and the
    // framework's default help.
    for (const NamedCommand& command : kNamedCommands)
        if (!kNoPrompt.count(command.nID) && command.nID != ID_DEFAULT_HELP) {
            EXPECT_FALSE(LoadQString(command.nID).isEmpty()) << command.szName;
        }
}

// The menu bar that the frame shows carries the resource's labels and numbers, level by level.
TEST_F(ShellTest, MenuBarMatchesTheResource) {
    Start();
    op.documentType = 0;
    ASSERT_TRUE(Commands().RunCommand(57600));
    ASSERT_EQ(Commands().GetMenu(), 129u);
    std::function<void(QMenu*, const std::vector<MenuItemData>&)> compare =
        [&](QMenu* menu, const std::vector<MenuItemData>& items) {
            emit menu->aboutToShow();
            const QList<QAction*> actions = menu->actions();
            std::size_t n = 0;
            for (const MenuItemData& item : items) {
                ASSERT_LT(n, static_cast<std::size_t>(actions.size())) << item.label.toStdString();
                QAction* action = actions[static_cast<int>(n++)];
                SCOPED_TRACE(item.label.toStdString());
                if (item.bSeparator) {
                    EXPECT_TRUE(action->isSeparator());
                } else if (item.IsPopup()) {
                    ASSERT_NE(action->menu(), nullptr);
                    EXPECT_EQ(action->menu()->title(), item.label);
                    compare(action->menu(), item.items);
                } else if (item.bRecentFiles) {
                    EXPECT_EQ(action->text(), item.label);
                    EXPECT_FALSE(action->isEnabled()) << "no recent files yet";
                } else {
                    EXPECT_EQ(action->text(), item.label);
                }
            }
        };
    const QList<QAction*> tops = Frame().menuBar()->actions();
    const auto& data = LoadMenuResource(129);
    ASSERT_EQ(static_cast<std::size_t>(tops.size()), data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        EXPECT_EQ(tops[static_cast<int>(i)]->text(), data[i].label);
        compare(tops[static_cast<int>(i)]->menu(), data[i].items);
    }
}
