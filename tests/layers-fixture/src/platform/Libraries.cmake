# A made-up platform for the test of the layer check: A and B include each other, Gone names no file,
# and Stray.h is in no library.
set(VELMARK_PLATFORM_LIBRARIES base)
set(VELMARK_PLATFORM_base_USES "")
set(VELMARK_PLATFORM_base A B Gone)
