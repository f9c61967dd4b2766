qv_bench(bench_editors ${CMAKE_CURRENT_SOURCE_DIR}/bench_editors.cpp plat_controls plat_host)
