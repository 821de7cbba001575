# The packages of a release, made by CPack from the install rules: on
# Linux a Debian package of the program with the library, its headers, the
# CMake package, the pkg-config file and the man page (cpack -G DEB); for
# Windows a zip of the program, its manual as text, the README and the
# licence (cpack -G ZIP in the windows build).
set(CPACK_PACKAGE_NAME mandrel)
set(CPACK_PACKAGE_VENDOR "The mandrel authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME windows-x86_64)
  # Only the program: the library's files are for builds on Windows itself.
  set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_ALL program)
  set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
  set(CPACK_ARCHIVE_FILE_NAME mandrel-${PROJECT_VERSION}-windows-x86_64)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The mandrel authors")
  set(CPACK_DEBIAN_PACKAGE_SECTION science)
  string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "mandrel asks for the wire type, the wire diameter and the spring's inside\n"
    "diameter and prints the diameter of the mandrel to wind the spring on.\n"
    "The package also holds console_io, the typed console input and output\n"
    "library it stands on, as a static library with its headers, a CMake\n"
    "package and a pkg-config file.\n"
    "Licence: MIT.")
  # The dependencies as dpkg-shlibdeps finds them in the program: the C
  # library only.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()

include(CPack)
