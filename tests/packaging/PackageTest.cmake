# cmake -DBUILD_DIR=... -DWORK_DIR=... -DPACKAGE=... -DVERSION=... -P PackageTest.cmake
# Makes the Debian package of the build as `make package` does of the release
# build, and checks that it is the install rules with prefix /usr: every file a
# plain install lays out is in it, manual pages gzip-compressed, next to Debian's
# own files and nothing else; the desktop entry starts the program under /usr;
# the control fields and the maintainer scripts are there.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command} failed (${result}):\n${output}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

# Files and links under folder, relative to it, sorted.
function(list_files folder out)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${folder}" "${folder}/*")
  list(SORT files)
  set(${out} "${files}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
run(${CMAKE_CPACK_COMMAND} -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK_DIR}/out")
file(GLOB debs "${WORK_DIR}/out/${PACKAGE}_${VERSION}_*.deb")
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one ${PACKAGE}_${VERSION}_*.deb, found: ${debs}")
endif()

run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${WORK_DIR}/prefix")
list_files("${WORK_DIR}/prefix" installed)
run(dpkg-deb -x "${debs}" "${WORK_DIR}/unpacked")
list_files("${WORK_DIR}/unpacked" packed)

set(expected
  usr/share/doc/${PACKAGE}/changelog.gz
  usr/share/doc/${PACKAGE}/copyright
  usr/share/lintian/overrides/${PACKAGE})
foreach(file IN LISTS installed)
  if(file MATCHES "^share/man/")
    string(APPEND file ".gz")
  endif()
  list(APPEND expected "usr/${file}")
endforeach()
list(SORT expected)
if(NOT packed STREQUAL expected)
  set(missing ${expected})
  list(REMOVE_ITEM missing ${packed})
  set(extra ${packed})
  list(REMOVE_ITEM extra ${expected})
  message(FATAL_ERROR "the package differs from the install rules\n"
                      "missing: ${missing}\nnot installed by them: ${extra}")
endif()

file(STRINGS "${WORK_DIR}/unpacked/usr/share/applications/${PACKAGE}.desktop" exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=/usr/bin/${PACKAGE}")
  message(FATAL_ERROR "desktop entry in the package: ${exec}")
endif()
file(READ_SYMLINK "${WORK_DIR}/unpacked/usr/bin/${PACKAGE}" target)
if(NOT target STREQUAL "../lib/${PACKAGE}/${PACKAGE}")
  message(FATAL_ERROR "/usr/bin/${PACKAGE} points to ${target}")
endif()
run(gzip -t "${WORK_DIR}/unpacked/usr/share/man/man1/${PACKAGE}.1.gz")

# Control fields: the project's version; the libraries dpkg-shlibdeps found and
# Qt's translations.
run(dpkg-deb -f "${debs}" Package Version Depends Maintainer Section)
foreach(pattern
    "Package: ${PACKAGE}\n" "Version: ${VERSION}\n" "Depends: [^\n]*qt6-translations-l10n"
    "Depends: [^\n]*libqt6widgets6" "Depends: [^\n]*libusb-1.0-0" "Maintainer: [^\n]+<"
    "Section: utils\n")
  if(NOT output MATCHES "${pattern}")
    message(FATAL_ERROR "control fields lack ${pattern}:\n${output}")
  endif()
endforeach()

# The maintainer scripts that reload udev, executable.
run(dpkg-deb -e "${debs}" "${WORK_DIR}/control")
foreach(script postinst postrm)
  run(test -x "${WORK_DIR}/control/${script}")
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")
