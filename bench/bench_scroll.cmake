# Scrolling a form of 1,000 rows by one row and by one page. ./bench.sh runs it at 96 and at 192 DPI.
if(TARGET quorvex_sys AND TARGET plat_host)
  qv_bench(bench_scroll ${CMAKE_CURRENT_SOURCE_DIR}/bench_scroll.cpp quorvex_sys plat_host)
endif()
