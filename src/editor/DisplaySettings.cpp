/*
 * Carries the display font between the profile, a LOGFONT and a QFont, and reads the tab stops.
 * LoadFont and SaveFont work on a profile section; FontFromLogFont and LogFontFromFont translate
 * to and from Qt. Height 0, meaning no font chosen, steers them: LoadFont then reads nothing more,
 * SaveFont writes no other field, and FontFromLogFont takes the default font's size.
 * LogFontFromFont in turn never produces it.
 */
#include "editor/DisplaySettings.h"

#include "platform/Profile.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

// The description's weights are on Qt 6's own scale.
static_assert(QFont::Normal == FW_NORMAL && QFont::Bold == FW_BOLD);

namespace {
// 96 pixels to 72 points gives 0.75, whatever the screen's real resolution: a height of -16 is 12
// points.
constexpr double kPointsPerPixel = 72.0 / 96.0;

QFont::StyleHint StyleHintOfFamily(int nFamily) {
    switch (nFamily) {
    case FF_ROMAN:
        return QFont::Serif;
    case FF_SWISS:
        return QFont::SansSerif;
    case FF_MODERN:
        return QFont::TypeWriter;
    case FF_SCRIPT:
        return QFont::Cursive;
    case FF_DECORATIVE:
        return QFont::Decorative;
    default:
        return QFont::AnyStyle;
    }
}

// Not an exact inverse of StyleHintOfFamily: Monospace comes back as TypeWriter, and Fantasy as
// Decorative.
int FamilyOfStyleHint(QFont::StyleHint hint) {
    switch (hint) {
    case QFont::Serif:
        return FF_ROMAN;
    case QFont::SansSerif:
        return FF_SWISS;
    case QFont::TypeWriter:
    case QFont::Monospace:
        return FF_MODERN;
    case QFont::Cursive:
        return FF_SCRIPT;
    case QFont::Decorative:
    case QFont::Fantasy:
        return FF_DECORATIVE;
    default:
        return FF_DONTCARE;
    }
}

// A positive height is the cell (ascent plus descent); the font's size is its character height,
// which is smaller by the internal leading, in the proportion the face itself has.
double CharacterPixelsOfCellHeight(const QFont& font, int nCell) {
    // The face is measured at 100 pixels to find its proportion. If the cell is then 117 high, a
    // cell height of 35 gives 35 * 100 / 117, about 29.9 character pixels.
    QFont probe = font;
    probe.setPixelSize(100);
    const double cell = QFontMetricsF(probe).height();
    // A face reporting no height would mean dividing by zero, so the cell height then serves as
    // the character height.
    return cell > 0 ? nCell * 100.0 / cell : nCell;
}
} // namespace

CString TruncateFaceName(const CString& name) {
    // Counts characters, not bytes: a two-byte letter counts once. The cut falls before the first
    // byte of character 32, so no sequence is split.
    int nChars = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        // A byte that does not continue a UTF-8 sequence begins a character.
        if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80 && ++nChars > LF_FACEMAX)
            return name.substr(0, i);
    }
    return name;
}

void LoadFont(const CString& section, LOGFONT& lf) {
    // The profile's "Font" rows, in the section asked for.
    const auto read = [&section](const ProfileIntKey& key) { return GetProfileInt(section, key); };
    lf.lfHeight = read(profile::kFontHeight);
    // The other fields keep what the caller had in lf.
    if (lf.lfHeight == 0)
        return;
    lf.lfWeight = read(profile::kFontWeight);
    lf.lfItalic = static_cast<unsigned char>(read(profile::kFontItalic));
    lf.lfUnderline = static_cast<unsigned char>(read(profile::kFontUnderline));
    lf.lfPitchAndFamily = static_cast<unsigned char>(read(profile::kFontPitchAndFamily));
    lf.lfFaceName = TruncateFaceName(
        GetProfileString(section, profile::kFontFaceName.pszKey, profile::kFontFaceName.pszDefault));
}

// Only differences are written, so saved has to hold what the section already contains, such as
// the values last loaded or saved. Strikeout is neither stored here nor read by LoadFont.
void SaveFont(const CString& section, const LOGFONT& lf, LOGFONT& saved) {
    CProfileUpdate update; // one rewrite of the profile for every value that changed
    if (lf.lfHeight != saved.lfHeight)
        WriteProfileInt(section, profile::kFontHeight.pszKey, lf.lfHeight);
    if (lf.lfHeight != 0) {
        if (lf.lfWeight != saved.lfWeight)
            WriteProfileInt(section, profile::kFontWeight.pszKey, lf.lfWeight);
        if (lf.lfItalic != saved.lfItalic)
            WriteProfileInt(section, profile::kFontItalic.pszKey, lf.lfItalic);
        if (lf.lfUnderline != saved.lfUnderline)
            WriteProfileInt(section, profile::kFontUnderline.pszKey, lf.lfUnderline);
        if (lf.lfPitchAndFamily != saved.lfPitchAndFamily)
            WriteProfileInt(section, profile::kFontPitchAndFamily.pszKey, lf.lfPitchAndFamily);
        if (lf.lfFaceName != saved.lfFaceName)
            WriteProfileString(section, profile::kFontFaceName.pszKey, lf.lfFaceName);
    }
    saved = lf;
}

QFont DefaultDisplayFont() {
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

QFont FontFromLogFont(const LOGFONT& lf) {
    // Clamping first also keeps the negation below from overflowing on the smallest int.
    const int nHeight = std::clamp(lf.lfHeight, -kMaxFontHeight, kMaxFontHeight);
    const QFont base = DefaultDisplayFont();
    const bool bSystem = lf.lfFaceName.empty() || lf.lfFaceName == "System";
    QFont font = bSystem ? base : QFont(QString::fromStdString(lf.lfFaceName));
    // FF_DONTCARE, and below it DEFAULT_PITCH, leave the font's own hint and pitch alone. That
    // also leaves them unresolved in the QFont, which LogFontFromFont looks at.
    if (const int nFamily = lf.lfPitchAndFamily & 0xF0; nFamily != FF_DONTCARE)
        font.setStyleHint(StyleHintOfFamily(nFamily));
    if (const int nPitch = lf.lfPitchAndFamily & 0x03; nPitch == FIXED_PITCH || nPitch == VARIABLE_PITCH)
        font.setFixedPitch(nPitch == FIXED_PITCH);

    if (nHeight < 0)
        font.setPointSizeF(-nHeight * kPointsPerPixel);
    else if (nHeight > 0)
        font.setPointSizeF(CharacterPixelsOfCellHeight(font, nHeight) * kPointsPerPixel);
    else
        font.setPointSizeF(base.pointSizeF());

    // Weight 0 means the default, so the font keeps its own; others are held to the 1 to 1000 that
    // QFont accepts.
    if (lf.lfWeight > 0)
        font.setWeight(static_cast<QFont::Weight>(std::clamp(lf.lfWeight, 1, 1000)));
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    return font;
}

LOGFONT LogFontFromFont(const QFont& font, const LOGFONT& base) {
    LOGFONT lf = base;
    // pointSizeF is -1 for a font sized in pixels, and pixelSize is used then. 12 points give 16
    // pixels, stored as -16.
    const double pixels = font.pointSizeF() > 0 ? font.pointSizeF() / kPointsPerPixel : font.pixelSize();
    // Never 0, which would mean that no font was chosen.
    lf.lfHeight = -static_cast<int>(std::lround(std::clamp(pixels, 1.0, double{kMaxFontHeight})));
    lf.lfWeight = font.weight();
    lf.lfItalic = font.italic() ? 1 : 0;
    lf.lfUnderline = font.underline() ? 1 : 0;
    lf.lfStrikeOut = font.strikeOut() ? 1 : 0;

    // What was asked for where the font says so, else what the face found is.
    const bool bFixed =
        (font.resolveMask() & QFont::FixedPitchResolved) ? font.fixedPitch() : QFontInfo(font).fixedPitch();
    int nFamily =
        (font.resolveMask() & QFont::StyleHintResolved) ? FamilyOfStyleHint(font.styleHint()) : FF_DONTCARE;
    // A fixed-pitch font with no known family is filed as FF_MODERN, giving 0x30 | 1 = 0x31, so
    // that FontFromLogFont asks for a typewriter face again.
    if (nFamily == FF_DONTCARE && bFixed)
        nFamily = FF_MODERN;
    lf.lfPitchAndFamily = static_cast<unsigned char>(nFamily | (bFixed ? FIXED_PITCH : VARIABLE_PITCH));
    lf.lfFaceName = TruncateFaceName(font.family().toStdString());
    return lf;
}

// The division drops the remainder: 18 units give 4 characters. Anything below 4 gives 0 and is
// raised to 1, so a tab keeps some width.
int TabStopsToCharacters(int nTabStops) {
    return std::max(1, nTabStops / kTabStopsPerCharacter);
}

int LoadTabStops() {
    return GetProfileInt(profile::kTabStops);
}
