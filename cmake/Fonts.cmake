# Compiles the type faces in from their packages, as :/fonts/<file name>.
function(zepta_embed_fonts target)
    foreach(font ${ARGN})
        find_file(FONT_${font} ${font} REQUIRED PATHS /usr/share/fonts
                  PATH_SUFFIXES opentype/league-spartan opentype/urw-base35 opentype/bebas-neue truetype/fork-awesome)
        set_source_files_properties(${FONT_${font}} PROPERTIES QT_RESOURCE_ALIAS ${font})
        list(APPEND files ${FONT_${font}})
    endforeach()
    qt_add_resources(${target} ${target}_fonts PREFIX /fonts FILES ${files})
endfunction()
