# CLI11, Debian's header-only argument parser (libcli11-dev), as the target cli11. The
# cross-build for Windows must not search /usr/include, where Linux's C library lives, so it
# gets a copy of CLI11's own directory in its build tree instead.
add_library(cli11 INTERFACE)
if(CMAKE_CROSSCOMPILING)
    set(cli11_headers /usr/include/CLI)
    if(NOT EXISTS ${cli11_headers}/CLI.hpp)
        message(FATAL_ERROR "CLI11 is missing: install the Debian package libcli11-dev")
    endif()
    file(COPY ${cli11_headers} DESTINATION ${CMAKE_BINARY_DIR}/cli11)
    target_include_directories(cli11 SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/cli11)
else()
    find_package(CLI11 CONFIG REQUIRED)
    target_link_libraries(cli11 INTERFACE CLI11::CLI11)
endif()
