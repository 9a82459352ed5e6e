# The probe dictionary of the central tables' test program: the sheep program's
# layouts taken the goats' way, under the table prefix K_.
herdbook_dictionary(ovce_dictionary_central_tests NAMESPACE goatprobe TABLE_PREFIX K_
    IMPORTS ${HERDBOOK_SHARED_DICTIONARY} ${OVCE_LAYOUT_FILES}
        ${CMAKE_CURRENT_LIST_DIR}/../centralsheep.dict
    FILES ${CMAKE_CURRENT_LIST_DIR}/goatprobe.dict)
