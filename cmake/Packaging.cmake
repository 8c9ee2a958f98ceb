# The Debian package: cpack -G DEB in a build configured with
# CMAKE_INSTALL_PREFIX=/usr and CMAKE_INSTALL_BINDIR=games, since a package of
# the games section keeps its program in /usr/games as MAME's does
# (scripts/build-deb.sh does all of it and runs lintian on the result).

# What Debian asks of every package besides the program: the copyright file
# and the changelog, compressed at the highest level and without a name or a
# time stamp in the gzip header, so that the same sources give the same file.
set(TARVEL_DEB_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/tarvel)
string(TIMESTAMP TARVEL_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(resources/debian/changelog.in changelog.Debian @ONLY)
find_program(TARVEL_GZIP gzip REQUIRED)
execute_process(COMMAND ${TARVEL_GZIP} -9nf changelog.Debian
                WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} COMMAND_ERROR_IS_FATAL ANY)
install(FILES resources/debian/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz
        DESTINATION ${TARVEL_DEB_DOCDIR})
execute_process(COMMAND ${TARVEL_GZIP} -9nc ${CMAKE_CURRENT_SOURCE_DIR}/resources/man/tarvel.6
                OUTPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/tarvel.6.gz COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS resources/man/tarvel.6
             resources/debian/changelog.in)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tarvel.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tarvel project")
set(CPACK_PACKAGE_CONTACT "Tarvel maintainers <maintainers@users.noreply.c-seed-33512902.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "front end for the MAME arcade emulator")
# The summary is the first line of the package's description; this is the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tarvel keeps the catalogue of the games that a MAME build knows, finds
which of them are present on disk as ROM sets, and starts MAME on the
game you choose.
.
Games are browsed by group and by presence, with their clones; every
game keeps a full set of emulator options of its own. Tarvel counts the
plays, shows a snapshot of the selected game, writes a log of every ROM
search, and speaks English, Spanish and Asturian.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tarvel.example.org/")
# The libraries' packages come from dpkg-shlibdeps (Qt, libzip4 and zlib1g
# for the ROM audit, ...); what the program only
# runs or loads is recommended: MAME itself, unzip for zipped ROM sets
# unpacked before a game, xdg-open for the search log, and SDL for game
# controllers (loaded once the window is up, so unseen by dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt SQL's SQLite driver is a plugin Qt loads by name: unseen by dpkg-shlibdeps.
# libzip is named too, so that a package built without dpkg-shlibdeps still asks for it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, libzip4")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "mame, unzip, xdg-utils, libsdl2-2.0-0")
include(CPack)
