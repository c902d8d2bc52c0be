# What the test programs and the build-time drawing clear from the
# environment they are given before Qt reads it, so that the user's desktop
# settings reach neither: a theme plugin that opens the desktop's display,
# another style, scaling, font DPI, an input method, plugins from elsewhere,
# messages made fatal, another event loop, another font set, a default
# printer. The one list: each test's environment in ctest
# (tests/CMakeLists.txt) and each program's main (ClearedEnvironment.h,
# generated from ClearedEnvironment.h.in, which clears any other QT_ variable
# as well, for what a newer Qt reads) take it from here.
set(TDR_CLEARED_ENVIRONMENT
    # the platform theme, the style, the icons
    QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_QPA_SYSTEM_ICON_THEME
    # scaling and font DPI
    QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING QT_SCALE_FACTOR_ROUNDING_POLICY
    QT_USE_PHYSICAL_DPI QT_FONT_DPI QT_DPI_ADJUSTMENT_POLICY QT_WIDGETS_HIGHDPI_DOWNSCALE
    # input, accessibility, layout direction, native windows
    QT_IM_MODULE QT_IM_MODULES QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_LAYOUT_DIRECTION
    QT_DBL_CLICK_DIST QT_USE_NATIVE_WINDOWS
    # plugins and fonts from elsewhere, another print support
    QT_PLUGIN_PATH QT_QPA_PLATFORM_PLUGIN_PATH QT_QPA_GENERIC_PLUGINS QT_QPA_FONTDIR QT_PRINTER_MODULE
    # messages made fatal, filtered or reformatted
    QT_FATAL_WARNINGS QT_FATAL_CRITICALS QT_LOGGING_RULES QT_MESSAGE_PATTERN QT_DEBUG_PLUGINS
    # the event loop
    QT_NO_GLIB QT_NO_THREADED_GLIB
    # fontconfig's own configuration, the languages of the user interface,
    # a default printer for the print server's client library
    FONTCONFIG_FILE FONTCONFIG_PATH LANGUAGE PRINTER LPDEST)

# The list as C string literals, for the header.
list(TRANSFORM TDR_CLEARED_ENVIRONMENT REPLACE "(.+)" "\"\\1\"" OUTPUT_VARIABLE quoted)
list(JOIN quoted ", " TDR_CLEARED_ENVIRONMENT_LITERALS)
configure_file(${CMAKE_CURRENT_LIST_DIR}/ClearedEnvironment.h.in ${CMAKE_BINARY_DIR}/generated/ClearedEnvironment.h
               @ONLY)
set(TDR_GENERATED_INCLUDE ${CMAKE_BINARY_DIR}/generated)
