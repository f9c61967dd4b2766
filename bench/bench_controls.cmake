# List view painting: a page of a short list against a page of a very long one.
qv_bench(bench_controls ${CMAKE_CURRENT_SOURCE_DIR}/bench_controls.cpp plat_controls plat_host)
