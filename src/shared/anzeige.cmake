# Marks and keystroke rule, display colour and font, window layout, background-colour dialog.
target_sources(brevantolin_core PRIVATE Marken.h Marken.cpp AnzeigeWerte.h AnzeigeWerte.cpp Layout.h Layout.cpp)
target_sources(brevantolin_gui PRIVATE Anzeige.h Anzeige.cpp LwHintergrund.h LwHintergrund.cpp
  ${CMAKE_SOURCE_DIR}/resources/forms/LwHintergrund.ui)
