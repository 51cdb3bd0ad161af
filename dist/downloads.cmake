# What the downloads of the program built with a static Qt of
# tools/build-qt (the Windows downloads, the page) share. Included by
# dist/windows/ and dist/web/.
include(${CMAKE_CURRENT_LIST_DIR}/copyright.cmake)

# tesk_download_notices(PROGRAM SUFFIX NOTICES [TITLE=FILE...]): the
# Corresponding Source tesk-VERSION-SUFFIX.tar.xz (the tree, and Qt's
# source as built, which tools/build-qt keeps with the Qt), and NOTICES, the
# notices of what PROGRAM carries (the faces, Qt and the code Qt carries,
# and each FILE, under its TITLE). Sets TESK_SOURCE_ARCHIVE to the archive.
function(tesk_download_notices program suffix notices)
    set(qt_source ${QT6_INSTALL_PREFIX}/corresponding-source)
    set(qt_notices ${QT6_INSTALL_PREFIX}/qt-notices.txt)
    if(NOT EXISTS ${qt_notices} OR NOT EXISTS ${qt_source})
        message(FATAL_ERROR "${QT6_INSTALL_PREFIX} holds no Qt notices or source: "
            "tools/build-qt keeps them")
    endif()
    file(GLOB qt_source_files ${qt_source}/*)
    set(dist ${PROJECT_SOURCE_DIR}/dist)
    set(download tesk-${TESK_VERSION_TEXT})
    set(source_archive ${PROJECT_BINARY_DIR}/${download}-${suffix}.tar.xz)
    get_filename_component(source_archive_name ${source_archive} NAME)
    add_custom_command(OUTPUT ${source_archive}
        COMMAND ${TESK_PYTHON} ${dist}/make_source_archive.py ${source_archive}
                ${download} ${TESK_RELEASE_DATE} ${PROJECT_SOURCE_DIR} ${qt_source}
        DEPENDS ${dist}/make_source_archive.py ${qt_source_files}
        COMMENT "Making the Corresponding Source ${source_archive_name}"
        VERBATIM)
    set(further_files)
    foreach(entry ${ARGN})
        string(REGEX REPLACE "^[^=]*=" "" path "${entry}")
        list(APPEND further_files ${path})
    endforeach()
    add_custom_command(OUTPUT ${notices}
        COMMAND ${TESK_PYTHON} ${dist}/make_notices.py ${notices} ${TESK_VERSION_TEXT} ${program}
                ${TESK_COPYRIGHT} ${qt_notices} ${source_archive_name} ${ARGN}
        DEPENDS ${dist}/make_notices.py ${TESK_COPYRIGHT} ${qt_notices} ${further_files}
        VERBATIM)
    set(TESK_SOURCE_ARCHIVE ${source_archive} PARENT_SCOPE)
endfunction()
