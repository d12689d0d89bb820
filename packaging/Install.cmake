# What `cmake --install` puts where, and the Debian package `cpack -G DEB` makes of it. Included
# from the top-level CMakeLists.txt, so paths are relative to the source root.
#
# The program finds its sample library as ../share/varnhold/library from the folder it runs from,
# so the binary and data folders keep GNU's default names (bin/, share/).

include(GNUInstallDirs)

set(VARNHOLD_APP_ID org.varnhold.Varnhold)
set(VARNHOLD_ICON_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/packaging/varnhold.svg)
set(VARNHOLD_ICON_DIR ${CMAKE_CURRENT_BINARY_DIR}/packaging/icons)

# The pixel icons are rendered from their SVGs at build time, so a picture and its source never
# disagree. Each size is drawn for a whole-number magnification of one of three grids: the 32-pixel
# picture at 32, 64 and 256; a 24-pixel drawing at 24 and 48; a 16-pixel one at 16, where the
# 32-pixel picture halved would lose its face and its sword.
add_executable(varnhold_render_icon packaging/RenderIcon.cpp)
target_link_libraries(varnhold_render_icon PRIVATE Qt6::Gui)
set(VARNHOLD_ICON_SIZES 16 24 32 48 64 256)
set(VARNHOLD_ICON_PNGS)
foreach(size ${VARNHOLD_ICON_SIZES})
  if(size EQUAL 16)
    set(source ${CMAKE_CURRENT_SOURCE_DIR}/packaging/icons/varnhold-16.svg)
  elseif(size EQUAL 24 OR size EQUAL 48)
    set(source ${CMAKE_CURRENT_SOURCE_DIR}/packaging/icons/varnhold-24.svg)
  else()
    set(source ${VARNHOLD_ICON_SOURCE})
  endif()
  set(png ${VARNHOLD_ICON_DIR}/${size}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VARNHOLD_ICON_DIR}
    COMMAND varnhold_render_icon ${source} ${size} ${png}
    DEPENDS varnhold_render_icon ${source}
    VERBATIM)
  list(APPEND VARNHOLD_ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${VARNHOLD_APP_ID}.png)
endforeach()
add_custom_target(varnhold_icon ALL DEPENDS ${VARNHOLD_ICON_PNGS})
# The same pictures are the window's icon, for a desktop that shows the window's own rather than
# the installed theme's (and for the program run from its build folder).
qt_add_resources(varnhold varnhold_icons PREFIX /icons BASE ${VARNHOLD_ICON_DIR} FILES ${VARNHOLD_ICON_PNGS})

install(TARGETS varnhold RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The compilers' names the objects carry, of no use to anyone running the program; a package's
# strip leaves them.
install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/varnhold\")")
install(DIRECTORY assets/library/ DESTINATION ${CMAKE_INSTALL_DATADIR}/varnhold/library)
install(FILES packaging/${VARNHOLD_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${VARNHOLD_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The type of a composition file, which the desktop entry opens; shared-mime-info's trigger (or
# update-mime-database) adds it to the desktop's database.
install(FILES packaging/${VARNHOLD_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${VARNHOLD_APP_ID}.xml)
# A file manager shows a composition's character in its place: the thumbnailer entry runs export
# --thumbnail at the size the file manager asks.
install(FILES packaging/${VARNHOLD_APP_ID}.thumbnailer DESTINATION ${CMAKE_INSTALL_DATADIR}/thumbnailers)
# Found by bash-completion when a command line first reaches "varnhold".
install(FILES packaging/varnhold.bash-completion DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME varnhold)
install(FILES ${VARNHOLD_ICON_SOURCE} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${VARNHOLD_APP_ID}.svg)

# Debian keeps a package's documents under its own name, whatever the project calls itself, and
# its changelog and manual pages compressed, reproducibly (no name or time stamp inside: -n).
set(VARNHOLD_CHANGELOG_GZ ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz)
set(VARNHOLD_MANUAL_GZ ${CMAKE_CURRENT_BINARY_DIR}/packaging/varnhold.1.gz)
add_custom_command(
  OUTPUT ${VARNHOLD_CHANGELOG_GZ} ${VARNHOLD_MANUAL_GZ}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/packaging
  COMMAND sh -c "gzip -9n < \"$1\" > \"$2\" && gzip -9n < \"$3\" > \"$4\"" gzip
          ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog ${VARNHOLD_CHANGELOG_GZ}
          ${CMAKE_CURRENT_SOURCE_DIR}/packaging/varnhold.1 ${VARNHOLD_MANUAL_GZ}
  DEPENDS packaging/changelog packaging/varnhold.1
  VERBATIM)
add_custom_target(varnhold_documents ALL DEPENDS ${VARNHOLD_CHANGELOG_GZ} ${VARNHOLD_MANUAL_GZ})
# A build of the program alone (scripts/run builds only `varnhold`) is one `cmake --install` can
# install: the icon and documents the install rules name are made with the program.
add_dependencies(varnhold varnhold_icon varnhold_documents)
install(FILES packaging/copyright ${VARNHOLD_CHANGELOG_GZ} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/varnhold)
# The manual beside them, its pages and their pictures in one folder as in docs/, so that the
# links between its pages and to their pictures hold where it is installed.
file(GLOB VARNHOLD_MANUAL_PAGES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/docs/*.md ${CMAKE_CURRENT_SOURCE_DIR}/docs/*.png)
install(FILES ${VARNHOLD_MANUAL_PAGES} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/varnhold)
install(FILES ${VARNHOLD_MANUAL_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

if(VARNHOLD_TESTS)
  # Installs into a fresh folder and runs the desktop's own validators over what landed there.
  add_test(NAME InstalledFiles
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/packaging/check-install ${CMAKE_BINARY_DIR}
                   ${CMAKE_CURRENT_SOURCE_DIR})
endif()

# The Debian package. Its dependencies are found by dpkg-shlibdeps from the libraries the binary
# links, so they are Debian's own package names (libqt6widgets6, libqt6gui6, libqt6core6, ...)
# at the versions it was built against.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varnhold)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Varnhold developers")
set(CPACK_PACKAGE_CONTACT "The Varnhold developers <maintainers@varnhold.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pixel-art character composer for games")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://varnhold.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's plug-in for the desktop portal, through which the window asks GNOME's own file chooser, and
# Qt's own translations, which word its dialogs' buttons and key names in the artist's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-xdgdesktopportal-platformtheme, qt6-translations-l10n")
# The extended description; CPack puts the summary above it and indents each line.
set(CPACK_PACKAGE_DESCRIPTION
    "Varnhold builds pixel-art characters for games out of body parts: one folder
of BMP or PNG variants per part (head, torso, arms, legs, robe, cloak, items).
The artist picks a variant per part, nudges parts pixel by pixel, changes the
drawing order and recolours them with palettes and skin ramps; animated
libraries play walk and idle cycles in every direction.
Characters are exported as tiles, sprite sheets with Aseprite JSON, Godot and
Tiled files, RPG Maker and GameMaker sheets, layered OpenRaster, Photoshop and
Aseprite files, and GIF, APNG and WebP animations, from the window or from the
command line, which also makes casts of random characters and their sheets.
A sample part library is included.")
include(CPack)
