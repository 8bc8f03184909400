# The game compiled with Emscripten, and the folder of static files that is made from it.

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

add_executable(little-scenes src/app/WebMain.cpp)
target_link_libraries(little-scenes PRIVATE game)
target_link_options(little-scenes PRIVATE
    -fwasm-exceptions --bind -sENVIRONMENT=web -sMODULARIZE=1 -sEXPORT_ES6=1 -sALLOW_MEMORY_GROWTH=1
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFORCE_FILESYSTEM=1 -sEXPORTED_RUNTIME_METHODS=FS,GL)

add_custom_target(site ALL
    COMMAND node tools/web/site.mjs ${CMAKE_BINARY_DIR} build/web
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Gathering the site"
    VERBATIM)
add_dependencies(site little-scenes content)
