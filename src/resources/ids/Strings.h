#pragma once
// The numbers of the string table (strings/*.json), by the file that holds them. A command's prompt and
// tooltip are under the command's own number (commands.json, tags.json), a document type's strings under
// its resource number (documents.json, IDR_HTMLTYPE and IDR_HTMTYPE in resource.h), a status-bar
// indicator's text under the indicator's number (ids/Framework.h).
#include "resources/ids/Types.h"

// shell.json: the framework's texts of the main window, then the program's own.
inline constexpr UINT AFX_IDS_APP_TITLE = 57344;
inline constexpr UINT AFX_IDS_IDLEMESSAGE = 57345;
inline constexpr UINT AFX_IDS_HELPMODEMESSAGE = 57346;
inline constexpr UINT IDP_PROFILE_DAMAGED = 61440;
inline constexpr UINT IDP_PROFILE_UNSAVED = 61441;

// frame.json: the toolbar's title, the title of File New's list of document types.
inline constexpr UINT IDS_TOOLBAR_TITLE = 62110;
inline constexpr UINT IDS_NEW_DOCUMENT_TYPE = 62111;

// document.json: opening, saving, finding, printing and Browser Test.
inline constexpr UINT IDS_OPEN_FAILED = 61700;
inline constexpr UINT IDS_SAVE_FAILED = 61701;
inline constexpr UINT IDS_ASK_TO_SAVE = 61702;
inline constexpr UINT IDS_TEXT_NOT_FOUND = 61703;
inline constexpr UINT IDS_ALL_FILTER = 61704;
inline constexpr UINT IDS_SAVE_AS = 61705;
inline constexpr UINT IDS_HTML_FILES_FILTER = 61706;
inline constexpr UINT IDS_PRINT_FAILED = 61707;
inline constexpr UINT IDS_PRINTER_REFUSED = 61708;
inline constexpr UINT IDS_SAVE_BEFORE_VIEWING = 61710;
inline constexpr UINT IDS_NO_BROWSER = 61711;
inline constexpr UINT IDS_CANNOT_EXECUTE_BROWSER = 61712;
// ...a document's file changed by another program, and what an earlier session left.
inline constexpr UINT IDS_FILE_CHANGED = 61720;
inline constexpr UINT IDS_RELOAD_LOSES_CHANGES = 61721;
inline constexpr UINT IDS_FILE_DELETED = 61722;
inline constexpr UINT IDS_RECOVER_CHANGES = 61730;
inline constexpr UINT IDS_RECOVER_SAVING = 61731;
inline constexpr UINT IDS_RECOVER_BEFORE = 61732;
inline constexpr UINT IDS_RECOVERY_SET_ASIDE = 61733;
inline constexpr UINT IDS_RECOVERY_NOT_A_COPY = 61734;
inline constexpr UINT IDS_RECOVERY_BAD_PATH = 61735;
inline constexpr UINT IDS_RECOVERY_NOT_OURS = 61736;
inline constexpr UINT IDS_RECOVERY_CHANGED = 61737;
inline constexpr UINT IDS_LINK_NOT_FILE = 61738;
inline constexpr UINT IDS_SET_ASIDE_NOT_FOLDER = 61739;
// ...and the progress of Replace All.
inline constexpr UINT IDS_REPLACING = 61740;
// ...and the line-number margin's mark beside a piece that continues a line shown in pieces.
inline constexpr UINT IDS_CONTINUED_LINE = 61741;
// ...and the reports of such files that could not be moved aside: renamed where they are, or left there.
inline constexpr UINT IDS_RECOVERY_RENAMED_IN_PLACE = 61742;
inline constexpr UINT IDS_RECOVERY_NOT_SET_ASIDE = 61743;
// ...and the progress of Fold All, which reads the whole text first.
inline constexpr UINT IDS_FOLDING = 61744;
// ...and the question before colouring a document opened without colours, which empties its history.
inline constexpr UINT IDS_COLOURING_CLEARS_UNDO = 61755;
// ...and the report of text that did not come back whole when the document was made anew for it.
inline constexpr UINT IDS_COLOURING_TEXT_LOST = 61756;
// ...and the refusal to save such a text.
inline constexpr UINT IDS_TEXT_LOST_NOT_SAVED = 61757;

// files.json: why a file cannot be opened or written, beside the system's own reasons.
inline constexpr UINT IDS_FOLDER_NOT_FILE = 62120;
inline constexpr UINT IDS_FILE_TOO_LARGE = 62121;
inline constexpr UINT IDS_NOT_REGULAR_FILE = 62122;
inline constexpr UINT IDS_NO_SAFETY_COPY = 62123;
inline constexpr UINT IDS_SAFETY_COPY_KEPT = 62124;
inline constexpr UINT IDS_FOLDER_NOT_MADE = 62125;
// ...and why settings cannot be saved.
inline constexpr UINT IDS_FOLDER_NOT_WRITABLE = 62126;
inline constexpr UINT IDS_FILE_NOT_WRITTEN = 62127;
// ...and why a file stopped being read.
inline constexpr UINT IDS_FILE_SHORTENED = 62128;
// A document still being read: the status bar's text, and the refusal of what needs the whole text.
inline constexpr UINT IDS_LOADING = 62129;
inline constexpr UINT IDS_STILL_LOADING = 62130;
inline constexpr UINT IDS_PROFILE_LOCKED = 62135;

// dialogs.json: the framework's exchange messages and the program's length rule.
inline constexpr UINT IDS_MAX_TEXT_LENGTH = 61447;
inline constexpr UINT IDP_PARSE_INT = 61800;
inline constexpr UINT IDP_PARSE_INT_RANGE = 61801;
inline constexpr UINT IDP_PARSE_STRING_SIZE = 61802;
// ...the same three naming the field (its name first).
inline constexpr UINT IDP_PARSE_INT_NAMED = 61803;
inline constexpr UINT IDP_PARSE_INT_RANGE_NAMED = 61804;
inline constexpr UINT IDP_PARSE_STRING_SIZE_NAMED = 61805;

// shortcuts.json: Configure Shortcuts (app/ShortcutsDlg).
inline constexpr UINT IDS_KEY_TAKEN = 61900;
inline constexpr UINT IDS_NOT_A_KEY = 61901;
inline constexpr UINT IDS_ASK_DESKTOP_KEYS = 61902;
inline constexpr UINT IDS_COMMAND_KEYS = 61903;
inline constexpr UINT IDS_NO_DESKTOP_KEYS = 61904;

// templates.json: the top row a template gets when it names none, and the two layouts of an expanding
// dialog (the toggle's texts, the caption's endings).
inline constexpr UINT IDS_BUTTON_OK = 62000;
inline constexpr UINT IDS_BUTTON_CANCEL = 62001;
inline constexpr UINT IDS_BUTTON_HELP = 62002;
inline constexpr UINT IDS_EXPAND = 62003;
inline constexpr UINT IDS_COLLAPSE = 62004;
inline constexpr UINT IDS_CAPTION_HTML2 = 62005;
inline constexpr UINT IDS_CAPTION_HTML3 = 62006;

// rules.json: the refusals of the program's own exchange rules (dialogs/Validation.h).
inline constexpr UINT IDP_NUMERALS_ONLY = 62010;
inline constexpr UINT IDP_OPTIONAL_NUMERALS_ONLY = 62011;
inline constexpr UINT IDP_VALUE_REQUIRED = 62012;
inline constexpr UINT IDP_INVALID_COLOUR = 62013;
inline constexpr UINT IDP_TWO_COLOURS = 62014;

// links.json: link conversion and the Browse buttons' titles and filters ("text|pattern|...||").
inline constexpr UINT IDP_SAVE_FOR_RELATIVE_PATH = 62020;
inline constexpr UINT IDS_BROWSE_LINK_TITLE = 62021;
inline constexpr UINT IDS_BROWSE_PROGRAM_TITLE = 62022;
inline constexpr UINT IDS_FILTER_HTML_FILE = 62023;
inline constexpr UINT IDS_FILTER_PICTURE = 62024;
inline constexpr UINT IDS_FILTER_PAGE_OR_PICTURE = 62025;
inline constexpr UINT IDS_FILTER_IMAGE_MAP = 62026;
inline constexpr UINT IDS_FILTER_SOUND = 62027;
inline constexpr UINT IDS_FILTER_VIDEO = 62028;
inline constexpr UINT IDS_FILTER_PROGRAM = 62029;

// find.json: the Find and Replace window.
inline constexpr UINT IDS_FIND_TITLE = 62040;
inline constexpr UINT IDS_REPLACE_TITLE = 62041;
inline constexpr UINT IDS_FIND_WHAT = 62042;
inline constexpr UINT IDS_REPLACE_WITH = 62043;
inline constexpr UINT IDS_MATCH_WHOLE_WORD = 62044;
inline constexpr UINT IDS_MATCH_CASE = 62045;
inline constexpr UINT IDS_DIRECTION = 62046;
inline constexpr UINT IDS_DIRECTION_UP = 62047;
inline constexpr UINT IDS_DIRECTION_DOWN = 62048;
inline constexpr UINT IDS_FIND_NEXT = 62049;
inline constexpr UINT IDS_REPLACE = 62050;
inline constexpr UINT IDS_REPLACE_ALL = 62051;
inline constexpr UINT IDS_FIND_REGEX = 62052;

// help.json: the help viewer, and the words of the pages put together from data.
inline constexpr UINT IDS_HELP_TITLE = 62060;
inline constexpr UINT IDS_HELP_BACK = 62061;
inline constexpr UINT IDS_HELP_FORWARD = 62062;
inline constexpr UINT IDS_HELP_CONTENTS = 62063;
inline constexpr UINT IDS_HELP_SEARCH = 62064;
inline constexpr UINT IDS_HELP_NOTHING_FOUND = 62065;
inline constexpr UINT IDS_HELP_NO_PAGE = 62066;
inline constexpr UINT IDS_HELP_FIXED_TAG = 62070;
inline constexpr UINT IDS_HELP_DIALOG_NUMBER = 62071;
inline constexpr UINT IDS_HELP_FIELDS = 62072;
inline constexpr UINT IDS_HELP_LAYOUTS = 62073;
inline constexpr UINT IDS_HELP_EXAMPLE = 62074;
inline constexpr UINT IDS_HELP_DIALOG_BUTTONS = 62075;
inline constexpr UINT IDS_HELP_KEYS = 62076;
inline constexpr UINT IDS_HELP_OPENS_DIALOG = 62077;
inline constexpr UINT IDS_HELP_COMMANDS = 62078;
inline constexpr UINT IDS_HELP_COMMANDS_ABOUT = 62079;
inline constexpr UINT IDS_HELP_F1 = 62080;
inline constexpr UINT IDS_HELP_F1_ONLY = 62081;

// commandline.json: what the program answers on the command line before any window.
inline constexpr UINT IDS_USAGE = 62100;
inline constexpr UINT IDS_VERSION = 62101;
inline constexpr UINT IDS_OPTION_NEEDS_VALUE = 62102;
inline constexpr UINT IDS_UNKNOWN_OPTION = 62103;

// tagcommands.json: why a command that reads the tags found nothing to act on.
inline constexpr UINT IDS_NO_TAG_AT_CARET = 62160;
inline constexpr UINT IDS_NO_ELEMENT_AROUND = 62161;
inline constexpr UINT IDS_NO_OPEN_ELEMENT = 62162;
inline constexpr UINT IDS_CARET_IN_TAG = 62163;
inline constexpr UINT IDS_NO_END_TAG = 62164;
inline constexpr UINT IDS_NO_START_TAG = 62165;
inline constexpr UINT IDS_NO_DIALOG_FOR_TAG = 62166;
inline constexpr UINT IDS_UNKNOWN_ELEMENT = 62167;

// check.json: Check Document's findings, its results panel and its progress.
inline constexpr UINT IDS_CHECK_NO_DOCTYPE = 62300;
inline constexpr UINT IDS_CHECK_ELEMENT_NOT_IN = 62301;
inline constexpr UINT IDS_CHECK_ATTRIBUTE_NOT_IN = 62302;
inline constexpr UINT IDS_CHECK_MISSING_FILE = 62303;
inline constexpr UINT IDS_CHECK_MISSING_ANCHOR = 62304;
inline constexpr UINT IDS_CHECK_CLEAN = 62305;
inline constexpr UINT IDS_CHECK_RUNNING = 62306;
inline constexpr UINT IDS_CHECK_COLUMN_SEVERITY = 62307;
inline constexpr UINT IDS_CHECK_COLUMN_LINE = 62308;
inline constexpr UINT IDS_CHECK_COLUMN_COLUMN = 62309;
inline constexpr UINT IDS_CHECK_COLUMN_MESSAGE = 62310;
inline constexpr UINT IDS_CHECK_COLUMN_ELEMENT = 62311;
inline constexpr UINT IDS_CHECK_PANEL_TITLE = 62312;
inline constexpr UINT IDS_CHECK_ERROR = 62313;
inline constexpr UINT IDS_CHECK_WARNING = 62314;
inline constexpr UINT IDS_CHECK_STOPPED = 62315;
inline constexpr UINT IDS_CHECK_STOP = 62316;
inline constexpr UINT IDS_CHECK_SUMMARY = 62317;
inline constexpr UINT IDS_CHECK_CANNOT_READ = 62318;
inline constexpr UINT IDS_CHECK_BAD_FORMAT = 62319;
inline constexpr UINT IDS_CHECK_NO_FILES = 62320;
// ...and Find and Replace in Files, whose matches share the results panel.
inline constexpr UINT IDS_FILES_COLUMN_FILE = 62330;
inline constexpr UINT IDS_FILES_COLUMN_TEXT = 62331;
inline constexpr UINT IDS_FILES_NOTHING_FOUND = 62332;
inline constexpr UINT IDS_FILES_SEARCHING = 62333;
inline constexpr UINT IDS_FILES_NO_FOLDER = 62334;
inline constexpr UINT IDS_FILES_BAD_EXPRESSION = 62335;
inline constexpr UINT IDS_FILES_CONFIRM_REPLACE = 62336;
inline constexpr UINT IDS_FILES_REPLACED = 62337;
inline constexpr UINT IDS_FILES_NOT_SAVED = 62338;
inline constexpr UINT IDS_FILES_NEED_TEXT = 62339;
// preview.json: View > Preview.
inline constexpr UINT IDS_PREVIEW_TITLE = 62140;
inline constexpr UINT IDS_PREVIEW_NEEDS_ENGINE = 62141;
inline constexpr UINT IDS_PREVIEW_ON_SAVE = 62142;
inline constexpr UINT IDS_PREVIEW_BLOCKED = 62143;

// frames.json: the refusals of the frame size dialog (builders/FramesDlg).
inline constexpr UINT IDS_SELECT_SIZE_TYPE = 21401;
inline constexpr UINT IDS_PERCENTAGE_RANGE = 21402;
inline constexpr UINT IDS_SIZE_NOT_NEGATIVE = 21403;

// maps-and-microsoft.json: the image map areas' refusals and the Microsoft body's watermark rule (the
// border-width rule's message is named with the colour rows, ids/MicrosoftColour.h).
inline constexpr UINT IDS_SHAPE_FIRST = 15001;
inline constexpr UINT IDS_COORDS_CHARACTERS = 15002;
inline constexpr UINT IDS_POLYGON_TOO_FEW = 15003;
inline constexpr UINT IDS_POLYGON_INCOMPLETE = 15004;
inline constexpr UINT IDS_WATERMARK_NEEDS_BACKGROUND = 15020;
