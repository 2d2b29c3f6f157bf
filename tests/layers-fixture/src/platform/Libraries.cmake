# A made-up platform for the test of the layer check: A and B include each other; C.cpp, a source
# without a header of its own, belongs to A (its first include) and includes D, which includes A; Gone
# names no file, and Stray.h is in no library. E and F include each other by angle brackets, and E.h
# includes A.h without its folder.
set(VELMARK_PLATFORM_LIBRARIES base)
set(VELMARK_PLATFORM_base_USES "")
set(VELMARK_PLATFORM_base A B C D E F Gone)
