# Checks that every folder of src/ includes only the layers below it, so the folders build in
# the order the libraries link (no cycles, no window code under the windows, no toolkit in the
# toolkit-free folders). Run as a test: cmake -DSRC=<src folder> -P CheckLayers.cmake.
#
# Each rule, separated by blanks: a folder (its own files, not its subfolders), the patterns of
# the includes it may use (matched from the start of the quoted path after #include), and
# whether it may include Qt (QT or NOQT).

set(rules
  "model model/ NOQT"
  "settings settings/ model/ NOQT"
  "text text/ settings/ model/ NOQT"
  "acoustics acoustics/[a-z_]+\\.(h|inc)$ model/ NOQT"
  "optimizer optimizer/[a-z_]+\\.h acoustics/[a-z_]+\\.h text/ model/ NOQT"
  "drawing drawing/[a-z_]+\\.h acoustics/[a-z_]+\\.h model/ text/ settings/ NOQT"
  "drawing/qt drawing/ acoustics/[a-z_]+\\.h model/ text/ settings/ QT"
  "shell shell/[a-z_]+\\.h shell/core/ acoustics/[a-z_]+\\.h model/ text/ settings/ orpa_version\\.h QT"
  "acoustics/ui acoustics/ shell/[a-z_]+\\.h model/ text/ settings/ orpa_version\\.h QT"
  "optimizer/ui optimizer/ acoustics/[a-z_]+\\.h drawing/ shell/[a-z_]+\\.h model/ text/ settings/ orpa_version\\.h QT"
  "shell/core shell/core/ model/ NOQT"
  "shell/program shell/ acoustics/[a-z_]+\\.h model/ text/ settings/ orpa_version\\.h QT"
  "mainwindow/core mainwindow/core/ optimizer/[a-z_]+\\.h acoustics/[a-z_]+\\.h model/ text/ settings/ NOQT"
  "mainwindow mainwindow/ shell/ optimizer/ acoustics/ drawing/ model/ text/ settings/ orpa_version\\.h QT")

set(bad "")
foreach(rule ${rules})
  string(REPLACE " " ";" parts "${rule}")
  list(POP_FRONT parts folder)
  list(POP_BACK parts toolkit)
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

if(bad)
  message(FATAL_ERROR "Includes across the layers:\n${bad}")
endif()
