# The pictograms: resources/icons/icons.map names, for each resource path, an icon
# of the Material Design Icons set and a colour. The set is fetched outside the
# source tree by scripts/install-deps.sh; the build renders each line to a PNG with
# Qt SVG (havrel_iconrender) and embeds the PNGs and the set's licence.
#
# PNGs rather than SVG in the resources: the code, the forms and the style sheets
# name ".png" paths and load some of them as plain pixmaps, which then need neither
# Qt's SVG icon engine nor its image plugin at run time, and the colour is baked in.

set(HAVREL_MDI_SVG_VERSION 7.4.47)
if(DEFINED ENV{HAVREL_DEPS_DIR})
  set(havrel_deps_default "$ENV{HAVREL_DEPS_DIR}")
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(havrel_deps_default "$ENV{XDG_CACHE_HOME}/havrel")
else()
  set(havrel_deps_default "$ENV{HOME}/.cache/havrel")
endif()
set(HAVREL_MDI_SVG_DIR "${havrel_deps_default}/mdi-svg-${HAVREL_MDI_SVG_VERSION}" CACHE PATH
  "Unpacked @mdi/svg ${HAVREL_MDI_SVG_VERSION} (the folder holding svg/ and LICENSE)")

# havrel_icons(<target> MAP <file>)
# Adds the static library <target> embedding every icon of the mapping.
function(havrel_icons target)
  cmake_parse_arguments(ARG "" "MAP" "" ${ARGN})
  set(svg_dir "${HAVREL_MDI_SVG_DIR}/svg")
  set(licence "${HAVREL_MDI_SVG_DIR}/LICENSE")
  if(NOT EXISTS "${HAVREL_MDI_SVG_DIR}/.complete" OR NOT EXISTS "${licence}")
    message(FATAL_ERROR
      "The icon set @mdi/svg ${HAVREL_MDI_SVG_VERSION} is missing from ${HAVREL_MDI_SVG_DIR}.\n"
      "Run scripts/install-deps.sh to fetch it, or configure with -DHAVREL_MDI_SVG_DIR=<folder>.")
  endif()

  set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/icons")
  set(jobs "")
  set(outputs "")
  set(svgs "")
  # A changed mapping configures again, so a new line is rendered at the next build.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${ARG_MAP}")
  file(STRINGS "${ARG_MAP}" lines ENCODING UTF-8)
  set(line_no 0)
  foreach(line IN LISTS lines)
    math(EXPR line_no "${line_no} + 1")
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
    list(LENGTH fields count)
    if(count LESS 3)
      message(FATAL_ERROR "${ARG_MAP}:${line_no}: expected <path> <icon> <colour>: ${line}")
    endif()
    list(GET fields 0 path)
    list(GET fields 1 icon)
    list(GET fields 2 colour)
    set(options "")
    if(count GREATER 3)
      list(SUBLIST fields 3 -1 options)
    endif()
    if(NOT path MATCHES "^[A-Za-z0-9_/.@-]+\\.png$" OR path MATCHES "^/|\\.\\.")
      message(FATAL_ERROR "${ARG_MAP}:${line_no}: the path must be a relative .png path: ${path}")
    endif()
    if(NOT colour MATCHES "^#[0-9a-fA-F][0-9a-fA-F][0-9a-fA-F][0-9a-fA-F][0-9a-fA-F][0-9a-fA-F]$")
      message(FATAL_ERROR "${ARG_MAP}:${line_no}: the colour must be #rrggbb: ${colour}")
    endif()
    if(NOT icon MATCHES "^[a-z0-9-]+$" OR NOT EXISTS "${svg_dir}/${icon}.svg")
      message(FATAL_ERROR "${ARG_MAP}:${line_no}: no icon \"${icon}\" in ${svg_dir}")
    endif()
    if(path IN_LIST outputs)
      message(FATAL_ERROR "${ARG_MAP}:${line_no}: ${path} is listed twice")
    endif()
    set(size 48)
    set(greyed OFF)
    foreach(option IN LISTS options)
      if(option STREQUAL "greyed")
        set(greyed ON)
      else()
        message(FATAL_ERROR "${ARG_MAP}:${line_no}: unknown option \"${option}\"")
      endif()
    endforeach()
    set(targets "${path}")
    set(colours "${colour}")
    if(greyed)
      get_filename_component(name "${path}" NAME)
      list(APPEND targets "img/greyed/${name}")
      list(APPEND colours "#9e9e9e")
    endif()
    # Each picture also at twice its size as "<name>@2x.png", which Qt's icons, style
    # sheets and rich text pick on a screen scaled by 2, so it stays sharp there.
    math(EXPR size2x "${size} * 2")
    foreach(target colour_of IN ZIP_LISTS targets colours)
      string(REGEX REPLACE "\\.png$" "@2x.png" target2x "${target}")
      string(APPEND jobs "${target}\t${svg_dir}/${icon}.svg\t${colour_of}\t${size}\n")
      string(APPEND jobs "${target2x}\t${svg_dir}/${icon}.svg\t${colour_of}\t${size2x}\n")
      list(APPEND outputs "${target}" "${target2x}")
    endforeach()
    list(APPEND svgs "${svg_dir}/${icon}.svg")
  endforeach()
  list(REMOVE_DUPLICATES svgs)

  # The job list changes only when the mapping does, so the icons are not rendered
  # again on every configure.
  set(job_file "${CMAKE_CURRENT_BINARY_DIR}/icons.jobs")
  file(CONFIGURE OUTPUT "${job_file}" CONTENT "${jobs}")
  set(files "")
  foreach(path IN LISTS outputs)
    list(APPEND files "${out_dir}/${path}")
  endforeach()
  add_custom_command(OUTPUT ${files}
    COMMAND havrel_iconrender "${job_file}" "${out_dir}"
    DEPENDS havrel_iconrender "${job_file}" ${svgs}
    COMMENT "Rendering the pictograms"
    VERBATIM)
  configure_file("${licence}" "${out_dir}/licenses/mdi-svg-LICENSE.txt" COPYONLY)
  list(APPEND files "${out_dir}/licenses/mdi-svg-LICENSE.txt")

  add_library(${target} STATIC "${PROJECT_SOURCE_DIR}/resources/icons/icons.cpp")
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${target} PUBLIC Qt6::Gui)
  qt_add_resources(${target} ${target}_resources
    PREFIX "/"
    BASE "${out_dir}"
    FILES ${files})
endfunction()
