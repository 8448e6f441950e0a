# Adds each listed folder that already holds a CMakeLists.txt. Subsystems arrive one at a time;
# a folder joins the build as soon as it has its own build file.
function(qv_add_present_subdirectories)
    foreach(dir IN LISTS ARGN)
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
            add_subdirectory(${dir})
        endif()
    endforeach()
endfunction()
