# Checks that every folder of src/ includes only the layers below it, so the folders build in
# the order the libraries link (no cycles, no window code under the windows, no toolkit in the
# toolkit-free folders). Run as a test: cmake -DSRC=<src folder> -P CheckLayers.cmake.
#
# Each rule, separated by blanks: a folder (its own files, not its subfolders), the patterns of
# the includes it may use (matched from the start of the quoted path after #include), and
# whether it may include Qt (QT or NOQT). A page's folder under mainwindow/ uses the window's
# own files above it and the toolkit-free rules, never another page's folder. The model names the string ids of its texts: the ids
# header is constants only and links nothing.

cmake_minimum_required(VERSION 3.25)

set(rules
  "model model/ text/string_ids\\.h NOQT"
  "settings settings/ model/ NOQT"
  "text text/ settings/ model/ NOQT"
  "acoustics acoustics/[a-z_]+\\.(h|inc)$ model/ NOQT"
  "optimizer optimizer/[a-z_]+\\.h acoustics/[a-z_]+\\.h text/ model/ NOQT"
  "drawing drawing/[a-z_]+\\.h acoustics/[a-z_]+\\.h model/ text/ settings/ NOQT"
  "drawing/qt drawing/ acoustics/[a-z_]+\\.h model/ text/ settings/ QT"
  "shell/core shell/core/ model/ NOQT"
  "shell/base shell/base/ shell/core/ acoustics/[a-z_]+\\.h model/ text/ settings/ orpa_version\\.h QT"
  "acoustics/ui acoustics/ shell/base/ model/ text/ settings/ orpa_version\\.h QT"
  "optimizer/ui optimizer/ acoustics/[a-z_]+\\.h drawing/ shell/base/ model/ text/ settings/ orpa_version\\.h QT"
  "shell/program shell/program/ shell/base/ shell/core/ acoustics/[a-z_]+\\.h model/ text/ settings/ orpa_version\\.h QT"
  "mainwindow/core mainwindow/core/ optimizer/[a-z_]+\\.h acoustics/[a-z_]+\\.h model/ text/ settings/ NOQT"
  "mainwindow mainwindow/ shell/ optimizer/ acoustics/ drawing/ model/ text/ settings/ orpa_version\\.h QT"
  "mainwindow/location mainwindow/location/ mainwindow/[a-z_]+\\.h mainwindow/core/ shell/ optimizer/ acoustics/ drawing/ model/ text/ settings/ QT"
  "mainwindow/rigging mainwindow/rigging/ mainwindow/[a-z_]+\\.h mainwindow/core/ shell/ optimizer/ acoustics/ drawing/ model/ text/ settings/ QT"
  "mainwindow/setup mainwindow/setup/ mainwindow/[a-z_]+\\.h mainwindow/core/ shell/ optimizer/ acoustics/ drawing/ model/ text/ settings/ QT"
  "mainwindow/subarray mainwindow/subarray/ mainwindow/[a-z_]+\\.h mainwindow/core/ shell/ optimizer/ acoustics/ drawing/ model/ text/ settings/ QT")

set(bad "")
set(checked "")
foreach(rule ${rules})
  string(REPLACE " " ";" parts "${rule}")
  list(POP_FRONT parts folder)
  list(POP_BACK parts toolkit)
  list(APPEND checked "${folder}")
  file(GLOB files "${SRC}/${folder}/*.h" "${SRC}/${folder}/*.cpp" "${SRC}/${folder}/*.inc")
  foreach(f ${files})
    file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${lines})
      if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        set(inc "${CMAKE_MATCH_1}")
        set(ok FALSE)
        foreach(prefix ${parts})
          if(inc MATCHES "^${prefix}")
            set(ok TRUE)
          endif()
        endforeach()
        if(NOT ok)
          string(APPEND bad "  ${f}: \"${inc}\" is not below src/${folder}\n")
        endif()
      elseif(toolkit STREQUAL "NOQT" AND line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]*)>")
        string(APPEND bad "  ${f}: <${CMAKE_MATCH_1}> in a toolkit-free folder\n")
      endif()
    endforeach()
  endforeach()
endforeach()

# A folder of sources without a rule would go unchecked (a file left in a folder that moved,
# a new folder nobody placed among the layers): every such folder must have its rule. The
# program's entry point, src/main.cpp, sits on top of everything.
file(GLOB_RECURSE all_sources RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.cpp" "${SRC}/*.inc")
foreach(f ${all_sources})
  get_filename_component(folder "${f}" DIRECTORY)
  if(NOT folder STREQUAL "" AND NOT folder IN_LIST checked)
    string(APPEND bad "  ${SRC}/${f}: src/${folder} has no rule among the layers\n")
  endif()
endforeach()

if(bad)
  message(FATAL_ERROR "Includes across the layers:\n${bad}")
endif()
