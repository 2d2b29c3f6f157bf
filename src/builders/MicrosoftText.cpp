#include "builders/MicrosoftText.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/MicrosoftTextDlg.h"
#include "resources/ids/MicrosoftText.h"

namespace {
BuiltTags BodyMicrosoftTags(CVelmarkView& view, const CBodyMicrosoftDlg& dlg) {
    // Every colour given by digits comes before every colour given by name.
    const CString strOpen =
        "<BODY" + LinkAttribute(view, "BACKGROUND", dlg.m_strBackground) +
        FlagAttribute("BGPROPERTIES=FIXED", dlg.m_bFixedBackground) +
        ColourAttribute("BGCOLOR", dlg.m_strBgColour) + ColourAttribute("TEXT", dlg.m_strTextColour) +
        ColourAttribute("LINK", dlg.m_strLinkColour) + ColourAttribute("VLINK", dlg.m_strVLinkColour) +
        ColourAttribute("ALINK", dlg.m_strALinkColour) + QuotedAttribute("BGCOLOR", dlg.m_strBgColourName) +
        QuotedAttribute("TEXT", dlg.m_strTextColourName) + QuotedAttribute("LINK", dlg.m_strLinkColourName) +
        QuotedAttribute("VLINK", dlg.m_strVLinkColourName) +
        QuotedAttribute("ALINK", dlg.m_strALinkColourName) + BareAttribute("TOPMARGIN", dlg.m_strTopMargin) +
        BareAttribute("LEFTMARGIN", dlg.m_strLeftMargin);
    return {strOpen + ">\r\n", "</BODY>\r\n"};
}

BuiltTags FontMicrosoftTags(CVelmarkView&, const CFontMicrosoftDlg& dlg) {
    return {"<FONT" + FontSizeAttribute(dlg.m_strSize, dlg.m_nSizeType) +
                ColourAttribute("COLOR", dlg.m_strColour, dlg.m_strColourName) +
                QuotedAttribute("FACE", dlg.m_strFace) + ">",
            "</FONT>"};
}

BuiltTags BackgroundSoundTags(CVelmarkView& view, const CBackgroundSoundDlg& dlg) {
    return {"<BGSOUND" + LinkAttribute(view, "SRC", dlg.m_strSrc) +
                LoopAttribute(dlg.m_bLoopInfinite, dlg.m_strLoop) + ">\r\n",
            {}};
}

BuiltTags MarqueeTags(CVelmarkView&, const CMarqueeDlg& dlg) {
    // A height or width in "relative" units is a percentage.
    const CString strOpen =
        "<MARQUEE" + BareAttribute("ALIGN", dlg.m_strAlign) +
        PercentAttribute("HEIGHT", dlg.m_strHeight, dlg.m_strHeightUnits == "relative") +
        PercentAttribute("WIDTH", dlg.m_strWidth, dlg.m_strWidthUnits == "relative") +
        BareAttribute("HSPACE", dlg.m_strHSpace) + BareAttribute("VSPACE", dlg.m_strVSpace) +
        LoopAttribute(dlg.m_bLoopInfinite, dlg.m_strLoop) + BareAttribute("BEHAVIOR", dlg.m_strBehavior) +
        BareAttribute("DIRECTION", dlg.m_strDirection) +
        BareAttribute("SCROLLAMOUNT", dlg.m_strScrollAmount) +
        BareAttribute("SCROLLDELAY", dlg.m_strScrollDelay) +
        ColourAttribute("BGCOLOR", dlg.m_strBgColour, dlg.m_strBgColourName);
    return {strOpen + ">", "</MARQUEE>\r\n"};
}

const CommandRow kCommands[] = {
    {ID_BODY_MICROSOFT, InsertFromDialog<CBodyMicrosoftDlg, BodyMicrosoftTags>},
    {ID_FONT_MICROSOFT, InsertFromDialog<CFontMicrosoftDlg, FontMicrosoftTags>},
    {ID_BACKGROUND_SOUND, InsertFromDialog<CBackgroundSoundDlg, BackgroundSoundTags>},
    {ID_MARQUEE, InsertFromDialog<CMarqueeDlg, MarqueeTags>},
};
} // namespace

void AttachMicrosoftTextCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
