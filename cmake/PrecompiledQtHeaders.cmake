# Qt's headers are most of what a translation unit of the widget libraries or of the tests
# parses: each of those parses them again, some seconds a file. They are precompiled once for
# the widget libraries and once for the tests, and every such target reuses the result.
#
# A precompiled header serves only a translation unit compiled with the same flags and the same
# definitions of the macros its headers test (QT_WIDGETS_LIB, QT_GUI_LIB, ...): the targets that
# share one use the same Qt modules, and -Winvalid-pch turns a header that cannot serve into a
# warning (an error where warnings are) instead of a silently slower build.

# Makes `name`, a target that precompiles `headers` with the flags of a target linking `modules`.
function(kestrune_precompiled_qt_headers name)
  cmake_parse_arguments(ARG "" "" "MODULES;HEADERS" ${ARGN})
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// The translation unit that precompiles ${name}.\n")
  add_library(${name} OBJECT ${source})
  target_link_libraries(${name} PRIVATE ${ARG_MODULES})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
  target_compile_options(${name} PRIVATE -Winvalid-pch)
endfunction()

# The headers of Qt's that the widget libraries and the tests include most.
set(KESTRUNE_COMMON_QT_HEADERS
  <QAction> <QApplication> <QCheckBox> <QDateTime> <QEvent> <QGroupBox> <QImage> <QLabel>
  <QObject> <QPainter> <QPoint> <QPushButton> <QRadioButton> <QRect> <QScrollBar> <QSettings>
  <QSize> <QString> <QTimer> <QWidget>)

# `target` compiles with the headers that `donor` precompiled.
function(kestrune_reuse_qt_headers target donor)
  target_precompile_headers(${target} REUSE_FROM ${donor})
  target_compile_options(${target} PRIVATE -Winvalid-pch)
endfunction()
