# Runs the layering check on the small tree next to this file: clean it passes (its level object includes the
# level, host and physics code, and the level includes the interface), and each wrong include of the table
# below, added to a copy of it, is caught with its own message.
# Usage: cmake -DCHECKER=<CheckLayering.cmake> -DWORK=<scratch folder> -P CheckLayeringFixture.cmake
cmake_minimum_required(VERSION 3.25)

set(tree "${CMAKE_CURRENT_LIST_DIR}/tree")

function(run_check root result output)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${root} -P "${CHECKER}"
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${result} "${code}" PARENT_SCOPE)
  set(${output} "${out}${err}" PARENT_SCOPE)
endfunction()

run_check("${tree}" code output)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "The clean tree was refused:\n${output}")
endif()

# Each case: the file added, the include it holds, and a pattern of the message that must name the fault.
set(cases
  "src/nodus/base/Up.h@@#include \"host/core/Object.h\"@@src/nodus/base/Up.h: the nodus layer includes host code"
  "src/nodus/variant/Up.cpp@@#include <game/core/Game.h>@@the nodus layer includes game code: \"game/core/Game.h\""
  "src/nodus/base/App.h@@#include \"app/RunnerOptions.h\"@@the nodus layer includes app code"
  "src/host/scenes/Side.h@@#include \"nodus/base/Value.h\"@@src/host/scenes/Side.h: the host layer includes nodus code"
  "src/host/content/Up.cpp@@  #  include \"game/core/Game.h\"@@the host layer includes game code"
  "src/host/scenes/App.cpp@@#include \"RunnerOptions.h\"@@the host layer includes app code: \"RunnerOptions.h\""
  "src/game/core/App.cpp@@#include \"RunnerOptions.h\"@@the game layer includes app code"
  "src/host/core/Wide.h@@#include \"host/content/Asset.h\"@@host/core includes only host/core, not \"host/content/Asset.h\""
  "src/host/content/Back.h@@#include \"host/scenes/Scene.h\"@@include cycle: (content -> scenes -> content|scenes -> content -> scenes)"
  "src/nodus/base/Step.h@@#include \"nodus/physics/Body.h\"@@src/nodus/base/Step.h: nodus/base includes nothing of the physics or the state machines: \"nodus/physics/Body.h\""
  "src/nodus/base/Run.cpp@@#include \"nodus/statemachine/Machine.h\"@@src/nodus/base/Run.cpp: nodus/base includes nothing of the physics or the state machines"
  "src/game/levelobjects/Lamp.cpp@@#include \"game/core/ui/Panel.h\"@@src/game/levelobjects/Lamp.cpp: a level object, level script or view includes the interface, the shell or the developer tools: \"game/core/ui/Panel.h\""
  "src/game/levelobjects/views/LampView.h@@#include \"game/core/ApplicationController.h\"@@src/game/levelobjects/views/LampView.h: a level object, level script or view includes the interface, the shell or the developer tools: \"game/core/ApplicationController.h\""
  "src/game/core/levelslogic/Script.h@@#include \"game/core/shell/Boot.h\"@@src/game/core/levelslogic/Script.h: a level object, level script or view includes the interface, the shell"
  "src/game/effects/Glow.cpp@@#include <game/devtools/Console.h>@@src/game/effects/Glow.cpp: a level object, level script or view includes the interface, the shell or the developer tools: \"game/devtools/Console.h\""
  "src/game/levelobjects/Crate.h@@#include \"game/core/music/Playlist.h\"@@src/game/levelobjects/Crate.h: a level object, level script or view includes \"game/core/music/Playlist.h\", which is none of the game folders they may use"
  "src/game/levelobjects/Secret.cpp@@void Find() { Core::ProgressManager::SecretFound(Key) }@@src/game/levelobjects/Secret.cpp: a level object, level script or view calls a static game manager instead of reaching the game through its level: void Find"
  "src/game/core/levelslogic/Hub.cpp@@const auto* stories = StoriesItemsDefines::TryInstance()@@src/game/core/levelslogic/Hub.cpp: a level object, level script or view calls a static game manager"
  "src/game/effects/Glow.h@@inline auto& Shell() { return ApplicationController::Instance () }@@src/game/effects/Glow.h: a level object, level script or view calls a static game manager"
)
set(failures "")
foreach(case ${cases})
  string(REPLACE "@@" ";" parts "${case}")
  list(GET parts 0 file)
  list(GET parts 1 line)
  list(GET parts 2 expected)
  set(copy "${WORK}/case")
  file(REMOVE_RECURSE "${copy}")
  file(COPY "${tree}/" DESTINATION "${copy}")
  file(WRITE "${copy}/${file}" "#pragma once\n${line}\n")
  run_check("${copy}" code output)
  if(code EQUAL 0)
    list(APPEND failures "${file} (${line}) was not caught")
  elseif(NOT output MATCHES "${expected}")
    list(APPEND failures "${file} (${line}) failed without \"${expected}\":\n${output}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}/case")

if(failures)
  string(REPLACE ";" "\n" listed "${failures}")
  message(FATAL_ERROR "${listed}")
endif()
list(LENGTH cases count)
message(STATUS "The clean tree passes and all ${count} wrong includes and calls are caught.")
