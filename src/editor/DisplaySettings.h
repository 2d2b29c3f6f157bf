#pragma once
// The display font as the profile keeps it: a small font description in the platform's terms
// (section "Font"), its load and save, and its mapping to and from a QFont. Also the tab-stop and
// word-wrap keys of section "Settings".
#include "platform/CString.h"
#include "resources/ProfileKeys.h"

#include <QFont>

// Pitch in the low bits of lfPitchAndFamily, family in the high nibble.
constexpr int DEFAULT_PITCH = 0;
constexpr int FIXED_PITCH = 1;
constexpr int VARIABLE_PITCH = 2;
constexpr int FF_DONTCARE = 0x00;
constexpr int FF_ROMAN = 0x10;
constexpr int FF_SWISS = 0x20;
constexpr int FF_MODERN = 0x30;
constexpr int FF_SCRIPT = 0x40;
constexpr int FF_DECORATIVE = 0x50;
constexpr int FW_DONTCARE = 0;
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
// Longest face name kept, in characters.
constexpr int LF_FACEMAX = 31;
// Largest font height (either sign) taken from the profile, in pixels.
constexpr int kMaxFontHeight = profile::kFontHeight.nMax;

struct LOGFONT {
    // Negative: character height in pixels at 96 dpi; positive: cell height; 0: no font chosen.
    int lfHeight = 0;
    int lfWeight = 0; // 1..1000, 400 normal, 700 bold; 0 for the default
    unsigned char lfItalic = 0;
    unsigned char lfUnderline = 0;
    unsigned char lfStrikeOut = 0;
    unsigned char lfPitchAndFamily = 0;
    CString lfFaceName; // at most LF_FACEMAX characters (UTF-8)

    bool operator==(const LOGFONT&) const = default;
};

// Reads "Height" into lf; when it is not 0 also the other stored fields (FaceName default "System").
// Each value is held to its row's range (resources/ProfileKeys.h).
void LoadFont(const CString& section, LOGFONT& lf);
// Writes the stored fields of lf that differ from saved (all but Height only when Height is not 0),
// then makes saved a copy of lf.
void SaveFont(const CString& section, const LOGFONT& lf, LOGFONT& saved);

// The program's default display font: the system's fixed-width font.
QFont DefaultDisplayFont();
// The font a description stands for. Height 0 gives the default's size, face "System" (or none) its
// family.
QFont FontFromLogFont(const LOGFONT& lf);
// The description of a font (its height as a negative character height). Fields the description holds
// but a QFont does not are kept from base.
LOGFONT LogFontFromFont(const QFont& font, const LOGFONT& base = {});

// A face name cut to LF_FACEMAX characters, never inside a character.
CString TruncateFaceName(const CString& name);

// Tab stops in dialog units: 4 make one average character width.
constexpr int kDefaultTabStops = profile::kTabStops.nDefault;
constexpr int kTabStopsPerCharacter = 4;
int TabStopsToCharacters(int nTabStops);
// The "TabStops" setting, held to what the tab-stops dialog takes.
int LoadTabStops();
