# `cmake --install` gives the headers, the library and a package for `find_package(Murolith)`.
include(CMakePackageConfigHelpers)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/Murolith)
install(TARGETS Murolith EXPORT Murolith FILE_SET HEADERS)
install(EXPORT Murolith NAMESPACE Murolith:: FILE MurolithConfig.cmake DESTINATION ${package_folder})

write_basic_package_version_file(MurolithConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/MurolithConfigVersion.cmake DESTINATION ${package_folder})
