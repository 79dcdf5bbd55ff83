# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into PREFIX and checks the installed tree.
#   cmake -DBUILD=... -DPREFIX=... -DAPP_ID=... -DDATADIR=share -DBINDIR=bin -DMANDIR=share/man
#         -DLIBDIR=lib -DSOUND=ON -P check-install.cmake
include(${CMAKE_CURRENT_LIST_DIR}/check-tree.cmake)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} RESULT_VARIABLE failed
                OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()
check_tree(PREFIX ${PREFIX} BUILD ${BUILD} APP_ID ${APP_ID} BINDIR ${BINDIR} DATADIR ${DATADIR} MANDIR ${MANDIR}
           LIBDIR ${LIBDIR} SOUND ${SOUND})
