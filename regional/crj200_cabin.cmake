# The CRJ-200ER cabin drawing under the window's plan, compiled into the library.
qt_add_resources(stavell_regional "crj200_cabin"
    PREFIX "/cabins"
    BASE "${CMAKE_SOURCE_DIR}/assets/cabins"
    FILES "${CMAKE_SOURCE_DIR}/assets/cabins/crj200.svg")
