# The portable code, compiled with Emscripten.

# The system's include folder as a whole would hide Emscripten's own C library, so only these are linked in.
set(library_headers ${CMAKE_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${library_headers})
foreach(library fmt glm nlohmann stb)
    file(CREATE_LINK /usr/include/${library} ${library_headers}/${library} SYMBOLIC)
endforeach()

list(FILTER engine_sources EXCLUDE REGEX "/platform/(desktop|headless|native)/")
add_library(engine STATIC ${engine_sources})
target_include_directories(engine PUBLIC src)
target_include_directories(engine SYSTEM PUBLIC ${library_headers})
target_compile_definitions(engine PUBLIC FMT_HEADER_ONLY)
target_compile_options(engine PUBLIC -fwasm-exceptions -Wno-deprecated-experimental-coroutine)

add_library(game STATIC ${game_sources})
target_link_libraries(game PUBLIC engine)
