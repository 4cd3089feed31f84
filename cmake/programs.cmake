# The one program, and its server build: the same main without the client and without Qt.
add_executable(morvane-server src/app/main.cpp)
target_compile_definitions(morvane-server PRIVATE MORVANE_SERVER_BUILD=true)
target_link_libraries(morvane-server PRIVATE morvane_app)

if(MORVANE_CLIENT)
  morvane_floor(on_screen SOURCES app/on_screen app/development/on_screen ON morvane_app morvane_client)
  add_executable(morvane src/app/main.cpp)
  target_compile_definitions(morvane PRIVATE MORVANE_SERVER_BUILD=false)
  target_link_libraries(morvane PRIVATE morvane_on_screen)
endif()

# The programs with their content beside them, where the programs look for it: /opt/morvane/morvane-server and
# /opt/morvane/content, unless --prefix says otherwise.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set(CMAKE_INSTALL_PREFIX /opt/morvane CACHE PATH "Where cmake --install lays the programs and their content" FORCE)
endif()
install(TARGETS morvane-server RUNTIME DESTINATION .)
if(MORVANE_CLIENT)
  install(TARGETS morvane RUNTIME DESTINATION .)
endif()
install(DIRECTORY content DESTINATION .)
install(FILES morvane.example.toml morvane.service DESTINATION .)
