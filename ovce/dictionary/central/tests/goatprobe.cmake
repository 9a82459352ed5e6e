# The probe dictionary of the central tables' test program: the sheep program's
# layouts taken the goats' way, under the table prefix K_.
herdbook_dictionary(ovce_dictionary_central_tests NAMESPACE goatprobe TABLE_PREFIX K_
    IMPORTS ${HERDBOOK_SHARED_DICTIONARY} ${HERDBOOK_FLOCK_LAYOUTS}
        ${HERDBOOK_FLOCK_DICTIONARY}/central/centralsheep.dict
    FILES ${CMAKE_CURRENT_LIST_DIR}/goatprobe.dict)
