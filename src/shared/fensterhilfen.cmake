target_sources(brevantolin_core PRIVATE Fensterhilfen.h FensterhilfenKern.cpp)
target_sources(brevantolin_gui PRIVATE Fensterhilfen.cpp)
