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
# The bot's build waits in the middle of its calls for the browser, which Asyncify allows; its pass cannot handle
# WebAssembly's own exceptions, so that build throws them through JavaScript instead.
option(LITTLE_SCENES_BOT "The bot's page, which plays the whole game in a browser, in place of the game's" OFF)
if(LITTLE_SCENES_BOT)
    set(exceptions -fexceptions)
else()
    set(exceptions -fwasm-exceptions)
endif()
target_compile_options(engine PUBLIC ${exceptions} -Wno-deprecated-experimental-coroutine)

add_library(game STATIC ${game_sources})
target_link_libraries(game PUBLIC engine)

# The page imports the program by this name.
set(program_link_options
    ${exceptions} --bind -sENVIRONMENT=web -sMODULARIZE=1 -sEXPORT_ES6=1 -sALLOW_MEMORY_GROWTH=1
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFORCE_FILESYSTEM=1)
if(LITTLE_SCENES_BOT)
    glob_sources(sources tools/playtest)
    list(FILTER sources EXCLUDE REGEX "/Main.cpp$|/playtest/bench/|/(Commands|Harness|LayoutFigures|Monkey|Shots|Window).cpp$")
    add_executable(little-scenes ${sources})
    target_include_directories(little-scenes PRIVATE tools)
    target_link_options(little-scenes PRIVATE ${program_link_options} -sEXPORTED_RUNTIME_METHODS=FS,GL,ccall
        -sASYNCIFY -sASYNCIFY_STACK_SIZE=1048576)
    set(site build/web-bot tools/playtest/web/page)
else()
    add_executable(little-scenes src/app/WebMain.cpp)
    target_link_options(little-scenes PRIVATE ${program_link_options} -sEXPORTED_RUNTIME_METHODS=FS,GL)
    set(site build/web)
endif()
target_link_libraries(little-scenes PRIVATE game)

add_custom_target(site ALL
    COMMAND node tools/web/site.mjs ${CMAKE_BINARY_DIR} ${site}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Gathering the site"
    VERBATIM)
add_dependencies(site little-scenes content)
