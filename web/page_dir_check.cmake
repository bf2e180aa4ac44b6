# Fails unless the folder PAGE_DIR holds the files NAMES (comma-separated) and nothing else.
#   cmake -DPAGE_DIR=DIR -DNAMES=index.html,page.css,... -P page_dir_check.cmake
string(REPLACE "," ";" expected "${NAMES}")
file(GLOB present LIST_DIRECTORIES true RELATIVE ${PAGE_DIR} ${PAGE_DIR}/*)
list(REMOVE_ITEM present ${expected})
if(present)
  list(SORT present)
  list(JOIN present ", " others)
  message(FATAL_ERROR "${PAGE_DIR} is the web page's folder, published as it is, but it also "
          "holds: ${others}. Remove them, or the whole folder, and build again.")
endif()
