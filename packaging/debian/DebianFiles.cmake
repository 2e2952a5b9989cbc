# Run by CPack (CPACK_PRE_BUILD_SCRIPTS) once the install rules have filled the
# staging folder with prefix /usr, before the .deb is made from it. Adds what
# Debian asks of every package and is no part of a plain install: the copyright
# file, the change log and the lintian overrides; then compresses every manual
# page and the change log as Debian wants (gzip -9n, like dh_compress), so that
# manual pages the install rules add later are compressed too.
set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(doc "${root}/share/doc/${CPACK_PACKAGE_NAME}")
set(overrides "${root}/share/lintian/overrides/${CPACK_PACKAGE_NAME}")

if(NOT IS_DIRECTORY "${root}/bin")
  message(FATAL_ERROR "no installed program under ${root}")
endif()

file(MAKE_DIRECTORY "${doc}" "${root}/share/lintian/overrides")
configure_file("${CPACK_TUNBOX_DEBIAN_DIR}/copyright" "${doc}/copyright" COPYONLY)
configure_file("${CPACK_TUNBOX_DEBIAN_DIR}/lintian-overrides" "${overrides}" COPYONLY)
# The entry's date is the packaging time, or SOURCE_DATE_EPOCH when set.
string(TIMESTAMP package_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file("${CPACK_TUNBOX_DEBIAN_DIR}/changelog.in" "${doc}/changelog" @ONLY)
file(CHMOD "${doc}/copyright" "${doc}/changelog" "${overrides}"
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

file(GLOB_RECURSE manual_pages LIST_DIRECTORIES false "${root}/share/man/*")
list(FILTER manual_pages EXCLUDE REGEX "\\.gz$")
foreach(file IN LISTS manual_pages ITEMS "${doc}/changelog")
  execute_process(COMMAND gzip -9n "${file}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
