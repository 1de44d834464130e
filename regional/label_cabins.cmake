# Cabin drawings of the label seat-plan windows.
set(label_cabins_dir ${CMAKE_CURRENT_LIST_DIR}/../assets/cabins)
qt_add_resources(stavell_regional "label_cabins"
    PREFIX "/cabins"
    BASE ${label_cabins_dir}
    FILES
        ${label_cabins_dir}/emb120.svg
        ${label_cabins_dir}/beech.svg
        ${label_cabins_dir}/dhc8.svg
)
