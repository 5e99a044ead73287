# How all of our own code is compiled. None of it reaches a client.
add_library(murolith_settings INTERFACE)
target_compile_features(murolith_settings INTERFACE cxx_std_20)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# Results must be the same on every system, so products are never fused. The value types are viewed in place as the
# host's, so strict aliasing is off.
if(MSVC)
  target_compile_options(murolith_settings INTERFACE
    /W4 /permissive- /utf-8 /fp:precise $<$<BOOL:${MUROLITH_WERROR}>:/WX>)
else()
  target_compile_options(murolith_settings INTERFACE
    -ffp-contract=off -fno-strict-aliasing
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual $<$<BOOL:${MUROLITH_WERROR}>:-Werror>)
endif()

# MinGW's GCC 12 takes the registers that an inline function keeps from its own copy of that function, though the linker
# may choose another file's copy. That crashes at random places.
if(MINGW AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(murolith_settings INTERFACE -fno-ipa-ra)
endif()

# Sets `result` to the C++ sources in the given folders and below.
function(murolith_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()
