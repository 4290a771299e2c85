# Every test runs through eigene_ordner.sh, in folders of its own that are checked afterwards: a
# test registered without it could write into the files of the user who runs the suite.
# Run with cmake -DBAU=<the build folder of the tests> -P EigeneOrdner.cmake; fails naming every
# test registered without it.

cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE _dateien ${BAU}/CTestTestfile.cmake)
set(_fehler "")
foreach(_datei IN LISTS _dateien)
  file(STRINGS ${_datei} _zeilen REGEX "^[ \t]*add_test\\(")
  foreach(_zeile IN LISTS _zeilen)
    if(NOT _zeile MATCHES "/eigene_ordner\\.sh\"")
      string(REGEX REPLACE "^[ \t]*add_test\\((\\[=*\\[)?([^] ]*).*$" "\\2" _name "${_zeile}")
      string(APPEND _fehler "\n  ${_name}")
    endif()
  endforeach()
endforeach()
if(_fehler)
  message(FATAL_ERROR "Tests without folders of their own (start them through \${BREVANTOLIN_EIGENE_ORDNER}):${_fehler}")
endif()
