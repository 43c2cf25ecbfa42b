# Writes the site's service worker (service-worker.js, from service_worker.js.in) once every other file
# of the site is in place: the list of those files, and the build's version, a hash of their names and
# contents, so that any change to any file gives a new worker and a new cache.
#   cmake -DSITE=<folder> -DTEMPLATE=<service_worker.js.in> -P service_worker.cmake
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files service-worker.js)
list(SORT files)
set(digest "")
set(SITE_FILES "[")
foreach(file IN LISTS files)
  if(NOT file MATCHES "^[A-Za-z0-9_@./-]+$")
    message(FATAL_ERROR "${SITE}/${file}: a name the service worker's list cannot carry as it stands")
  endif()
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND digest "${file} ${hash}\n")
  string(APPEND SITE_FILES "\n  '${file}',")
endforeach()
string(APPEND SITE_FILES "\n]")
string(SHA256 SITE_VERSION "${digest}")
string(SUBSTRING ${SITE_VERSION} 0 16 SITE_VERSION)
# Written only when it changed, so that an unchanged build leaves the browsers' copy alone.
configure_file(${TEMPLATE} ${SITE}/service-worker.js @ONLY)
