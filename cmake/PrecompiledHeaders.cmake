# Qt's widget headers and GoogleTest's take most of the compile time of every file that includes them, so they
# are precompiled once and shared. GCC takes a precompiled header only with the flags it was made with (CMake adds
# -Winvalid-pch, which names a mismatch), so a header is shared through a carrier target that links exactly what
# gives its users their flags.

# ccache caches files built on a precompiled header only when it may ignore the header's time stamp and defines.
# CMake hands the header over with -include, which ccache follows without -fpch-preprocess.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros
                                  ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# The headers the windows include most.
set(LUMIVOX_QT_WIDGETS_PCH
  <QAction> <QApplication> <QComboBox> <QDialog> <QFrame> <QGridLayout> <QHBoxLayout> <QImage> <QKeyEvent>
  <QLabel> <QLineEdit> <QMouseEvent> <QPainter> <QPointer> <QPushButton> <QTimer> <QVBoxLayout> <QWidget>
  <filesystem> <functional> <optional> <string> <vector>)

# A target that compiles nothing of its own but the precompiled HEADERS with the usage requirements of LIBS.
function(lumivox_pch_carrier name)
  cmake_parse_arguments(ARG "" "" "HEADERS;LIBS" ${ARGN})
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "")
  add_library(${name} OBJECT ${source})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  lumivox_warnings(${name})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()
