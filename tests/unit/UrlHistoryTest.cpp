// The URL history in the profile: adding, shifting, the fill of the combos and the trim.
#include "DialogTestSupport.h"
#include "ScopedProfile.h"

#include "dialogs/UrlHistory.h"
#include "platform/Profile.h"

#include <QSettings>

namespace {
// Exercises the URL history against a temporary profile. The tests put the size (URLNumber) and
// the numbered keys of the URLs section into the profile directly, call one of the history
// functions, and read the keys back the same way. Because SetSlots and Slots bypass the history
// code, a test can build states such as gaps or surplus keys and see what was really stored. Slot
// 0 holds the oldest entry.
class UrlHistoryTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_TRUE(tempProfile.IsValid());
    }
    // Writes as many slots as there are values, whatever n says, so keys beyond the size can be
    // set up. Slots without a value are left as they are, not cleared.
    static void SetSlots(int n, const std::vector<CString>& values) {
        WriteProfileInt("Editing", "URLNumber", n);
        for (size_t i = 0; i < values.size(); ++i)
            WriteProfileString("URLs", std::to_string(i), values[i]);
    }
    // A missing key reads as "", just like an emptied slot. Tests that must tell the two apart
    // look at the keys through QSettings.
    static std::vector<CString> Slots(int n) {
        std::vector<CString> values;
        for (int i = 0; i < n; ++i)
            values.push_back(GetProfileString("URLs", std::to_string(i)));
        return values;
    }
    ScopedProfile tempProfile;
};
} // namespace

TEST_F(UrlHistoryTest, AddingUrls) {
    struct Case {
        const char* name;
        int n;
        std::vector<CString> before;
        CString url;
        std::vector<CString> after;
    };
    // The length of the last list decides how many slots are compared. With the history off it is
    // {""}, so slot 0 is read to show that nothing was written.
    const Case cases[] = {
        {"into the first free slot", 3, {"A"}, "B", {"A", "B", ""}},
        {"already there: not moved", 3, {"A", "B", "C"}, "A", {"A", "B", "C"}},
        {"full: the oldest goes", 3, {"A", "B", "C"}, "D", {"B", "C", "D"}},
        {"one slot: replaced", 1, {"A"}, "B", {"B"}},
        {"case counts", 3, {"a.html"}, "A.html", {"a.html", "A.html", ""}},
        {"empty adds nothing", 3, {"A"}, "", {"A", "", ""}},
        {"a gap is filled first", 3, {"A", "", "C"}, "D", {"A", "D", "C"}},
        {"history off", 0, {}, "A", {""}},
        {"below zero: off too", -5, {}, "A", {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a profile without slots: in "empty adds nothing" slot 1 would otherwise
        // still hold the A.html of the case before.
        QFile::remove(profile::path());
        SetSlots(c.n, c.before);
        AddUrlToHistory(c.url);
        EXPECT_EQ(Slots(static_cast<int>(c.after.size())), c.after);
    }
}

// No URLNumber is set, so the default applies: u0 to u9 fill slots 0 to 9, then u10 pushes out u0
// and everything moves down by one.
TEST_F(UrlHistoryTest, DefaultSizeIsTen) {
    for (int i = 0; i < 11; ++i)
        AddUrlToHistory("u" + std::to_string(i));
    EXPECT_EQ(GetProfileString("URLs", "0"), "u1");
    EXPECT_EQ(GetProfileString("URLs", "9"), "u10");
    EXPECT_EQ(GetProfileString("URLs", "10"), "");
}

TEST_F(UrlHistoryTest, FillListsEntriesUpToTheFirstFreeSlotInEveryCombo) {
    Register(R"({"id": 9004, "caption": "Two URLs", "controls": [
        {"id": 400, "kind": "combo", "label": "One:", "style": ["dropdown", "sorted", "autoscroll"]},
        {"id": 401, "kind": "combo", "label": "Two:", "style": ["dropdown", "sorted", "autoscroll"]}]})");
    SetSlots(5, {"b.html", "A.html", "c.html"});
    WriteProfileString("URLs", "3", "");
    // Slot 4 lies behind the empty slot 3, so it must not be listed: the count below is 3, not 4.
    WriteProfileString("URLs", "4", "after-gap.html");
    CDialog dlg(9004);
    op.script = [&](CDialog& d) {
        CComboBox one, two;
        one.Attach(*d.GetDlgItem(400));
        two.Attach(*d.GetDlgItem(401));
        FillUrlHistory({&one, &two});
        for (CComboBox* pCombo : {&one, &two}) {
            ASSERT_EQ(pCombo->GetCount(), 3);
            EXPECT_EQ(pCombo->GetLBText(0), "A.html") << "sorted, case ignored";
            EXPECT_EQ(pCombo->GetLBText(2), "c.html");
            EXPECT_EQ(pCombo->GetWindowText(), "") << "filling selects nothing";
        }
    };
    dlg.DoModal();

    // The gap: slot 1 empty lists slot 0 only, and the next URL goes into slot 1.
    SetSlots(3, {"A", "", "C"});
    EXPECT_EQ(ReadUrlHistory(), std::vector<CString>{"A"});
}

TEST_F(UrlHistoryTest, TrimFreesTheSlotsBeyondTheNewSize) {
    std::vector<CString> ten;
    for (int i = 0; i < 10; ++i)
        ten.push_back("u" + std::to_string(i));
    SetSlots(10, ten);
    WriteProfileInt("Editing", "URLNumber", 5);
    TrimUrlHistory(10, 5);
    EXPECT_EQ(Slots(10), (std::vector<CString>{"u0", "u1", "u2", "u3", "u4", "", "", "", "", ""}));
    // Slots shows "" for a removed key and for an empty one, so only the key list proves the
    // removal.
    QSettings settings(profile::path(), QSettings::IniFormat);
    settings.beginGroup("URLs");
    EXPECT_EQ(settings.childKeys(), QStringList({"0", "1", "2", "3", "4"})) << "the keys are removed";
    WriteProfileInt("Editing", "URLNumber", 10);
    TrimUrlHistory(5, 10);
    EXPECT_EQ(ReadUrlHistory().size(), 5u) << "raising the size brings nothing back";
}

TEST_F(UrlHistoryTest, KeysBeyondTheSizeGoWhenTheHistoryIsWritten) {
    // 200,000 keys made every later look at the history slow; they were never taken away.
    std::vector<CString> many;
    for (int i = 0; i < 40; ++i)
        many.push_back("u" + std::to_string(i));
    SetSlots(3, many);
    WriteProfileString("URLs", "note", "not a slot");
    WriteProfileString("URLs", "07", "no slot number either");
    AddUrlToHistory("u1");
    // u1 is already in slot 1, so the 40 numbered keys and the two others all stay.
    EXPECT_EQ(profile::entriesOf("URLs").size(), 42) << "nothing written, nothing taken away";

    AddUrlToHistory("new");
    EXPECT_EQ(Slots(3), (std::vector<CString>{"u1", "u2", "new"}));
    QSettings settings(profile::path(), QSettings::IniFormat);
    settings.beginGroup("URLs");
    // Keys 3 to 39 are gone, while "07" and "note" stay because neither is a slot number as the
    // history writes it.
    EXPECT_EQ(settings.childKeys(), QStringList({"0", "07", "1", "2", "note"}));
    EXPECT_EQ(settings.value("note").toString(), "not a slot");
}
