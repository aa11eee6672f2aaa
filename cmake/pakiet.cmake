# The Debian package (`make package` in the build folder, or `make package`
# at the top): kolvan, kolvan-cli, the menu entry and the icons, under /usr.
# Only what src/app, src/cli and desktop/ install goes in: no libraries,
# headers, tests or tools.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kolvan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kolvan team")
set(CPACK_PACKAGE_CONTACT "Kolvan team <kolvan@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "slenderness of reinforced-concrete columns (EN 1992-1-1)")
set(CPACK_PACKAGE_DESCRIPTION "\
A desktop calculator, Wpływ smukłości (Slenderness effect), that tells
whether a reinforced-concrete column is slender by EN 1992-1-1 and gives
its design moments by the nominal stiffness and nominal curvature methods,
in Polish or English. With kolvan-cli, which runs the program's data files
from the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kolvan team <kolvan@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The Qt 6 libraries (Core, Gui, Widgets, PrintSupport, Charts for the N-M
# diagram, Svg for saving it) and the C/C++ libraries come from
# dpkg-shlibdeps (dpkg-dev) and are added to these: the window's Tahoma and
# DejaVu Sans, read at run time, and Qt's Polish texts of its dialogs and
# buttons (qtbase_pl.qm).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-wine, fonts-dejavu-core, qt6-translations-l10n")

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/\\\\.cache/")

include(CPack)
