target_sources(brevantolin_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Suchen.h ${CMAKE_CURRENT_LIST_DIR}/Suchen.cpp)
target_sources(brevantolin_gui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/SuchDialog.h ${CMAKE_CURRENT_LIST_DIR}/SuchDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SuchenErsetzen.h ${CMAKE_CURRENT_LIST_DIR}/SuchenErsetzen.cpp
  ${CMAKE_SOURCE_DIR}/resources/forms/SuchDialog.ui)
