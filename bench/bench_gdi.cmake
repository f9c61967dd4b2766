qv_bench(bench_gdi ${CMAKE_CURRENT_SOURCE_DIR}/bench_gdi.cpp plat_gdi)
