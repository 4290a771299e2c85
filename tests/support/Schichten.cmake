# Includes only point down: a folder of src/ includes its own headers and those of the folders
# below it, never one above, so the ground floor builds and tests without the rooms on top.
# Run with cmake -DQUELLEN=<the src folder> -P Schichten.cmake; fails naming every upward include.

cmake_minimum_required(VERSION 3.25)

# From the ground floor up; a new folder of src/ must be placed here.
set(_schichten platform shared screenreader protocol correction writing app)
# Files kept lower than their folder: "<file name without extension>|<folder it must not include>".
# The settings reader of the writing window reads INI lines without the correction layer.
set(_verbote "writing/EinstellungenSpeicher|correction")

file(GLOB_RECURSE _dateien RELATIVE ${QUELLEN} ${QUELLEN}/*.h ${QUELLEN}/*.cpp ${QUELLEN}/*.inc)
set(_fehler "")
foreach(_datei IN LISTS _dateien)
  if(NOT _datei MATCHES "/")
    continue()
  endif()
  string(REGEX MATCH "^[^/]+" _ordner "${_datei}")
  list(FIND _schichten ${_ordner} _hoehe)
  if(_hoehe LESS 0)
    string(APPEND _fehler "\n  ${_datei}: folder ${_ordner} has no place among the layers")
    continue()
  endif()
  string(REGEX REPLACE "\\.[^./]*$" "" _stamm "${_datei}")
  file(STRINGS ${QUELLEN}/${_datei} _zeilen REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(_zeile IN LISTS _zeilen)
    string(REGEX REPLACE "^[^\"<]*[\"<]([^\">]*)[\">].*$" "\\1" _pfad "${_zeile}")
    string(REGEX MATCH "^[^/]+" _ziel "${_pfad}")
    list(FIND _schichten "${_ziel}" _zielhoehe)
    if(_pfad MATCHES "(^|/)\\.\\./" OR _zielhoehe GREATER _hoehe OR "${_stamm}|${_ziel}" IN_LIST _verbote)
      string(APPEND _fehler "\n  ${_datei}: ${_zeile}")
    endif()
  endforeach()
endforeach()
if(_fehler)
  message(FATAL_ERROR "Includes pointing up a layer:${_fehler}")
endif()
