# The page, built from this tree with the cached Qt for WebAssembly into the
# cross builds' folder (tools/web, the build being Debian 13's whichever
# release runs the tests), and tried in headless Chromium, driven through
# WebDriver and the DevTools protocol. Included from linux_tests.cmake.
set(web ${TESK_CROSS_BUILDS}/web)
add_test(NAME web_build COMMAND ${PROJECT_SOURCE_DIR}/tools/web --no-setup --tests ${web})
set_tests_properties(web_build PROPERTIES FIXTURES_SETUP web RUN_SERIAL ON TIMEOUT 1200)
set(web_tests)
foreach(scenario loads_clean looks_up ends_and_starts_again offline phone bad_input served_badly
                 error_path small_download)
    add_test(NAME web_${scenario}
             COMMAND ${TESK_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/web/scenarios.py ${scenario} ${web}
                     $<TARGET_FILE:tesk_layout>)
    list(APPEND web_tests web_${scenario})
endforeach()
# Both windows as the Linux build shows them, under X.
add_test(NAME web_looks_like_linux
         COMMAND ${with_x} ${CMAKE_CURRENT_SOURCE_DIR}/web/looks-like-linux.sh ${web}
                 $<TARGET_FILE:tesk> $<TARGET_FILE:tesk_layout>)
# The download: the zip, its notices and its Corresponding Source.
add_test(NAME web_files
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/web/check-files.sh ${TESK_VERSION_TEXT} ${web})
list(APPEND web_tests web_looks_like_linux web_files)
set_tests_properties(${web_tests} PROPERTIES FIXTURES_REQUIRED web TIMEOUT 300)
set_tests_properties(web_build ${web_tests} PROPERTIES LABELS web)
