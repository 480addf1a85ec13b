# Finds QScintilla built for Qt 6 and makes the imported target
# QScintilla::QScintilla. Call after find_package(Qt6 ... Widgets): its
# headers sit among Qt's (Debian: /usr/include/<multiarch>/qt6/Qsci), so
# Qt's own install paths are searched first, on any architecture.
#
# Sets QScintilla_FOUND, QScintilla_INCLUDE_DIR, QScintilla_LIBRARY.

set(_qscintilla_include_hints)
set(_qscintilla_library_hints)
if(QT6_INSTALL_PREFIX)
  list(APPEND _qscintilla_include_hints ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_HEADERS})
  list(APPEND _qscintilla_library_hints ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBS})
endif()

find_path(QScintilla_INCLUDE_DIR Qsci/qsciscintilla.h
          HINTS ${_qscintilla_include_hints}
          PATH_SUFFIXES ${CMAKE_LIBRARY_ARCHITECTURE}/qt6 qt6)
find_library(QScintilla_LIBRARY NAMES qscintilla2_qt6
             HINTS ${_qscintilla_library_hints}
             PATH_SUFFIXES ${CMAKE_LIBRARY_ARCHITECTURE})

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(QScintilla
  REQUIRED_VARS QScintilla_LIBRARY QScintilla_INCLUDE_DIR
  REASON_FAILURE_MESSAGE "QScintilla for Qt 6 is needed for the code view (Debian: apt-get install libqscintilla2-qt6-dev)")

if(QScintilla_FOUND AND NOT TARGET QScintilla::QScintilla)
  add_library(QScintilla::QScintilla UNKNOWN IMPORTED)
  # QSCINTILLA_DLL: the library is shared, so its classes are imported.
  set_target_properties(QScintilla::QScintilla PROPERTIES
    IMPORTED_LOCATION "${QScintilla_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${QScintilla_INCLUDE_DIR}"
    INTERFACE_COMPILE_DEFINITIONS QSCINTILLA_DLL
    INTERFACE_LINK_LIBRARIES Qt6::Widgets)
endif()
mark_as_advanced(QScintilla_INCLUDE_DIR QScintilla_LIBRARY)
unset(_qscintilla_include_hints)
unset(_qscintilla_library_hints)
