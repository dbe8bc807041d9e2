# The launcher's own runs as tests: the scripted walk with its gallery, a monkey, and a recorded
# autoplay and monkey whose replays must give the very same trace and store.
if(NOT TARGET snuggle-paws-gala)
    return()
endif()
if(SNUGGLE_SANITIZE)
    set(SNUGGLE_MONKEY_EVENTS 50000 CACHE STRING "Random input events of the monkey test")
else()
    set(SNUGGLE_MONKEY_EVENTS 20000 CACHE STRING "Random input events of the monkey test")
endif()
set(game $<TARGET_FILE:snuggle-paws-gala>)
set(runs ${CMAKE_CURRENT_BINARY_DIR}/runs)

add_test(NAME autoplay.WalksEveryScreenWithItsGallery
    COMMAND ${CMAKE_COMMAND} -DGAME=${game} -DDIR=${runs}/gallery
        -P ${CMAKE_CURRENT_SOURCE_DIR}/autoplay/GalleryRun.cmake)
# A failing run leaves its replay file in the runs folder.
file(MAKE_DIRECTORY ${runs})
add_test(NAME autoplay.MonkeyKeepsTheWatchdogQuiet
    COMMAND ${game} --headless --monkey ${SNUGGLE_MONKEY_EVENTS} --seed 2718 --lang de
    WORKING_DIRECTORY ${runs})
add_test(NAME autoplay.ReplayOfTheWalkIsIdentical
    COMMAND ${CMAKE_COMMAND} -DGAME=${game} -DDIR=${runs}/walk "-DRUN=--autoplay;--seed;11"
        -P ${CMAKE_CURRENT_SOURCE_DIR}/autoplay/ReplayMatches.cmake)
add_test(NAME autoplay.ReplayOfAMonkeyIsIdentical
    COMMAND ${CMAKE_COMMAND} -DGAME=${game} -DDIR=${runs}/monkey "-DRUN=--monkey;3000;--seed;31;--lang;ja;--size;1136x640"
        -P ${CMAKE_CURRENT_SOURCE_DIR}/autoplay/ReplayMatches.cmake)
set_tests_properties(autoplay.WalksEveryScreenWithItsGallery autoplay.MonkeyKeepsTheWatchdogQuiet
    autoplay.ReplayOfTheWalkIsIdentical autoplay.ReplayOfAMonkeyIsIdentical PROPERTIES TIMEOUT 1200)
