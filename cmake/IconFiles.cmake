# Where the build leaves the application icon that desktop/ draws. The
# program compiles some of the sizes in as its window icon, and the tests
# compare the window's icon with them, so every folder knows the places
# whichever folder CMake reads first.
set(ZAV_ICON_DIR ${CMAKE_BINARY_DIR}/icons)

# zav_icon_file(SIZE VARIABLE): where the build leaves the icon of that size.
function(zav_icon_file size variable)
  set(${variable} ${ZAV_ICON_DIR}/${size}x${size}/apps/${ZAV_APP_ID}.png PARENT_SCOPE)
endfunction()
