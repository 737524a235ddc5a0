# The Debian package (script/package): CPack DEB over the install rules.
# Shared-library dependencies come from dpkg-shlibdeps; the runtime pieces it cannot see
# (plugins Qt loads by name, fonts, translations) are listed here: the SQLite driver, the xcb
# platform plugin (shipped in libqt6gui6), the metric-compatible faces the classic fonts map to,
# Qt's own Spanish texts for its dialogs, the time zone data, and the C libraries the program
# loads by name when first used (libcurl, libcups: net/curl_library.cpp,
# platform/print_queue_linux.cpp).
# One line: script/package-check reads the list from it.
set(QUORVANE_RUNTIME_DEPENDS "libqt6sql6-sqlite, libqt6gui6, fonts-liberation, qt6-translations-l10n, tzdata, libcurl4, libcups2")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR "The Quorvane Team")
set(CPACK_PACKAGE_CONTACT "The Quorvane Team <team@brisklane.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "lottery wheeling for Texas Lottery draw games")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvane expands favourite numbers into bets with a lottery wheel for eight\n\
Texas Lottery draw games, shows them in order and prints them. It does not\n\
predict draws.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.brisklane.example/")
set(CPACK_PACKAGE_INSTALL_DIRECTORY quorvane)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION non-free/misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${QUORVANE_RUNTIME_DEPENDS}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

# Debian keeps manual pages and changelogs compressed, without time stamps (reproducible).
function(quorvane_install_gzipped source destination name)
    # One folder per destination: the English and Spanish manual pages share a name.
    string(MAKE_C_IDENTIFIER "${destination}" folder)
    set(gz "${CMAKE_CURRENT_BINARY_DIR}/packaging/${folder}/${name}.gz")
    file(MAKE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/packaging/${folder}")
    execute_process(COMMAND gzip -9nc "${source}" OUTPUT_FILE "${gz}" COMMAND_ERROR_IS_FATAL ANY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")
    install(FILES "${gz}" DESTINATION "${destination}")
endfunction()
quorvane_install_gzipped(${PROJECT_SOURCE_DIR}/packaging/quorvane.6 share/man/man6 quorvane.6)
# The Spanish manual page, where man finds it for a Spanish locale (LANG=es_*).
quorvane_install_gzipped(${PROJECT_SOURCE_DIR}/packaging/quorvane.es.6 share/man/es/man6 quorvane.6)
quorvane_install_gzipped(${PROJECT_SOURCE_DIR}/packaging/changelog share/doc/quorvane changelog)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION share/doc/quorvane)
include(CPack)
