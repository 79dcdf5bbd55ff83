# SPDX-License-Identifier: GPL-3.0-or-later
# Unpacks the Debian package into ROOT and checks it: its name, version and
# dependencies, and the tree it installs under /usr.
#   cmake -DDEB=... -DROOT=... -DBUILD=... -DAPP_ID=... -DVERSION=... -DSOUND=ON -P check-package.cmake
include(${CMAKE_CURRENT_LIST_DIR}/check-tree.cmake)
file(REMOVE_RECURSE ${ROOT})
execute_process(COMMAND dpkg-deb -x ${DEB} ${ROOT} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "dpkg-deb -x ${DEB} failed")
endif()

foreach(field Package Version Depends)
  execute_process(COMMAND dpkg-deb --field ${DEB} ${field} OUTPUT_VARIABLE ${field} OUTPUT_STRIP_TRAILING_WHITESPACE)
endforeach()
if(NOT Package STREQUAL "zela" OR NOT Version STREQUAL VERSION)
  message(FATAL_ERROR "the package is ${Package} ${Version}, not zela ${VERSION}")
endif()
# The libraries the program links, worked out from the program itself, and
# what it reads at run time: its faces and Qt's Russian texts.
set(needed_packages libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation fonts-dejavu-core qt6-translations-l10n)
if(SOUND)
  # What the sound module links, found by the package's tools in the module.
  list(APPEND needed_packages libqt6multimedia6 libsndfile1 libsamplerate0)
endif()
foreach(needed ${needed_packages})
  if(NOT Depends MATCHES "(^|, )${needed}( |,|$)")
    message(FATAL_ERROR "the package does not depend on ${needed}: ${Depends}")
  endif()
endforeach()
if(NOT EXISTS ${ROOT}/usr/share/doc/zela/copyright)
  message(FATAL_ERROR "no copyright file in the package")
endif()

execute_process(COMMAND dpkg-architecture -qDEB_HOST_MULTIARCH OUTPUT_VARIABLE multiarch OUTPUT_STRIP_TRAILING_WHITESPACE)
check_tree(ROOT ${ROOT} PREFIX /usr BUILD ${BUILD} APP_ID ${APP_ID} BINDIR bin DATADIR share MANDIR share/man
           LIBDIR lib/${multiarch} SOUND ${SOUND})
