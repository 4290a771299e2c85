target_sources(brevantolin_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TextDateien.h ${CMAKE_CURRENT_LIST_DIR}/TextDateien.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Verschluesseln.h ${CMAKE_CURRENT_LIST_DIR}/Verschluesseln.cpp)
