target_sources(brevantolin_gui PRIVATE Drucken.h Drucken.cpp)
