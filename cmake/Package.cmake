# `cmake --build --preset release --target package` makes the Debian package from the install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumivox)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Lumivox maintainers <maintainers@users.noreply.c-seed-4abc943e.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "control program for LED advertising signs on a serial port")
# CPack puts the summary first and indents these lines; the empty line becomes the paragraph mark.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Lumivox edits the texts, graphics and timers of an LED advertising sign,
plays them in a simulated display and sends them to the sign over a serial
port or USB serial adapter. The interface is in German.

The package holds the desktop program lumivox, lumivox-cli with the sign's
functions for scripts (and a headless renderer of texts to GIF or PNG), and
lumivox-emu, a simulated sign on a pseudo-terminal for trying without
hardware.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Programs that talk to devices on a serial line.
set(CPACK_DEBIAN_PACKAGE_SECTION comm)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window needs a platform plugin, which no library dependency pulls in; Qt's German texts are a nicety.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
