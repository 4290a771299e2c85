target_sources(brevantolin_core PRIVATE Fensterhilfen.h FensterhilfenKern.cpp)
target_sources(brevantolin_gui PRIVATE Fensterhilfen.cpp)

# Bringing a window to the front on X11 talks to the X server directly (see Fensterhilfen.cpp);
# libxcb is found once by the window look-up of the platform layer.
if(TARGET PkgConfig::BREVANTOLIN_XCB)
  target_link_libraries(brevantolin_gui PRIVATE PkgConfig::BREVANTOLIN_XCB)
  set_source_files_properties(Fensterhilfen.cpp TARGET_DIRECTORY brevantolin_gui
                              PROPERTIES COMPILE_DEFINITIONS BREVANTOLIN_MIT_XCB)
endif()
