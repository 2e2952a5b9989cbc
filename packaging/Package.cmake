# The Debian package (make package): CPack's DEB generator runs the install rules
# with prefix /usr into a staging folder and packs what they put there, so every
# file a later install() rule adds lands in the package without a list kept here.
# packaging/debian/ holds what Debian wants beyond the install rules. Manual pages
# are installed plain into share/man/man<N>/; the package gzips them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tunbox-rpu-klt)
# A native Debian version: the package comes from the project's own build.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configure the radio receiver unit RPU Zoren-KL-T over USB")
# Read here: CPack would pass CPACK_PACKAGE_DESCRIPTION_FILE on XML-escaped. Plain
# text without double quotes, which do not survive CPack's configuration file.
file(READ ${CMAKE_CURRENT_LIST_DIR}/debian/description CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/debian/description)
# The maker's addresses are placeholders under a reserved example domain until
# the real ones are known (as in src/ui/MakerContacts.h).
set(TUNBOX_PACKAGE_MAINTAINER "Tunbox-RPU-KLT maintainers <info@zoren.example>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TUNBOX_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.zoren.example/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

# The install rules as they are, one package, prefix /usr. DESTDIR staging keeps
# CMAKE_INSTALL_PREFIX at /usr while installing, so paths the rules write into
# files (the desktop entry's Exec) are the installed ones.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL OFF)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

# Libraries from dpkg-shlibdeps over every executable in the package; Qt's own
# texts (file dialogs, standard buttons) in Russian and English from Debian.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")

# Maintainer scripts (udev reload), with the permissions Debian requires.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${CMAKE_CURRENT_LIST_DIR}/debian/postinst
    ${CMAKE_CURRENT_LIST_DIR}/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Copyright, change log, lintian overrides and compressed manual pages.
set(CPACK_TUNBOX_DEBIAN_DIR ${CMAKE_CURRENT_LIST_DIR}/debian)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian/DebianFiles.cmake)

include(CPack)
