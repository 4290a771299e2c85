# Automatic error-mark placement on a long text against a ten times shorter one.
brevantolin_benchmark(bench_vergleich SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/vergleich.cpp)
