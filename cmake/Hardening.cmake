# The hardening Debian builds its packages with (what `dpkg-buildflags` gives
# with hardening=+all, minus PIE, which the compiler already makes by default):
# stack protector, source fortification in optimised builds, stack clash
# protection, format checks, and a read-only relocation table bound at start
# (full RELRO, BIND_NOW). Sanitizer and fuzzer builds leave it out: their
# runtimes replace the fortified functions and the stack checks.
option(ZU_HARDEN "Build with Debian's hardening flags" ON)
if(ZU_HARDEN AND NOT ZU_SANITIZE AND NOT ZU_FUZZ)
  add_compile_options(-fstack-protector-strong -fstack-clash-protection -Wformat -Werror=format-security)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i.86)$")
    add_compile_options(-fcf-protection)
  endif()
  # _FORTIFY_SOURCE needs the optimiser; in a Debug build it would only warn.
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
