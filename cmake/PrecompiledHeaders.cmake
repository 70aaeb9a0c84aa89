# Precompiled headers: the Qt, standard-library and test headers that a
# library's (or the tests') files include are parsed once per target, not
# once per file. Only headers from outside the tree go in, so editing
# Vantrel's own headers never rebuilds a precompiled one.
option(VANTREL_PRECOMPILE_HEADERS "Precompile the Qt, standard and test headers each target uses" ON)

# ccache caches a file compiled with a precompiled header only when told
# not to look at the macros and time stamps it cannot see through one.
function(vantrel_cache_precompiled target)
  if(CCACHE_PROGRAM)
    set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CCACHE_PROGRAM})
  endif()
  target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Winvalid-pch>)
endfunction()

# vantrel_precompile(target header...): precompiles the headers for target's
# C++ files and warns where a file cannot use them.
function(vantrel_precompile target)
  if(NOT VANTREL_PRECOMPILE_HEADERS)
    return()
  endif()
  set(headers)
  foreach(header IN LISTS ARGN)
    list(APPEND headers "$<$<COMPILE_LANGUAGE:CXX>:${header}>")
  endforeach()
  target_precompile_headers(${target} PRIVATE ${headers})
  vantrel_cache_precompiled(${target})
endfunction()

# vantrel_reuse_precompiled(target from): target's files use from's
# precompiled header; both must be compiled with the same options.
function(vantrel_reuse_precompiled target from)
  if(NOT VANTREL_PRECOMPILE_HEADERS)
    return()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${from})
  vantrel_cache_precompiled(${target})
endfunction()
