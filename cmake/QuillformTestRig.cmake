# The programs some tests drive besides the tool, each looked up once. None of
# them is needed to configure: a test whose program is missing is registered
# all the same and skips at run time, naming the Debian package to install.
#
#   quillform_add_rig_test(NAME <name> NEEDS <program>... COMMAND <command>...
#                          [CONFIGURATIONS <config>...])
#
# <program> is one of xvfb-run, xdotool, xclip, import, python3, python3-tk,
# dpkg-deb, dpkg-shlibdeps, lintian, desktop-file-validate, appstreamcli,
# update-mime-database. CONFIGURATIONS is add_test's: a soak runs only
# under ctest -C soak.

# Automake's "skipped" status, which ctest reads through SKIP_RETURN_CODE.
set(QUILLFORM_SKIP_RETURN_CODE 77)

find_program(XVFB_RUN xvfb-run)
find_program(XDOTOOL xdotool)
find_program(XCLIP xclip)
find_program(IMAGEMAGICK_IMPORT import)
# The system's python first: python3-tk brings tkinter to that one, not to
# a python of a version manager that may come first in PATH.
find_program(QUILLFORM_PYTHON3 python3 HINTS /usr/bin)
find_program(DPKG_DEB dpkg-deb)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(LINTIAN lintian)
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
find_program(UPDATE_MIME_DATABASE update-mime-database)

set(QUILLFORM_TK_PYTHON "" CACHE FILEPATH "A python3 that can import tkinter")
if(NOT QUILLFORM_TK_PYTHON AND QUILLFORM_PYTHON3)
  execute_process(COMMAND ${QUILLFORM_PYTHON3} -c "import tkinter" RESULT_VARIABLE no_tk OUTPUT_QUIET ERROR_QUIET)
  if(no_tk EQUAL 0)
    set_property(CACHE QUILLFORM_TK_PYTHON PROPERTY VALUE ${QUILLFORM_PYTHON3})
  endif()
endif()

# For each program: the variable holding its path, how a skip names it, and
# the Debian package that brings it.
set(_rig_xvfb-run                   XVFB_RUN              "xvfb-run"              xvfb)
set(_rig_xdotool                    XDOTOOL               "xdotool"               xdotool)
set(_rig_xclip                      XCLIP                 "xclip"                 xclip)
set(_rig_import                     IMAGEMAGICK_IMPORT    "ImageMagick's import"  imagemagick)
set(_rig_python3                    QUILLFORM_PYTHON3     "python3"               python3)
set(_rig_python3-tk                 QUILLFORM_TK_PYTHON   "python3 with tkinter"  python3-tk)
set(_rig_dpkg-deb                   DPKG_DEB              "dpkg-deb"              dpkg)
set(_rig_dpkg-shlibdeps             DPKG_SHLIBDEPS        "dpkg-shlibdeps"        dpkg-dev)
set(_rig_lintian                    LINTIAN               "lintian"               lintian)
set(_rig_desktop-file-validate      DESKTOP_FILE_VALIDATE "desktop-file-validate" desktop-file-utils)
set(_rig_appstreamcli               APPSTREAMCLI          "appstreamcli"          appstream)
set(_rig_update-mime-database       UPDATE_MIME_DATABASE  "update-mime-database"  shared-mime-info)

# A missing python with tkinter reads as find_program's missing ones do; the
# test never runs it, because it skips first.
if(NOT QUILLFORM_TK_PYTHON)
  set(QUILLFORM_TK_PYTHON QUILLFORM_TK_PYTHON-NOTFOUND)
endif()

# Sizes of the main window follow the screen: every X server is full HD.
set(QUILLFORM_FULL_HD_SERVER ${XVFB_RUN} -a -s "-screen 0 1920x1080x24")

function(quillform_add_rig_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME" "NEEDS;COMMAND;CONFIGURATIONS")
  set(checks)
  foreach(program IN LISTS arg_NEEDS)
    if(NOT DEFINED _rig_${program})
      message(FATAL_ERROR "quillform_add_rig_test(${arg_NAME}): unknown program \"${program}\"")
    endif()
    list(GET _rig_${program} 0 variable)
    list(GET _rig_${program} 1 shown)
    list(GET _rig_${program} 2 package)
    list(APPEND checks "${shown}" "${${variable}}" "${package}")
  endforeach()
  set(configurations)
  if(arg_CONFIGURATIONS)
    set(configurations CONFIGURATIONS ${arg_CONFIGURATIONS})
  endif()
  add_test(NAME ${arg_NAME} ${configurations}
           COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/run_if_found.sh ${QUILLFORM_SKIP_RETURN_CODE} ${checks}
                   -- ${arg_COMMAND})
  set_tests_properties(${arg_NAME} PROPERTIES SKIP_RETURN_CODE ${QUILLFORM_SKIP_RETURN_CODE})
endfunction()
