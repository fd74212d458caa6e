# Install layout, `uninstall` and the .deb. Included at the end of the top
# level so every program target is known.
#   bin/                         slotcorvane, corvane, glimmosaver, glimmosaver-hack
#   lib/glimmosaver/             libmpegdll.so (loaded by path, not linked)
#   share/glimmosaver/           default settings, readme.txt, sample/, background/
#   share/slotcorvane/examples/  circuits
#   share/applications, icons, mime, thumbnailers, xscreensaver: desktop integration
if(NOT WITH_QT OR NOT TARGET slotcorvane OR NOT TARGET glimmosaver)
  return()
endif()

set(data ${PROJECT_SOURCE_DIR}/data)
set(stage ${CMAKE_BINARY_DIR}/install-data)
set(glimmo_share share/glimmosaver)

# The hack wrapper beside the programs in the build tree too.
configure_file(${PROJECT_SOURCE_DIR}/screensaver/host/glimmosaver-hack ${CMAKE_BINARY_DIR}/bin/glimmosaver-hack
  COPYONLY)

# Sample pictures of our own: the drawn samples and our circuits rendered
# by corvane; a generated gradient as the background picture.
set(circuits four-lanes chicanes single-racing)
set(rendered)
foreach(c ${circuits})
  set(out ${stage}/sample/circuit-${c}.png)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}/sample
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
      $<TARGET_FILE:corvane> render ${PROJECT_SOURCE_DIR}/docs/circuits/${c}.CVC -o ${out} --detail 5
    DEPENDS corvane ${PROJECT_SOURCE_DIR}/docs/circuits/${c}.CVC
    COMMENT "Rendering circuit ${c} for the sample show" VERBATIM)
  list(APPEND rendered ${out})
endforeach()
add_custom_command(OUTPUT ${stage}/sample/1-dawn.jpg
  COMMAND glimmosaver-samples ${stage}
  COMMAND ${CMAKE_COMMAND} -E remove ${stage}/glimmosaver.002  # ours lists the pictures by name
  DEPENDS glimmosaver-samples
  COMMENT "Drawing the sample pictures" VERBATIM)
find_program(MAGICK_CONVERT convert)
set(background ${stage}/background/gradient.jpg)
if(MAGICK_CONVERT)
  add_custom_command(OUTPUT ${background}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}/background
    COMMAND ${MAGICK_CONVERT} -size 1280x800 "gradient:rgb(28,36,80)-rgb(6,7,15)" -quality 90 ${background}
    COMMENT "Background gradient" VERBATIM)
else()
  message(WARNING "ImageMagick's convert not found: the installed show has no background picture")
  set(background)
endif()
add_custom_target(install-data ALL DEPENDS ${rendered} ${stage}/sample/1-dawn.jpg ${background})

# Which folders this install makes (recorded before anything is copied), so
# uninstall takes them away again and leaves alone those there before.
set(install_dirs bin lib lib/glimmosaver share share/glimmosaver share/glimmosaver/sample
  share/glimmosaver/background share/slotcorvane share/slotcorvane/examples share/applications
  share/applications/screensavers share/icons share/icons/hicolor share/icons/hicolor/scalable
  share/icons/hicolor/scalable/apps share/icons/hicolor/scalable/mimetypes share/mime share/mime/packages
  share/thumbnailers share/xscreensaver share/xscreensaver/config)
install(CODE "
  set(root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  set(made)
  if(NOT EXISTS \"\${root}\")
    list(APPEND made \"\${root}\")
  endif()
  foreach(dir ${install_dirs})
    if(NOT EXISTS \"\${root}/\${dir}\")
      list(APPEND made \"\${root}/\${dir}\")
    endif()
  endforeach()
  file(APPEND \"${CMAKE_BINARY_DIR}/install_made_dirs.txt\" \"\${made};\")
")

install(TARGETS slotcorvane glimmosaver RUNTIME DESTINATION bin)
if(TARGET corvane)
  install(TARGETS corvane RUNTIME DESTINATION bin)
endif()
install(PROGRAMS ${PROJECT_SOURCE_DIR}/screensaver/host/glimmosaver-hack DESTINATION bin)
if(TARGET mpegdll)
  install(TARGETS mpegdll LIBRARY DESTINATION lib/glimmosaver)
endif()

install(FILES ${data}/glimmosaver/glimmosaver.002 ${data}/glimmosaver/readme.txt DESTINATION ${glimmo_share})
install(DIRECTORY ${stage}/sample ${stage}/background DESTINATION ${glimmo_share} OPTIONAL)
install(FILES ${PROJECT_SOURCE_DIR}/docs/circuits/four-lanes.CVC ${PROJECT_SOURCE_DIR}/docs/circuits/chicanes.CVC
  ${PROJECT_SOURCE_DIR}/docs/circuits/single-racing.CVC
  DESTINATION share/slotcorvane/examples)

install(FILES ${data}/slotcorvane/slotcorvane.desktop ${data}/glimmosaver/glimmosaver-settings.desktop
  ${data}/glimmosaver/glimmosaver-show.desktop DESTINATION share/applications)
install(FILES ${data}/glimmosaver/glimmosaver-theme.desktop RENAME glimmosaver.desktop
  DESTINATION share/applications/screensavers)
install(FILES ${data}/slotcorvane/slotcorvane.svg ${data}/glimmosaver/glimmosaver.svg
  DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${data}/slotcorvane/slotcorvane-circuit.svg
  DESTINATION share/icons/hicolor/scalable/mimetypes)
install(FILES ${data}/slotcorvane/slotcorvane-mime.xml RENAME slotcorvane.xml
  DESTINATION share/mime/packages)
install(FILES ${data}/slotcorvane/slotcorvane.thumbnailer DESTINATION share/thumbnailers)
install(FILES ${data}/glimmosaver/glimmosaver.xml DESTINATION share/xscreensaver/config)

# The hack wrapper driven as the frameworks drive it, under a real X server.
if(TARGET glimmosaver_saver_hack_uitests)
  add_dependencies(glimmosaver_saver_hack_uitests glimmosaver)
  target_compile_definitions(glimmosaver_saver_hack_uitests PRIVATE
    GLIMMOSAVER_HACK_PATH="${CMAKE_BINARY_DIR}/bin/glimmosaver-hack")
  add_test(NAME glimmosaver_saver_hack_xvfb
    COMMAND xvfb-run -a -s "-screen 0 1280x800x24 -noreset" $<TARGET_FILE:glimmosaver_saver_hack_uitests>)
  set_tests_properties(glimmosaver_saver_hack_xvfb PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb" TIMEOUT 120
    RESOURCE_LOCK xvfb-run)
endif()

# Install into a fresh prefix, check it, uninstall, check nothing is left.
if(WITH_TESTS)
  add_test(NAME install_roundtrip
    COMMAND sh ${PROJECT_SOURCE_DIR}/data/install_roundtrip_test.sh ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR})
  set_tests_properties(install_roundtrip PROPERTIES TIMEOUT 300 RUN_SERIAL ON)
endif()

# make uninstall: every installed file, then the folders the installs made.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/Uninstall.cmake
  COMMENT "Removing the installed files")

# make package: a .deb for Debian 12. Libraries found by dpkg-shlibdeps; what
# is loaded at run time (plugins, fonts) named by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME slotcorvane-glimmosaver)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "SlotCorvane and GlimmoSaver developers <slotcorvane@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Slot-car circuit designer and picture slide-show screensaver")
set(CPACK_PACKAGE_DESCRIPTION "SlotCorvane designs slot-car circuits from track pieces; GlimmoSaver shows
 pictures one after another through 150 transition effects, as a program or
 as an XScreenSaver hack or xfce screensaver theme.")
# The settings' fallback folder is compiled in: the package uses the same prefix.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, fonts-dejavu-core")  # SVG icons; caption font
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-image-formats-plugins, gstreamer1.0-plugins-good")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xscreensaver | xfce4-screensaver")
set(CPACK_STRIP_FILES ON)
include(CPack)
