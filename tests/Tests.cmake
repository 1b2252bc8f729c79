find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_executable(tests ${test_sources})
target_include_directories(tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tests PRIVATE app GTest::gmock GTest::gtest_main)
precompile_common_headers(tests <gmock/gmock.h> <gtest/gtest.h>)

# Each test runs in a process of its own, so static state needs no reset.
gtest_discover_tests(tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)

# The programs themselves, as a player and the test tool run them.
if(TARGET playtest)
    add_test(NAME PlaytestShot COMMAND ${CMAKE_CURRENT_LIST_DIR}/scripts/playtest_shot.sh $<TARGET_FILE:playtest>)
    add_test(NAME PlaytestGiveUp COMMAND ${CMAKE_CURRENT_LIST_DIR}/scripts/playtest_give_up.sh $<TARGET_FILE:playtest>)
endif()

# The block puzzle played through touches and read off the board: the levels' solutions, every shape's way out, a
# long random drag session, corridors and how closely a block follows the finger.
find_package(Python3 COMPONENTS Interpreter)
if(TARGET playtest AND Python3_Interpreter_FOUND)
    set(board_scripts ${CMAKE_CURRENT_LIST_DIR}/scripts)
    add_test(NAME PlaytestSolutions COMMAND Python3::Interpreter ${board_scripts}/playtest_solutions.py
                                            $<TARGET_FILE:playtest> ${CMAKE_SOURCE_DIR})
    # The level tool's grid rules on small boards, and the shipped levels against the campaign's rules.
    add_test(NAME LevelsTool COMMAND Python3::Interpreter ${board_scripts}/levels_tool.py ${CMAKE_SOURCE_DIR})
    add_test(NAME PlaytestExits COMMAND Python3::Interpreter ${board_scripts}/playtest_exits.py $<TARGET_FILE:playtest>)
    add_test(NAME PlaytestFuzz COMMAND Python3::Interpreter ${board_scripts}/playtest_fuzz.py $<TARGET_FILE:playtest>
                                       ${CMAKE_CURRENT_LIST_DIR}/levels/fuzz-packed.json
                                       ${CMAKE_CURRENT_LIST_DIR}/levels/fuzz-gates.json)
    # A seeded monkey over the whole game from three players' starts: taps, drags, two fingers, the background, the
    # clock both ways and relaunches; no failed command or handler, no negative counts, always a way on.
    add_test(NAME PlaytestMonkey COMMAND Python3::Interpreter ${board_scripts}/playtest_monkey.py $<TARGET_FILE:playtest>)
    # Each player file in turn empty, cut short, random or pushed to extreme values, and a data folder that cannot
    # be written: the game starts, plays a level and ends cleanly, twice.
    add_test(NAME PlaytestDamagedFiles COMMAND Python3::Interpreter ${board_scripts}/playtest_damaged_files.py
                                               $<TARGET_FILE:playtest>)
    # Killed with SIGKILL at seeded moments, many of them during saves: every file stays readable, no won level is
    # lost, and the game starts again.
    add_test(NAME PlaytestSigkill COMMAND Python3::Interpreter ${board_scripts}/playtest_sigkill.py
                                          $<TARGET_FILE:playtest>)
    # A hundred levels in one run through the home screen: the same counts of objects, tweens, routines and
    # subscriptions at home after level 10 and after level 100, and little more memory. It takes minutes, so it is
    # labelled for the optimised build alone.
    add_test(NAME PlaytestHundredLevels COMMAND Python3::Interpreter ${board_scripts}/playtest_hundred_levels.py
                                                $<TARGET_FILE:playtest> ${CMAKE_SOURCE_DIR})
    add_test(NAME PlaytestCorridors COMMAND Python3::Interpreter ${board_scripts}/playtest_corridors.py
                                            $<TARGET_FILE:playtest> corridors)
    add_test(NAME PlaytestFollowing COMMAND Python3::Interpreter ${board_scripts}/playtest_corridors.py
                                            $<TARGET_FILE:playtest> following)
    # The special elements on small fixture levels: each holds its block, counts and lets it go; the bomb's loss and
    # revive.
    add_test(NAME PlaytestElements COMMAND Python3::Interpreter ${board_scripts}/playtest_elements.py
                                           $<TARGET_FILE:playtest> ${CMAKE_CURRENT_LIST_DIR}/levels)
    # Metal gates that swap with each exit and lose the level when all stand shut, and obstacle tiles that rise
    # against other colours, on the small levels beside the tests.
    add_test(NAME PlaytestGates COMMAND Python3::Interpreter ${board_scripts}/playtest_gates.py $<TARGET_FILE:playtest>
                                        ${CMAKE_CURRENT_LIST_DIR}/levels)
    # The loss road through touches on the whole game: revive for coins and for an advert, give up, retry down to
    # no lives, each followed by a relaunch.
    add_test(NAME PlaytestLossRoad COMMAND Python3::Interpreter ${board_scripts}/playtest_loss.py $<TARGET_FILE:playtest>
                                           ${CMAKE_SOURCE_DIR})
    # Out of lives in the menu: the lives view's refills through touches, each checked again by a second launch.
    add_test(NAME PlaytestLives COMMAND Python3::Interpreter ${board_scripts}/playtest_lives.py $<TARGET_FILE:playtest>)
    # The shop's offers bought on the test store's sheet, cancelled and confirmed, each checked again by a second
    # launch; double taps, quits mid-grant and a clock set back pay nothing twice.
    add_test(NAME PlaytestShop COMMAND Python3::Interpreter ${board_scripts}/playtest_shop.py $<TARGET_FILE:playtest>)
    # The older menu's popups through touches: the lives counter, the shop, a package bought on the test store's
    # sheet and its earnings claimed, checked again by a second launch.
    add_test(NAME PlaytestRouteMenuPopups COMMAND Python3::Interpreter ${board_scripts}/playtest_route_menu_popups.py
                                                  $<TARGET_FILE:playtest>)
    # The play loop from level 1 to the menu through the level-complete popup, and its coins across a quit.
    add_test(NAME PlaytestLevelFlow COMMAND Python3::Interpreter ${board_scripts}/playtest_level_flow.py
                                            $<TARGET_FILE:playtest> ${CMAKE_SOURCE_DIR})
    # The booster bar through touches: hammer, magnet, cancel, out of stock, locks, the hammer's tutorial, and retries
    # in the middle of the hammer's swing and the magnet's pull.
    add_test(NAME PlaytestBoosters COMMAND Python3::Interpreter ${board_scripts}/playtest_boosters.py
                                           $<TARGET_FILE:playtest> ${CMAKE_SOURCE_DIR})
    # The hammer, the magnet and the rocket against every kind of block, one row per booster and kind.
    add_test(NAME PlaytestBoosterTable COMMAND Python3::Interpreter ${board_scripts}/playtest_booster_table.py
                                               $<TARGET_FILE:playtest> ${CMAKE_SOURCE_DIR})
    # A retry, a trip home or a loss in the middle of each booster's effect leaves no object, tween, routine or
    # subscription behind.
    add_test(NAME PlaytestBoosterInterrupts COMMAND Python3::Interpreter ${board_scripts}/playtest_booster_interrupts.py
                                                    $<TARGET_FILE:playtest> ${CMAKE_SOURCE_DIR})
    # The plus of an empty booster sells it for coins, uses it at once and takes the coins two seconds later.
    add_test(NAME PlaytestBoosterPurchase COMMAND Python3::Interpreter ${board_scripts}/playtest_booster_purchase.py
                                                  $<TARGET_FILE:playtest> ${CMAKE_SOURCE_DIR})
    # The older level screens on RouteLevel through touches: pause, replay, home, the debug button, a revive refused
    # and one paid, a win and its one advance, and the booster bar's "+" into the booster offer.
    add_test(NAME PlaytestRouteLevel COMMAND Python3::Interpreter ${board_scripts}/playtest_route_level.py
                                              $<TARGET_FILE:playtest> ${CMAKE_SOURCE_DIR})
    # The older level's ways to the shop: the lives shop from a replay without lives, and the shop popup from a refill
    # or a revive without the coins, each returning to where it came from.
    add_test(NAME PlaytestRoutePurchases COMMAND Python3::Interpreter ${board_scripts}/playtest_route_purchases.py
                                                  $<TARGET_FILE:playtest> ${CMAKE_SOURCE_DIR})
    # From a level past the menu start, the home screen plays that level.
    add_test(NAME PlaytestHome COMMAND Python3::Interpreter ${board_scripts}/playtest_home.py $<TARGET_FILE:playtest>
                                       ${CMAKE_SOURCE_DIR})
    # The first level's hand, an element's one-time panel, and the rating question with its one review.
    add_test(NAME PlaytestPanels COMMAND Python3::Interpreter ${board_scripts}/playtest_panels.py
                                         $<TARGET_FILE:playtest> ${CMAKE_SOURCE_DIR})
    # A season pass from its first key to two rollovers over a year's end, through touches and relaunches: claims,
    # gifts free and gold, double taps, quits during the fly-ins and the clock set back.
    add_test(NAME PlaytestSeason COMMAND Python3::Interpreter ${board_scripts}/playtest_season.py $<TARGET_FILE:playtest>
                                         ${CMAKE_SOURCE_DIR})
    # The win streak built, shown, carried into a level with its time and a rocket, and lost, across relaunches.
    add_test(NAME PlaytestLoadout COMMAND Python3::Interpreter ${board_scripts}/playtest_loadout.py
                                          $<TARGET_FILE:playtest> ${CMAKE_SOURCE_DIR})
    # The daily reward ladder over several days and the spin wheel paying the piece it stops on, through touches,
    # with the clock moved, double taps, quits mid-animation and relaunches.
    add_test(NAME PlaytestDaily COMMAND Python3::Interpreter ${board_scripts}/playtest_daily.py $<TARGET_FILE:playtest>)
    # The older menu through touches: its pager swiped and its tabs chosen, the lucky wheel, the settings from its
    # top bar, and Play into the older level scene.
    add_test(NAME PlaytestRouteMenu COMMAND Python3::Interpreter ${board_scripts}/playtest_route_menu.py
                                            $<TARGET_FILE:playtest>)
    # The screw puzzle through touches: every level won by its recorded solution, a loss on the ports, a blocked
    # screw's wiggle, each booster, a level resumed after a relaunch and a damaged record.
    add_test(NAME PlaytestScrews COMMAND Python3::Interpreter ${board_scripts}/playtest_screws.py
                                         $<TARGET_FILE:playtest> ${CMAKE_SOURCE_DIR})
    # Every scenario above plays whole levels in real time steps: give each the same generous limit.
    get_directory_property(scenarios TESTS)
    list(FILTER scenarios INCLUDE REGEX "^Playtest")
    set_tests_properties(${scenarios} PROPERTIES TIMEOUT 300)
    # The tool replays every shipped level, and the game replays every solution: both take minutes.
    set_tests_properties(PlaytestSolutions LevelsTool PROPERTIES TIMEOUT 600)
    set_tests_properties(PlaytestHundredLevels PROPERTIES TIMEOUT 600 LABELS optimised-only)
endif()
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
    add_test(NAME WindowOpensUnderXvfb COMMAND ${CMAKE_CURRENT_LIST_DIR}/scripts/window.sh $<TARGET_FILE:tintgate>)
    set_tests_properties(WindowOpensUnderXvfb PROPERTIES TIMEOUT 60)
    add_test(NAME InstalledGameRunsFromAnyFolder
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/scripts/install.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
    set_tests_properties(InstalledGameRunsFromAnyFolder PROPERTIES TIMEOUT 120)
    find_program(XDOTOOL xdotool)
    if(XDOTOOL AND Python3_FOUND)
        add_test(NAME WindowPlaysLevelOneWithTheMouse
                 COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24" ${Python3_EXECUTABLE}
                         ${CMAKE_CURRENT_LIST_DIR}/scripts/window_play.py $<TARGET_FILE:playtest>
                         $<TARGET_FILE:tintgate> ${CMAKE_SOURCE_DIR})
        set_tests_properties(WindowPlaysLevelOneWithTheMouse PROPERTIES TIMEOUT 120)
    endif()
endif()
