# The pages the browser tests use besides the program's own (included by
# tests/CMakeLists.txt in the page's build).

# The program with its pictures taken away, as a toolkit that cannot read
# them would: opening the main window fails, and the error trap reports it
# in the page.
qt_add_executable(tesk_without_pictures ${CMAKE_CURRENT_SOURCE_DIR}/web/without_pictures.cpp)
target_link_libraries(tesk_without_pictures PRIVATE tesk_app tesk_warnings)
tesk_web_page(tesk_without_pictures ${PROJECT_BINARY_DIR}/page-tesk_without_pictures)
