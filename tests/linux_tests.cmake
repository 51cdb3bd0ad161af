# The tests of the Linux build beyond the in-process ones: the real
# executable on real desktops, what screen readers say, the installed
# files and the Debian packages, a newcomer's first command, and the
# Windows build under Wine. Included from CMakeLists.txt.

set(here ${CMAKE_CURRENT_SOURCE_DIR})
set(with_x ${here}/x11/with-x-server.sh)

# Memory stays flat over many look-ups, as Linux reports it (/proc).
tesk_add_test(tst_soak soak)

# Every caption stays on one line on a system whose only face is DejaVu.
foreach(name tst_main_window tst_commands)
    add_test(NAME ${name}_dejavu_only COMMAND ${name})
    set_tests_properties(${name}_dejavu_only PROPERTIES LABELS unit ENVIRONMENT
        "${offscreen};FONTCONFIG_FILE=${here}/fontconfig/dejavu-only.conf")
endforeach()

# The real executable under Xvfb with a window manager.
find_package(X11 REQUIRED COMPONENTS Xfixes)
add_executable(cursor_probe x11/cursor_probe.cpp)
target_link_libraries(cursor_probe PRIVATE X11::X11 X11::Xfixes tesk_warnings)
qt_add_executable(tesk_layout x11/layout_probe.cpp)
target_link_libraries(tesk_layout PRIVATE tesk_main_window tesk_about_window tesk_warnings)
set_target_properties(tesk_layout PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(x11_tools $<TARGET_FILE:tesk> $<TARGET_FILE:cursor_probe> $<TARGET_FILE:tesk_layout>)

foreach(scenario close_box_ends_process two_copies_are_independent
                 about_outlives_main_window sword_pointer_toggles start_up_messages_pass_on)
    add_test(NAME x11_${scenario}
             COMMAND ${with_x} ${here}/x11/scenarios.sh ${scenario} ${x11_tools})
    set_tests_properties(x11_${scenario} PROPERTIES LABELS x11 TIMEOUT 120)
endforeach()

# No display to open: one line on standard error and exit status 1.
add_test(NAME no_display COMMAND ${here}/x11/no-display.sh $<TARGET_FILE:tesk>)
set_tests_properties(no_display PROPERTIES LABELS x11 TIMEOUT 60)

# Display scale 2: pictures, pointer and icon as sharp as the text.
add_test(NAME x11_sharp_at_scale_2
         COMMAND ${with_x} --screen 2560x1600 ${here}/x11/scenarios.sh sharp_at_scale_2 ${x11_tools})
set_tests_properties(x11_sharp_at_scale_2 PROPERTIES
    LABELS x11 TIMEOUT 120 ENVIRONMENT QT_SCALE_FACTOR=2)

# Opening place under real window managers, on a common screen, a small one
# and a HiDPI one: not shrunk, the whole frame inside the work area and
# centred, the bottom row in reach.
set(opening_cases)
foreach(wm openbox kwin fluxbox metacity marco mutter xfwm4 icewm)
    list(APPEND opening_cases "${wm}|1280x1024|1" "${wm}|800x600|1" "${wm}|1920x1080|2")
endforeach()
list(APPEND opening_cases "openbox|2560x1600|2" "openbox|1920x1200|1.5")
foreach(case ${opening_cases})
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 wm)
    list(GET case 1 screen)
    list(GET case 2 scale)
    set(name x11_opens_in_reach_${wm}_${screen}_scale_${scale})
    add_test(NAME ${name}
             COMMAND ${with_x} --wm ${wm} --screen ${screen} ${here}/x11/scenarios.sh opens_in_reach
                     ${x11_tools})
    set_tests_properties(${name} PROPERTIES LABELS x11 TIMEOUT 120 ENVIRONMENT "QT_SCALE_FACTOR=${scale}")
endforeach()

# The windows look as designed on desktops unlike ours: without the system's
# stand-in faces, with larger desktop fonts, under a dark colour scheme.
foreach(case no_stand_in_faces desktop_font_9pt desktop_font_10pt desktop_font_11pt
             desktop_font_12pt dark_scheme)
    add_test(NAME x11_looks_as_designed_${case}
             COMMAND ${with_x} ${here}/x11/desktops.sh ${case} $<TARGET_FILE:tesk>
                     $<TARGET_FILE:tesk_layout>)
    set_tests_properties(x11_looks_as_designed_${case} PROPERTIES LABELS x11 TIMEOUT 120)
endforeach()

# The real executable on a Wayland desktop: Weston with XWayland.
foreach(scenario centred_through_xwayland runs_on_wayland)
    add_test(NAME wayland_${scenario}
             COMMAND ${here}/wayland/with-weston.sh ${here}/wayland/scenarios.sh ${scenario}
                     $<TARGET_FILE:tesk>)
    set_tests_properties(wayland_${scenario} PROPERTIES LABELS wayland TIMEOUT 120)
endforeach()

# GNOME's Wayland session: mutter, headless, with XWayland.
foreach(case "1280x1024|1" "800x600|1" "1920x1080|2")
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 screen)
    list(GET case 1 scale)
    set(name wayland_in_reach_under_gnome_${screen}_scale_${scale})
    add_test(NAME ${name}
             COMMAND ${here}/wayland/with-mutter.sh --screen ${screen} ${here}/wayland/scenarios.sh
                     in_reach_under_gnome $<TARGET_FILE:tesk>)
    set_tests_properties(${name} PROPERTIES LABELS wayland TIMEOUT 120 ENVIRONMENT "QT_SCALE_FACTOR=${scale}")
endforeach()

# What a screen reader is told, through AT-SPI in a D-Bus session of the
# test's own: driven from the keyboard under X, by AT-SPI actions on Wayland.
add_test(NAME x11_screen_reader
         COMMAND ${with_x} dbus-run-session -- ${TESK_PYTHON} ${here}/a11y/screen_reader.py keyboard
                 $<TARGET_FILE:tesk> $<TARGET_FILE:tesk_layout>)
set_tests_properties(x11_screen_reader PROPERTIES LABELS "x11;a11y" TIMEOUT 120)
add_test(NAME wayland_screen_reader
         COMMAND ${here}/wayland/with-weston.sh dbus-run-session -- env QT_QPA_PLATFORM=wayland
                 ${TESK_PYTHON} ${here}/a11y/screen_reader.py actions
                 $<TARGET_FILE:tesk> $<TARGET_FILE:tesk_layout>)
set_tests_properties(wayland_screen_reader PROPERTIES LABELS "wayland;a11y" TIMEOUT 120)
# What Orca itself says, read from its debug log, as a blind user drives the
# program from the keyboard.
add_test(NAME x11_orca_speech
         COMMAND ${with_x} dbus-run-session -- ${TESK_PYTHON} ${here}/a11y/orca_speech.py
                 $<TARGET_FILE:tesk> "${TESK_AUTHOR_NAME}" "${TESK_AUTHOR_EMAIL}" "${TESK_AUTHOR_NICK}")
set_tests_properties(x11_orca_speech PROPERTIES LABELS "x11;a11y" TIMEOUT 300)

# Install and Windows resources.
add_test(NAME dist_install
         COMMAND ${here}/dist/check-install.sh ${TESK_VERSION_TEXT} ${PROJECT_SOURCE_DIR}
                 ${PROJECT_BINARY_DIR})
add_test(NAME dist_windows_resources
         COMMAND ${here}/dist/check-rc.sh ${TESK_VERSION_TEXT} ${TESK_VERSION_COMMAS}
                 ${PROJECT_BINARY_DIR}/app/tesk.rc)
set_tests_properties(dist_install dist_windows_resources PROPERTIES LABELS dist TIMEOUT 300)

# The scripts pass shellcheck and pyflakes, the C++ sources .clang-format.
add_test(NAME lint COMMAND ${here}/lint.sh ${PROJECT_SOURCE_DIR})
set_tests_properties(lint PROPERTIES LABELS lint)

# What follows runs once per machine: the sanitizer build need not repeat
# it, and valgrind and sanitizers do not mix.
if(TESK_SANITIZE)
    return()
endif()

add_test(NAME x11_memcheck
         COMMAND ${with_x} ${here}/x11/memcheck.sh ${PROJECT_SOURCE_DIR} $<TARGET_FILE:tesk>
                 $<TARGET_FILE:tesk_layout>)
set_tests_properties(x11_memcheck PROPERTIES LABELS "x11;valgrind" TIMEOUT 600)
add_test(NAME dist_minimal_build COMMAND ${here}/dist/check-minimal-build.sh ${PROJECT_SOURCE_DIR})
set_tests_properties(dist_minimal_build PROPERTIES LABELS dist TIMEOUT 600)

# The Debian source and binary packages, built by dpkg-buildpackage from
# a clean copy of the source, twice (the second time without the tests,
# elsewhere, under other settings); the tests below check what the builds
# leave in debian-package/.
set(debian ${PROJECT_BINARY_DIR}/debian-package)
execute_process(COMMAND dpkg-architecture -qDEB_HOST_ARCH OUTPUT_VARIABLE deb_arch
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(changes ${debian}/first/tesk_${TESK_VERSION_TEXT}_${deb_arch}.changes)
add_test(NAME dist_debian_build
         COMMAND ${here}/dist/make-packages.sh ${TESK_VERSION_TEXT} ${PROJECT_SOURCE_DIR} ${debian})
set_tests_properties(dist_debian_build PROPERTIES
    LABELS dist TIMEOUT 900 FIXTURES_SETUP debian_package)
add_test(NAME dist_debian_package
         COMMAND ${here}/dist/check-deb.sh ${TESK_VERSION_TEXT} ${debian} ${here}/x11
                 $<TARGET_FILE:cursor_probe> $<TARGET_FILE:tesk_layout>)
add_test(NAME dist_debian_installed_files
         COMMAND ${here}/dist/check-install.sh ${TESK_VERSION_TEXT} ${PROJECT_SOURCE_DIR}
                 ${debian}/first/tesk_${TESK_VERSION_TEXT}_${deb_arch}.deb)
add_test(NAME dist_debian_reproducible COMMAND ${here}/dist/check-reproducible.sh ${debian})
add_test(NAME dist_debian_lintian COMMAND ${here}/dist/check-lintian.sh ${changes})
# The package's own autopkgtest, in a pristine Debian of this machine's
# release made for it (tools/in-debian), so that the package installs with
# nothing but its dependencies, and the machine is not touched.
add_test(NAME dist_debian_autopkgtest
         COMMAND ${here}/dist/check-autopkgtest.sh ${PROJECT_SOURCE_DIR} ${changes})
set_tests_properties(dist_debian_package dist_debian_installed_files dist_debian_reproducible
                     dist_debian_lintian dist_debian_autopkgtest
                     PROPERTIES LABELS dist TIMEOUT 600 FIXTURES_REQUIRED debian_package)

# The README's first command on a pristine Debian of each release, as a
# newcomer's machine is: nothing installed but apt.
foreach(release 12 13)
    add_test(NAME fresh_debian_${release}_tools_run
             COMMAND ${with_x} ${here}/fresh/tools-run.sh ${release} ${PROJECT_SOURCE_DIR})
    set_tests_properties(fresh_debian_${release}_tools_run PROPERTIES LABELS fresh TIMEOUT 1500)
endforeach()

# The builds for other systems, which are Debian 13's whichever release
# runs the tests: tools/test has the other release's run share the first
# one's, each testing them with its own Wine and Chromium.
set(TESK_CROSS_BUILDS ${PROJECT_BINARY_DIR} CACHE PATH
    "The folder the tests build the Windows build and the page in")

# The Windows build, cross-built from this tree with the cached Qt for
# Windows (tools/setup --windows builds it), and run under Wine: the
# in-process tests, the real tesk.exe against this build, the installer.
set(windows ${TESK_CROSS_BUILDS}/windows)
set(wine ${here}/windows/with-wine.sh)
add_test(NAME windows_build
         COMMAND ${PROJECT_SOURCE_DIR}/tools/windows --no-setup --tests ${windows})
set_tests_properties(windows_build PROPERTIES FIXTURES_SETUP windows RUN_SERIAL ON TIMEOUT 1200)
add_test(NAME windows_files
         COMMAND ${here}/windows/check-files.sh ${TESK_VERSION_TEXT} ${windows})
add_test(NAME windows_in_process COMMAND ${wine} ctest --test-dir ${windows} --output-on-failure)
include(${PROJECT_SOURCE_DIR}/dist/windows/delay_load.cmake)
foreach(scenario works_under_wine looks_like_linux safe_in_downloads)
    add_test(NAME windows_${scenario}
             COMMAND ${wine} ${here}/windows/scenarios.sh ${scenario} ${windows}/tesk.exe ${x11_tools})
endforeach()
# (The DLLs to plant, as the build delay-loads them.)
list(JOIN TESK_DELAY_LOADED_DLLS " " planted)
set_tests_properties(windows_safe_in_downloads PROPERTIES ENVIRONMENT "TESK_DELAY_LOADED_DLLS=${planted}")
add_test(NAME windows_installer
         COMMAND ${wine} ${here}/windows/installer.sh ${TESK_VERSION_TEXT}
                 ${windows}/tesk-${TESK_VERSION_TEXT}-setup.exe ${windows}/tesk.exe)
set(windows_tests windows_files windows_in_process windows_works_under_wine
    windows_looks_like_linux windows_safe_in_downloads windows_installer)
set_tests_properties(${windows_tests} PROPERTIES FIXTURES_REQUIRED windows TIMEOUT 600)
# windows_files builds the downloads again, under the installer's test.
set_tests_properties(windows_files windows_installer PROPERTIES RESOURCE_LOCK windows_downloads)
set_tests_properties(windows_build ${windows_tests} PROPERTIES LABELS windows)

include(web/web_tests.cmake)
