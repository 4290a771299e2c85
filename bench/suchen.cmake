# Replace-all: 10,000 hits in 1 MB against 1,000 hits in 100 KB.
brevantolin_benchmark(bench_suchen SOURCES ${CMAKE_CURRENT_LIST_DIR}/suchen.cpp)
