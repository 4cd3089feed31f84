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
