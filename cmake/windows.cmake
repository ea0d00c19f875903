# The Windows build (make test-windows, make dist-windows): each program and
# test beside the DLLs it loads, a version resource in the program and its
# print module, and Wine set up to run them in the build tree.
enable_language(RC)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# SQLite from scripts/build-sqlite-windows: its folder, or the two paths.
set(ZELMOR_SQLITE_WINDOWS "" CACHE PATH "SQLite built for Windows (scripts/build-sqlite-windows)")
if(ZELMOR_SQLITE_WINDOWS)
  set(SQLite3_INCLUDE_DIR ${ZELMOR_SQLITE_WINDOWS}/include CACHE PATH "" FORCE)
  set(SQLite3_LIBRARY ${ZELMOR_SQLITE_WINDOWS}/lib/libsqlite3.dll.a CACHE FILEPATH "" FORCE)
  # the history loads it from the program's folder (windows/dlfcn.cpp)
  file(COPY ${ZELMOR_SQLITE_WINDOWS}/bin/sqlite3.dll DESTINATION ${CMAKE_BINARY_DIR})
  install(FILES ${ZELMOR_SQLITE_WINDOWS}/bin/sqlite3.dll DESTINATION .)
  install(FILES ${ZELMOR_SQLITE_WINDOWS}/licenses/sqlite3-copyright.txt DESTINATION licenses)
endif()

# libxlsxwriter and zlib from scripts/build-xlsxwriter-windows, both static;
# without that folder the Windows build writes no XLSX and says so.
set(ZELMOR_XLSXWRITER_WINDOWS "" CACHE PATH "libxlsxwriter built for Windows (scripts/build-xlsxwriter-windows)")
if(ZELMOR_XLSXWRITER_WINDOWS)
  set(XLSXWRITER_INCLUDE_DIR ${ZELMOR_XLSXWRITER_WINDOWS}/include CACHE PATH "" FORCE)
  set(XLSXWRITER_LIBRARY ${ZELMOR_XLSXWRITER_WINDOWS}/lib/libxlsxwriter.a CACHE FILEPATH "" FORCE)
  set(ZLIB_INCLUDE_DIR ${ZELMOR_XLSXWRITER_WINDOWS}/include CACHE PATH "" FORCE)
  set(ZLIB_LIBRARY ${ZELMOR_XLSXWRITER_WINDOWS}/lib/libz.a CACHE FILEPATH "" FORCE)
  install(FILES ${ZELMOR_XLSXWRITER_WINDOWS}/licenses/libxlsxwriter-copyright.txt
    ${ZELMOR_XLSXWRITER_WINDOWS}/licenses/zlib-copyright.txt DESTINATION licenses)
else()
  set(ZELMOR_WITH_XLSX OFF CACHE BOOL "" FORCE)
endif()

# zelmor_version_resource(TARGET FILE-NAME DESCRIPTION): the version Explorer
# shows, and the window's icon.
function(zelmor_version_resource target filename description)
  set(ZELMOR_FILENAME ${filename})
  set(ZELMOR_DESCRIPTION ${description})
  set(ZELMOR_ICON ${CMAKE_SOURCE_DIR}/windows/zelmor.ico)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    set(ZELMOR_FILETYPE VFT_APP)
  else()
    set(ZELMOR_FILETYPE VFT_DLL)
  endif()
  configure_file(${CMAKE_SOURCE_DIR}/windows/zelmor.rc.in ${CMAKE_BINARY_DIR}/generated/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_BINARY_DIR}/generated/${target}.rc)
endfunction()

# The DejaVu fonts the window names, in fonts/ beside the program: Windows
# has none of them, and Wine's stand-in is a serif.
set(ZELMOR_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "DejaVu fonts to ship")
set(ZELMOR_FONTS DejaVuSans.ttf DejaVuSans-Bold.ttf DejaVuSansCondensed.ttf DejaVuSansCondensed-Bold.ttf
  DejaVuSansMono.ttf DejaVuSansMono-Bold.ttf)
foreach(font ${ZELMOR_FONTS})
  if(EXISTS ${ZELMOR_FONT_DIR}/${font})
    file(COPY ${ZELMOR_FONT_DIR}/${font} DESTINATION ${CMAKE_BINARY_DIR}/fonts)
    install(FILES ${ZELMOR_FONT_DIR}/${font} DESTINATION fonts)
  endif()
endforeach()
# Debian's copyright files of what the zip carries (a build on Windows itself has none)
foreach(licence fonts-dejavu-core:DejaVu-fonts gcc-mingw-w64-base:GCC-runtime mingw-w64-common:MinGW-w64)
  string(REPLACE ":" ";" licence ${licence})
  list(GET licence 0 package)
  list(GET licence 1 name)
  if(EXISTS /usr/share/doc/${package}/copyright)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION licenses RENAME ${name}.txt)
  endif()
endforeach()

# zelmor_ship_dll(FILE DESTINATION): a DLL of another build, shipped stripped
# (make dist-windows); the copy is made once, when the build is configured.
function(zelmor_ship_dll file destination)
  get_filename_component(name ${file} NAME)
  set(copy ${CMAKE_BINARY_DIR}/ship/${destination}/${name})
  if(NOT EXISTS ${copy} OR ${file} IS_NEWER_THAN ${copy})
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/ship/${destination})
    execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded -o ${copy} ${file} RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "cannot strip ${file}")
    endif()
  endif()
  install(FILES ${copy} DESTINATION ${destination})
endfunction()

# The MinGW runtime the programs and Qt's DLLs link with.
set(ZELMOR_MINGW_RUNTIME)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll} OUTPUT_VARIABLE path
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} has no ${dll}")
  endif()
  list(APPEND ZELMOR_MINGW_RUNTIME ${path})
endforeach()
foreach(dll ${ZELMOR_MINGW_RUNTIME})
  zelmor_ship_dll(${dll} .)
endforeach()

# Qt's DLLs and the plugins the window loads, with Qt's licence texts.
if(ZELMOR_WITH_QT)
  find_package(Qt6 REQUIRED COMPONENTS Core)
  set(ZELMOR_QT_WINDOWS ${QT6_INSTALL_PREFIX})
  foreach(module Core Gui Widgets PrintSupport)
    zelmor_ship_dll(${ZELMOR_QT_WINDOWS}/bin/Qt6${module}.dll .)
  endforeach()
  zelmor_ship_dll(${ZELMOR_QT_WINDOWS}/plugins/platforms/qwindows.dll platforms)
  file(GLOB styles ${ZELMOR_QT_WINDOWS}/plugins/styles/*.dll)
  foreach(dll ${styles})
    zelmor_ship_dll(${dll} styles)
  endforeach()
  install(DIRECTORY ${ZELMOR_QT_WINDOWS}/licenses/ DESTINATION licenses/Qt)
  # where the source of the Qt shipped is (the Debian version it was built from)
  file(STRINGS ${ZELMOR_QT_WINDOWS}/.complete ZELMOR_QT_DEBIAN_VERSION LIMIT_COUNT 1)
  if(ZELMOR_SQLITE_WINDOWS)
    file(STRINGS ${ZELMOR_SQLITE_WINDOWS}/.complete ZELMOR_SQLITE_DEBIAN_VERSION LIMIT_COUNT 1)
  endif()
  configure_file(${CMAKE_SOURCE_DIR}/dist/NOTICE-Qt-Windows.txt.in ${CMAKE_BINARY_DIR}/generated/NOTICE-Qt.txt @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/generated/NOTICE-Qt.txt DESTINATION .)
endif()

# wine-run: Wine in the build's prefix, finding the DLLs of Qt and of the
# runtime; WINEQT_* reach the program as QT_* (Wine passes no QT_* itself).
# wine-run-bare: the same without that search path, for a folder that must
# hold everything itself.
set(winepath)
set(dll_dirs ${ZELMOR_MINGW_RUNTIME})
if(ZELMOR_QT_WINDOWS)
  list(PREPEND dll_dirs ${ZELMOR_QT_WINDOWS}/bin)
endif()
foreach(dir ${dll_dirs})
  if(NOT IS_DIRECTORY ${dir})
    get_filename_component(dir ${dir} DIRECTORY)
  endif()
  string(REPLACE "/" "\\" dir "Z:${dir}")
  list(APPEND winepath "${dir}")
endforeach()
list(REMOVE_DUPLICATES winepath)
list(JOIN winepath ";" winepath)
set(wine_common "export WINEPREFIX='${ZELMOR_WINEPREFIX}' WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='")
file(WRITE ${CMAKE_BINARY_DIR}/generated/wine-run "#!/bin/sh
${wine_common}
export WINEPATH='${winepath}'
export WINEQT_FORCE_STDERR_LOGGING=1 WINEQT_QPA_FONTDIR='Z:${ZELMOR_FONT_DIR}'
exec '${ZELMOR_WINE}' \"$@\"
")
file(WRITE ${CMAKE_BINARY_DIR}/generated/wine-run-bare "#!/bin/sh
${wine_common}
unset WINEPATH
exec '${ZELMOR_WINE}' \"$@\"
")
foreach(runner wine-run wine-run-bare)
  file(COPY ${CMAKE_BINARY_DIR}/generated/${runner} DESTINATION ${CMAKE_BINARY_DIR}
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endforeach()
