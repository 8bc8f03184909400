# The native libraries and programs.
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(SDL2 REQUIRED)

list(FILTER engine_sources EXCLUDE REGEX /platform/web/)
add_library(engine STATIC ${engine_sources})
target_include_directories(engine PUBLIC src)
target_link_libraries(engine PUBLIC fmt::fmt Threads::Threads PRIVATE SDL2::SDL2 EGL GLESv2 mbedcrypto deflate)

add_library(game STATIC ${game_sources})
target_link_libraries(game PUBLIC engine)

add_executable(little-scenes src/app/Main.cpp)
target_link_libraries(little-scenes PRIVATE game)

# The bot and its harness are a library, which the play tests share with the playtest program.
glob_sources(sources tools/playtest)
list(FILTER sources EXCLUDE REGEX "/Main.cpp$|/playtest/(bench|web)/")
add_library(harness STATIC ${sources})
target_include_directories(harness PUBLIC tools)
target_link_libraries(harness PUBLIC game)

# The benchmark replaces operator new, which no other program but the engine's tests should have to live with.
glob_sources(sources tools/playtest/bench)
add_executable(playtest tools/playtest/Main.cpp ${sources})
target_link_libraries(playtest PRIVATE harness)
