# Picks the Qt the whole tree builds against and the names the build takes
# from it. The Qt 6 build installs next to the Qt 5 one in the same prefix,
# so every installed name that a host sees carries the Qt major, except the
# Qt 5 ones, which hosts already use.
#   KWC_QT               Qt5 or Qt6: prefix of Qt's packages and targets
#   KWC_QT_MIN_VERSION   the oldest Qt of that major the library supports
#   KWC_PACKAGE_NAME     CMake package and namespace: KWC or KWC6
#   KWC_NAME_SUFFIX      what installed file names add: nothing or -qt6
#   KWC_OUTPUT_NAME      library file, include folder, pkg-config module and
#                        data folder: kwc or kwc-qt6
if(KWC_QT_MAJOR STREQUAL "5")
  set(KWC_QT_MIN_VERSION 5.15)
  set(KWC_PACKAGE_NAME KWC)
  set(KWC_NAME_SUFFIX "")
elseif(KWC_QT_MAJOR STREQUAL "6")
  set(KWC_QT_MIN_VERSION 6.4)
  set(KWC_PACKAGE_NAME KWC6)
  set(KWC_NAME_SUFFIX "-qt6")
else()
  message(FATAL_ERROR "KWC_QT_MAJOR is '${KWC_QT_MAJOR}': it must be 5 or 6")
endif()
set(KWC_QT Qt${KWC_QT_MAJOR})
set(KWC_OUTPUT_NAME kwc${KWC_NAME_SUFFIX})

find_package(${KWC_QT} ${KWC_QT_MIN_VERSION} REQUIRED COMPONENTS Core Gui Widgets)
