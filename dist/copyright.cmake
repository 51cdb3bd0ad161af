# The built program's copyright file: debian/copyright, the source's, with
# the notices and licences of the faces built into the program, as the font
# packages of the build machine give them (make_copyright.py). Where dpkg
# is, also the Debian package's tesk:Static-Built-Using, which names those
# packages' sources. Included by dist/ and dist/downloads.cmake.
set(TESK_COPYRIGHT ${PROJECT_BINARY_DIR}/dist/copyright)
set(face_terms /usr/share/doc/fonts-paratype/copyright /usr/share/doc/fonts-sil-andika/copyright)
set(built_using)
set(outputs ${TESK_COPYRIGHT})
find_program(TESK_DPKG_QUERY dpkg-query NO_CMAKE_FIND_ROOT_PATH)
if(TESK_DPKG_QUERY)
    set(built_using --built-using ${PROJECT_BINARY_DIR}/dist/built-using.substvars)
    list(APPEND outputs ${PROJECT_BINARY_DIR}/dist/built-using.substvars)
endif()
add_custom_command(OUTPUT ${outputs}
    COMMAND ${TESK_PYTHON} ${PROJECT_SOURCE_DIR}/dist/make_copyright.py
            ${PROJECT_SOURCE_DIR}/debian/copyright ${PROJECT_SOURCE_DIR}/dist/faces.copyright.in
            ${TESK_COPYRIGHT} ${built_using}
    DEPENDS ${PROJECT_SOURCE_DIR}/dist/make_copyright.py ${PROJECT_SOURCE_DIR}/debian/copyright
            ${PROJECT_SOURCE_DIR}/dist/faces.copyright.in ${face_terms}
    COMMENT "Writing the copyright file"
    VERBATIM)
add_custom_target(tesk_copyright ALL DEPENDS ${outputs})
