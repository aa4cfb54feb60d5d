# cmake -DROOT=<source tree> -P CheckLayers.cmake
# The layers' arrows point down only (app -> scenes -> game -> engine): each file's includes are
# checked against its layer's rules, and every wrong arrow is listed as "file:line: include".
#   engine/  includes no game/, scenes/ or app/ header;
#   game/    includes no scenes/ or app/ header, nor SDL, GL, Bullet or SQLite;
#   scenes/  includes no app/ header, nor SDL, GL, Bullet or SQLite.
cmake_policy(SET CMP0007 NEW)
set(platform "SDL[^/]*\\.h|SDL2/|GL/|epoxy/|bt[A-Za-z]*\\.h|Bullet[A-Za-z]*/|LinearMath/|bullet/|sqlite3\\.h")
set(rules_engine "\"(game|scenes|app)/")
set(rules_game "\"(scenes|app)/|<(${platform})")
set(rules_scenes "\"app/|<(${platform})")

set(wrong "")
foreach(layer engine game scenes)
  file(GLOB_RECURSE files ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.cpp)
  foreach(f ${files})
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include")
    file(READ ${f} text)
    foreach(line ${lines})
      if(line MATCHES "#[ \t]*include[ \t]*(${rules_${layer}})")
        file(RELATIVE_PATH rel ${ROOT} ${f})
        string(FIND "${text}" "${line}" at)
        string(SUBSTRING "${text}" 0 ${at} before)
        string(REGEX MATCHALL "\n" breaks "${before}")
        list(LENGTH breaks number)
        math(EXPR number "${number} + 1")
        string(STRIP "${line}" shown)
        string(APPEND wrong "${rel}:${number}: ${shown} (in ${layer}/)\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(wrong)
  message(FATAL_ERROR "includes against the layers (app -> scenes -> game -> engine):\n${wrong}")
endif()
message(STATUS "layers: every include points down")
