# Analysis, averages and all fourteen views of a long keystroke log against a ten times shorter one.
brevantolin_benchmark(bench_protokoll SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/protokoll_analyse.cpp)
