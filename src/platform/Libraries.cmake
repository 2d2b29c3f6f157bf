# The libraries of src/platform, lowest first, and the files of each, named without their extension (a
# name stands for its .h and its .cpp, whichever exist). A library sees the headers of its own files and
# those of the libraries it uses, always ones before it, so an include of a library above fails to build.
# Every .h and .cpp of this folder is in exactly one library (the test "layers" checks it).
set(VELMARK_PLATFORM_LIBRARIES core ui text frame)

# Strings, resources, the profile, paths and file identity, menu data: what every other part reads.
set(VELMARK_PLATFORM_core_USES resources)
set(VELMARK_PLATFORM_core
    CString CmdTarget HelpContexts IdlePacer Launch MenuData NativePath FileStamp PreviewEngine Profile
    Resources ScreenPlacement)

# Controls, dialog templates and their renderer, the exchange with a dialog's fields, the operator that
# asks the user, help.
set(VELMARK_PLATFORM_ui_USES core resources)
set(VELMARK_PLATFORM_ui
    Control DataExchange Dialog DialogRenderer DialogTemplate HelpPages HelpViewer Operator)

# The text: document, edit view, soft breaks, search, accessibility, file reading and writing, recovery
# copies, printing, the compressed copy a document is made anew from.
set(VELMARK_PLATFORM_text_USES ui core resources)
set(VELMARK_PLATFORM_text
    CompressedText Document DocumentDisk EditView EditViewAccessible EditViewLineKeys EditViewLoad
    EditViewPieces EditViewReplace EditViewSearch ExpressionScan FileIO FindReplaceDialog Print RecoveryCopy
    RecoveryStore ReplaceRecord
    SciLoader SearchExpression SoftBreaks TextEncoding)

# The application, its windows, menus, keys and command surface.
set(VELMARK_PLATFORM_frame_USES text ui core resources)
set(VELMARK_PLATFORM_frame
    CommandSurface DocTemplate KeyBindings MDIChildWnd MDIFrameWnd RecentFileList StatusBar WinApp)
