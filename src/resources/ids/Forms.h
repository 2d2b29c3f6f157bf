#pragma once
// Dialog and control numbers of the form commands.
#include "resources/ids/Commands.h"
#include "resources/ids/Common.h"

// The Netscape form has the same action, method and encoding controls.
namespace IDD_FORM {
inline constexpr UINT ID = 168;
inline constexpr UINT IDC_ACTION = 1111;
inline constexpr UINT IDC_BROWSE_ACTION = 1099;
inline constexpr UINT IDC_METHOD_POST = 1101; // the first of the "Method:" group
inline constexpr UINT IDC_METHOD_GET = 1100;
inline constexpr UINT IDC_ENCTYPE = 1062;
inline constexpr UINT IDC_SCRIPT = 1004;
inline constexpr UINT IDC_BROWSE_SCRIPT = 1006;
} // namespace IDD_FORM

namespace IDD_FORM_NETSCAPE {
inline constexpr UINT ID = 217;
using IDD_FORM::IDC_ACTION, IDD_FORM::IDC_BROWSE_ACTION, IDD_FORM::IDC_METHOD_POST, IDD_FORM::IDC_METHOD_GET,
    IDD_FORM::IDC_ENCTYPE;
inline constexpr UINT IDC_TARGET = 1179;
} // namespace IDD_FORM_NETSCAPE

// The two INPUT dialogs: the fields and their numbered labels, which the input type enables together.
// The HTML 3 dialog has the same numbers but for its size.
namespace IDD_INPUT {
inline constexpr UINT ID = 170;
using ::IDC_BROWSE;
using ::IDC_SRC;
inline constexpr UINT IDC_VALUE = 1026;
inline constexpr UINT IDC_ALIGN = 1029;
inline constexpr UINT IDC_TYPE = 1045;
inline constexpr UINT IDC_NAME = 1050;
inline constexpr UINT IDC_CHECKED = 1065;
inline constexpr UINT IDC_MAXLENGTH = 1069;
inline constexpr UINT IDC_SIZE = 1103;
inline constexpr UINT IDC_SIZE_LABEL = 1115;
inline constexpr UINT IDC_MAXLENGTH_LABEL = 1116;
inline constexpr UINT IDC_VALUE_LABEL = 1117;
inline constexpr UINT IDC_ALIGN_LABEL = 1118;
inline constexpr UINT IDC_SRC_LABEL = 1120;
} // namespace IDD_INPUT

namespace IDD_INPUT_HTML3 {
inline constexpr UINT ID = 169;
using IDD_INPUT::IDC_BROWSE, IDD_INPUT::IDC_SRC, IDD_INPUT::IDC_VALUE, IDD_INPUT::IDC_ALIGN,
    IDD_INPUT::IDC_TYPE, IDD_INPUT::IDC_NAME, IDD_INPUT::IDC_CHECKED, IDD_INPUT::IDC_MAXLENGTH;
using IDD_INPUT::IDC_SIZE_LABEL, IDD_INPUT::IDC_MAXLENGTH_LABEL, IDD_INPUT::IDC_VALUE_LABEL,
    IDD_INPUT::IDC_ALIGN_LABEL, IDD_INPUT::IDC_SRC_LABEL;
inline constexpr UINT IDC_SIZE = 1025;
inline constexpr UINT IDC_DISABLED = 1063;
inline constexpr UINT IDC_ERROR = 1064;
inline constexpr UINT IDC_ACCEPT = 1066;
inline constexpr UINT IDC_MIN = 1067;
inline constexpr UINT IDC_MAX = 1068;
inline constexpr UINT IDC_MIN_LABEL = 1121;
inline constexpr UINT IDC_MAX_LABEL = 1122;
inline constexpr UINT IDC_ACCEPT_LABEL = 1146;
} // namespace IDD_INPUT_HTML3

namespace IDD_SELECT {
inline constexpr UINT ID = 171;
using ::IDC_BROWSE;
using ::IDC_SRC;
inline constexpr UINT IDC_WIDTH = 1011;
inline constexpr UINT IDC_UNITS = 1020;
inline constexpr UINT IDC_ALIGN = 1029;
inline constexpr UINT IDC_NAME = 1050;
inline constexpr UINT IDC_HEIGHT = 1057;
inline constexpr UINT IDC_DISABLED = 1063;
inline constexpr UINT IDC_ERROR = 1064;
inline constexpr UINT IDC_MULTIPLE = 1070;
inline constexpr UINT IDC_SIZE = 1105;
} // namespace IDD_SELECT

namespace IDD_OPTION {
inline constexpr UINT ID = 172;
inline constexpr UINT IDC_VALUE = 1026;
inline constexpr UINT IDC_SHAPE = 1049;
inline constexpr UINT IDC_DISABLED = 1063;
inline constexpr UINT IDC_ERROR = 1064;
inline constexpr UINT IDC_SELECTED = 1071;
} // namespace IDD_OPTION

namespace IDD_TEXTAREA {
inline constexpr UINT ID = 173;
inline constexpr UINT IDC_ALIGN = 1029;
inline constexpr UINT IDC_NAME = 1050;
inline constexpr UINT IDC_DISABLED = 1063;
inline constexpr UINT IDC_ERROR = 1064;
inline constexpr UINT IDC_ROWS = 1072;
inline constexpr UINT IDC_COLS = 1073;
} // namespace IDD_TEXTAREA
