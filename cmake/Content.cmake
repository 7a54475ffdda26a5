# Runs in every build: with nothing to do it only compares time stamps.
set(content_folder ${PROJECT_BINARY_DIR}/content)
add_custom_target(content ALL
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/build-content ${PROJECT_SOURCE_DIR}/content ${content_folder}
    COMMENT "Building the content")
add_dependencies(game_tests content)
add_dependencies(benchmarks content)

if(TARGET emberhollow)
    add_dependencies(emberhollow content)
    add_dependencies(game_tests emberhollow)
    # The program looks for its content beside itself, then in ../share/emberhollow.
    install(TARGETS emberhollow RUNTIME DESTINATION bin)
    install(DIRECTORY ${content_folder} DESTINATION share/emberhollow)
    install(FILES dist/emberhollow.desktop DESTINATION share/applications)
    # The desktop's icon theme, at every size it looks for; art/ draws them.
    install(DIRECTORY dist/icons/hicolor DESTINATION share/icons)
    # The build copies the fonts in from these packages, so their licences travel with the game.
    foreach(package fonts-mplus fonts-morisawa-bizud-gothic)
        install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/emberhollow/fonts RENAME ${package})
    endforeach()
endif()

add_test(NAME Content.GeneratedFilesAreUpToDate
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/content/make --check)
